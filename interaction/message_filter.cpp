// What the grid does with its input messages before they are dispatched.
#include <ardeno/gridctrl.h>

BOOL CGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg) return FALSE;
    // The help tooltip, once the grid has one, sees the message here first.
    RelayToHelpToolTip(pMsg);
    if (m_bReturnPass && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        pMsg->wParam = m_bReturnPassRight ? VK_TAB : VK_DOWN;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CGridCtrl::TranslateMsg(MSG* pMsg)
{
    if (!pMsg || !pMsg->hwnd || pMsg->hwnd != GetSafeHwnd()) return FALSE;
    return pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE);
}
