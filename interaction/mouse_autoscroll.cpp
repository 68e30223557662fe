// Scrolling while a selection is dragged past the window's edge: every tick of the auto-scroll
// timer moves the focus one row or column on with the arrow keys and extends the selection to
// the edge.
#include <ardeno/gridctrl.h>

#include "interaction/mouse_state.h"

#include <algorithm>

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
    const int x = std::clamp<int>(pt.x, client.left, client.right);
    const int y = std::clamp<int>(pt.y, client.top, client.bottom);

    if (pt.y >= client.bottom) {
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        OnSelecting(GetCellFromPt(CPoint(x, client.bottom), TRUE));
    } else if (pt.y < fixedHeight) {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        OnSelecting(GetCellFromPt(CPoint(x, fixedHeight + 1), TRUE));
    }
    if (pt.x >= client.right) {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        OnSelecting(GetCellFromPt(CPoint(client.right, y), TRUE));
    } else if (pt.x < fixedWidth) {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        OnSelecting(GetCellFromPt(CPoint(fixedWidth + 1, y), TRUE));
    }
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
