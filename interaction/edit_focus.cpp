// The grid gaining and losing the keyboard focus: the host hears of it (1164), and the focus
// frame is drawn or removed when the selection is not always shown.
#include <ardeno/gridctrl.h>

void CGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    if (!m_bAlwaysDisplaySelection) Invalidate();
    const CCellID focus = GetFocusCell();
    NotifyParent(focus.row, focus.col, static_cast<int>(GVN_KEYBOARDFOCUS));
    CWnd::OnSetFocus(pOldWnd);
}

void CGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    if (!m_bAlwaysDisplaySelection) Invalidate();
    const CCellID focus = GetFocusCell();
    NotifyParent(focus.row, focus.col, static_cast<int>(GVN_KEYBOARDFOCUS));
    CWnd::OnKillFocus(pNewWnd);
}
