// The grid's title tip and help tooltip: made with the window, offered by the mouse handling,
// pointed at cells by the host and the binding manager, and gone with the window.
#include <ardeno/gridctrl.h>

#include "view/tips_state.h"

namespace {

constexpr UINT kHelpTipIconId = 139;
// Milliseconds between offering a memo and the timer firing.
constexpr UINT kMemoDelay = 500;
// Set on the tooltip's own window, not on the grid.
constexpr UINT_PTR kHelpTipShowTimer = 256;

} // namespace

// Can be called repeatedly, since it makes only what is not there yet. After a call with a live
// window m_pTips is set, and ShowTitleTip relies on that.
void CGridCtrl::CreateTitleTipWindow()
{
    if (!GetSafeHwnd()) return;
    if (!m_pTips) m_pTips = std::make_unique<ardeno::detail::TipsState>();
    if (!m_pTips->titleTip.GetSafeHwnd()) m_pTips->titleTip.Create(this);
}

void CGridCtrl::CreateHelpToolTip()
{
    if (!GetSafeHwnd()) return;
    if (!m_pTips) m_pTips = std::make_unique<ardeno::detail::TipsState>();
    CPPToolTip& tip = m_pTips->helpTip;
    if (tip.GetSafeHwnd()) return;
    if (!tip.Create(this)) return;
    // Registers the grid with empty text, so that OfferMemoTip later has an entry to update.
    tip.AddTool(this, "");
    tip.SetDirection(PPTOOLTIP_LEFTEDGE_VCENTER);
}

// Null until the tooltip window exists and again once it is destroyed. The other help tip methods
// go through here and do nothing on null.
CPPToolTip* CGridCtrl::GetHelpToolTip() const
{
    return m_pTips && m_pTips->helpTip.GetSafeHwnd() ? &m_pTips->helpTip : nullptr;
}

void CGridCtrl::HideTitleTip()
{
    if (m_pTips) m_pTips->titleTip.Hide();
}

void CGridCtrl::ShowTitleTip(const CRect& textRect, const CString& text, const CRect& hoverRect, const LOGFONT* font)
{
    if (!m_bTitleTips || !GetSafeHwnd()) return;
    CreateTitleTipWindow();
    CRect hover = hoverRect;
    m_pTips->titleTip.Show(textRect, text, 0, &hover, font);
}

void CGridCtrl::OfferMemoTip(const CString& memo)
{
    CPPToolTip* tip = GetHelpToolTip();
    if (!tip) return;
    tip->UpdateTipText(memo, this);
    // An empty memo only clears the text and starts no timer.
    if (!memo.IsEmpty()) tip->SetTimer(kHelpTipShowTimer, kMemoDelay);
}

void CGridCtrl::RelayToHelpToolTip(MSG* pMsg)
{
    if (CPPToolTip* tip = GetHelpToolTip()) tip->RelayEvent(pMsg);
}

void CGridCtrl::ShowHelpToolTip(long nRow, long nCol, CString text)
{
    CPPToolTip* tip = GetHelpToolTip();
    if (!tip) return;
    CRect cell;
    // Without a rectangle for the cell, the tip points at the top left corner of the client area.
    if (!GetCellRect(static_cast<int>(nRow), static_cast<int>(nCol), &cell, TRUE)) cell.SetRectEmpty();
    ClientToScreen(&cell);
    CPoint point((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    CSize iconSize(0, 0);
    tip->ShowHelpTooltip(&point, text, kHelpTipIconId, iconSize);
}

void CGridCtrl::HideHelpToolTip()
{
    if (CPPToolTip* tip = GetHelpToolTip()) tip->HideTooltip();
}

// The title tip is created without a parent or owner, so the system would not destroy it along
// with the grid. m_pTips itself stays allocated, with both windows gone.
void CGridCtrl::OnDestroy()
{
    CWnd::OnDestroy();
    if (!m_pTips) return;
    // The tips point at this window: they go with it.
    m_pTips->titleTip.DestroyWindow();
    m_pTips->helpTip.DestroyWindow();
}
