// Scrolling while a selection is dragged past the window's edge: every tick of the auto-scroll
// timer scrolls one row (or column) towards the pointer and extends the selection, and the focus
// with it, to the cell at that edge of the view.
//
// Stepping the focus with the arrow keys instead would scroll only once the focus has left the
// view, and then several rows at once: the view would jump and stall in turn.
#include <ardeno/gridctrl.h>

#include "interaction/mouse_state.h"

#include <algorithm>

// The cell at a point on the view's edge; past the last row or column, the last visible one.
CCellID CGridCtrl::EdgeCell(CPoint point)
{
    CCellID cell = GetCellFromPt(point, TRUE);
    const CCellRange visible = GetVisibleNonFixedCellRange();
    if (cell.row < 0) cell.row = visible.GetMaxRow();
    if (cell.col < 0) cell.col = visible.GetMaxCol();
    return cell;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kGridAutoScrollTimer) return CWnd::OnTimer(nIDEvent);
    // A tick still queued when the drag ended (or one sent by anybody else) changes nothing.
    const auto& mouse = *m_pMouse;
    if (mouse.timerId == 0 || !mouse.Picking()) return;

    CPoint pt;
    if (!GetCursorPos(&pt)) return;
    ScreenToClient(&pt);
    RECT client;
    GetClientRect(&client);
    const int fixedHeight = GetFixedRowHeight();
    const int fixedWidth = GetFixedColumnWidth();
    const int x = std::clamp<int>(pt.x, fixedWidth + 1, std::max<int>(client.right - 1, fixedWidth + 1));
    const int y = std::clamp<int>(pt.y, fixedHeight + 1, std::max<int>(client.bottom - 1, fixedHeight + 1));

    bool scrolled = false;
    if (pt.y >= client.bottom || pt.y < fixedHeight) {
        SendMessage(WM_VSCROLL, pt.y >= client.bottom ? SB_LINEDOWN : SB_LINEUP, 0);
        scrolled = true;
    }
    if (pt.x >= client.right || pt.x < fixedWidth) {
        SendMessage(WM_HSCROLL, pt.x >= client.right ? SB_LINERIGHT : SB_LINELEFT, 0);
        scrolled = true;
    }
    if (!scrolled) return;
    const CCellID edge = EdgeCell(CPoint(x, y));
    if (!IsValid(edge)) return;
    OnSelecting(edge);
    if (!IsCellFixed(edge.row, edge.col)) SetFocusCell(edge, TRUE);
}

void CGridCtrl::StopAutoScroll()
{
    auto& mouse = *m_pMouse;
    if (mouse.timerId == 0) return;
    KillTimer(mouse.timerId);
    mouse.timerId = 0;
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this) StopAutoScroll();
    CWnd::OnCaptureChanged(pWnd);
}
