// Scroll bars in step with the model and the client size; the scroll and wheel handlers.
#include <ardeno/gridctrl.h>

#include "view/view_state.h"

#include <algorithm>

using ardeno::detail::ClampToInt;

// Asks for the thumb's live position during a drag (SIF_TRACKPOS) or the settled one (SIF_POS). A
// failed query also yields 0, so callers can't tell it from a bar at its start.
int CGridCtrl::GetScrollPos32(int nBar, int bGetTrackPos)
{
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = bGetTrackPos ? SIF_TRACKPOS : SIF_POS;
    if (!GetScrollInfo(nBar, &si, si.fMask)) return 0;
    return bGetTrackPos ? si.nTrackPos : si.nPos;
}

BOOL CGridCtrl::SetScrollPos32(int nBar, int nPos, int bRedraw)
{
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // With only SIF_POS in the mask, the page size and range set by ResetScrollBars stay as they
    // are.
    si.fMask = SIF_POS;
    si.nPos = nPos;
    return SetScrollInfo(nBar, &si, bRedraw);
}

UINT CGridCtrl::GetWheelScrollLines() const
{
    return m_pView->wheelScrollLines;
}

// Derives page sizes and scroll limits from the client size and the grid's virtual size, and
// stores the limits that the scroll handlers test before moving. It must run again when either
// size changes, or those tests use old limits.
void CGridCtrl::ResetScrollBars()
{
    if (!m_bAllowDraw || !::IsWindow(GetSafeHwnd())) return;
    RECT rect;
    GetClientRect(&rect);
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    // When the fixed cells fill the client area in either direction there is no room to scroll in,
    // and both bars keep their former page, range and limit.
    if (rect.left + fixedWidth >= rect.right || rect.top + fixedHeight >= rect.bottom) return;

    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_PAGE;
    si.nPage = static_cast<UINT>(std::max(rect.right - fixedWidth, 0));
    // The pages are set without redrawing; the range calls at the end redraw each bar once, with
    // both values in place.
    SetScrollInfo(SB_HORZ, &si, FALSE);
    si.nPage = static_cast<UINT>(std::max(rect.bottom - fixedHeight, 0));
    SetScrollInfo(SB_VERT, &si, FALSE);

    const CCellRange range = GetUnobstructedNonFixedCellRange();
    const long long pageHeight = rect.bottom - fixedHeight;
    const long long scrollHeight = static_cast<long long>(GetVirtualHeight()) - fixedHeight;
    // The limit is inclusive and adds the top row's height to the scrollable height. With 200
    // pixels of page, 500 of rows and a top row of 20 it is 20 + 500 - 1 = 519; by the Win32 rule
    // the furthest position is 519 - 199 = 320, one row past the bare 300. Content that fits gives
    // 0, which disables downward moves. The sum is formed in long long and clamped, so a huge grid
    // can't overflow it.
    m_pView->vScrollMax =
        pageHeight < scrollHeight ? ClampToInt(GetRowHeight(range.GetMinRow()) + scrollHeight - 1) : 0;
    const long long pageWidth = rect.right - fixedWidth;
    const long long scrollWidth = static_cast<long long>(GetVirtualWidth()) - fixedWidth;
    m_pView->hScrollMax =
        pageWidth < scrollWidth ? ClampToInt(GetColumnWidth(range.GetMinCol()) + scrollWidth - 1) : 0;

    SetScrollRange(SB_VERT, 0, m_pView->vScrollMax, TRUE);
    SetScrollRange(SB_HORZ, 0, m_pView->hScrollMax, TRUE);
}

// ---- Scroll messages -----------------------------------------------------------------------

namespace {

// The height of `row`, or of the nearest following row whose height is not 0.
int NextNonZeroHeight(const CGridCtrl& grid, int row)
{
    const int last = grid.GetRowCount() - 1;
    int h = grid.GetRowHeight(row);
    while (h == 0 && row < last) h = grid.GetRowHeight(++row);
    // If the remaining rows all have height 0 the result is 0, and the caller then finds the
    // position unchanged and stops.
    return std::max(h, 0);
}

// The size of index - 1, or of the nearest earlier one (down to `first`) that is not 0.
template <class Size>
int PreviousNonZero(int index, int first, Size size)
{
    // The caller must ensure index > first, so that index - 1 is a valid non-fixed index. With
    // index 5, first 1 and sizes 0 at 4 and 3 but 20 at 2, the result is 20; `first` itself is
    // still examined.
    int i = index - 1;
    int s = size(i);
    while (s == 0 && i > first) s = size(--i);
    return std::max(s, 0);
}

} // namespace

// Each code moves the scroll bar first and then repaints from the new position, since the top-left
// cell is looked up again after the move. The position in the message is ignored in favour of the
// bar's own. While batchScrolling is set, only the position changes and the window is neither
// shifted nor invalidated here.
void CGridCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (CWnd::GetFocus() != this) SetFocus();
    HideTitleTip();
    const bool batch = m_pView->batchScrolling;
    const int scrollPos = GetScrollPos32(SB_VERT);
    // Taken before any move: the branches below compare it with the top-left cell afterwards to
    // learn whether the view really changed.
    const CCellID topLeft = GetTopleftNonFixedCell();
    RECT rect;
    GetClientRect(&rect);
    const int fixedHeight = GetFixedRowHeight();
    // The area that moves vertically: it starts under the fixed rows but spans the full width, so
    // the fixed columns travel with their rows.
    RECT below{rect.left, fixedHeight, rect.right, rect.bottom};

    // After scrolling up, cells of merged blocks in the new top row are repainted whole.
    auto invalidateMergedInTopRow = [&] {
        if (batch) return;
        const int top = GetTopleftNonFixedCell().row;
        for (int col = 0; col < m_nCols && IsCellVisible(top, col); ++col) {
            const CGridCell* cell = GetCell(top, col);
            if (!cell || (!cell->GetMergeNext() && !cell->GetMergePrev())) continue;
            RECT r;
            if (GetCellRect(top, col, &r, TRUE)) {
                // InvalidateRect leaves out the right and bottom edges, so one is added to include
                // the pixels at r.right and r.bottom.
                RECT invalid{r.left, r.top, r.right + 1, r.bottom + 1};
                InvalidateRect(&invalid);
            }
        }
    };

    switch (nSBCode) {
    case SB_LINEDOWN:
        if (scrollPos < m_pView->vScrollMax) {
            const int h = NextNonZeroHeight(*this, topLeft.row);
            SetScrollPos32(SB_VERT, scrollPos + h);
            // The position is read back because the bar may refuse to go further. Shifting the
            // pixels without a move would put the picture out of step with the position.
            if (GetScrollPos32(SB_VERT) == scrollPos || batch) break;
            ScrollWindow(0, -h, &below);
            // The shift uncovers h pixels at the bottom: with a client bottom of 220 and a row of
            // 20, the strip from 200 to 220.
            RECT strip{rect.left, rect.bottom - h, rect.right, rect.bottom};
            InvalidateRect(&strip);
            if (GetTopleftNonFixedCell() != topLeft) InvalidateRect(&below);
        }
        break;
    case SB_LINEUP:
        // The row test also keeps PreviousNonZero's precondition: at least one non-fixed row lies
        // above the top one.
        if (scrollPos > 0 && topLeft.row > m_nFixedRows) {
            const int h = PreviousNonZero(topLeft.row, m_nFixedRows, [this](int r) { return GetRowHeight(r); });
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - h));
            if (batch) break;
            ScrollWindow(0, h, &below);
            RECT strip{rect.left, fixedHeight, rect.right, fixedHeight + h};
            InvalidateRect(&strip);
            invalidateMergedInTopRow();
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < m_pView->vScrollMax) {
            // Added in long long so that a position near the int limit can't overflow before it is
            // capped. From 400 with a page of 200 and a limit of 519, the sum 600 becomes 519.
            const long long pos = static_cast<long long>(scrollPos) + rect.bottom - fixedHeight;
            SetScrollPos32(SB_VERT, static_cast<int>(std::min<long long>(pos, m_pView->vScrollMax)));
            if (!batch) InvalidateRect(&below);
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0) {
            const int offset = -(rect.bottom - fixedHeight);
            SetScrollPos32(SB_VERT, std::max(0, scrollPos + offset));
            if (batch) break;
            InvalidateRect(&below);
            invalidateMergedInTopRow();
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The tracking position is a full int, while the one packed in the message has 16 bits.
        // Dragging within the same top cell causes no repaint.
        SetScrollPos32(SB_VERT, GetScrollPos32(SB_VERT, TRUE));
        if (!batch && GetTopleftNonFixedCell() != topLeft) InvalidateRect(&below);
        break;
    case SB_TOP:
        if (scrollPos > 0) {
            SetScrollPos32(SB_VERT, 0);
            if (!batch) Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < m_pView->vScrollMax) {
            SetScrollPos32(SB_VERT, m_pView->vScrollMax);
            if (!batch) Invalidate();
        }
        break;
    default: break;
    }
}

// Follows the same scheme as OnVScroll, with columns for rows and hScrollMax as the limit,
// including the position-only behaviour while batchScrolling is set.
void CGridCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (CWnd::GetFocus() != this) SetFocus();
    HideTitleTip();
    const bool batch = m_pView->batchScrolling;
    const int scrollPos = GetScrollPos32(SB_HORZ);
    const CCellID topLeft = GetTopleftNonFixedCell();
    RECT rect;
    GetClientRect(&rect);
    const int fixedWidth = GetFixedColumnWidth();
    // Starts right of the fixed columns but at the client's top, so the fixed rows' cells shift
    // together with the columns they head.
    RECT right{fixedWidth, rect.top, rect.right, rect.bottom};

    // After scrolling left, cells of merged blocks in the new left column are repainted whole.
    auto invalidateMergedInLeftColumn = [&] {
        if (batch) return;
        const int left = GetTopleftNonFixedCell().col;
        // Starts at row 0, so merged blocks among the fixed rows are covered too, and ends at the
        // first row not visible in this column.
        for (int row = 0; row < m_nRows && IsCellVisible(row, left); ++row) {
            const CGridCell* cell = GetCell(row, left);
            if (!cell || (!cell->GetMergeNext() && !cell->GetMergePrev())) continue;
            RECT r;
            if (GetCellRect(row, left, &r, TRUE)) {
                RECT invalid{r.left, r.top, r.right + 1, r.bottom + 1};
                InvalidateRect(&invalid);
            }
        }
    };

    switch (nSBCode) {
    case SB_LINERIGHT:
        if (scrollPos < m_pView->hScrollMax) {
            const int w = std::max(GetColumnWidth(topLeft.col), 0);
            SetScrollPos32(SB_HORZ, scrollPos + w);
            if (GetScrollPos32(SB_HORZ) == scrollPos || batch) break;
            ScrollWindow(-w, 0, &right);
            RECT strip{rect.right - w, rect.top, rect.right, rect.bottom};
            InvalidateRect(&strip);
            if (GetTopleftNonFixedCell() != topLeft) InvalidateRect(&right);
        }
        break;
    case SB_LINELEFT:
        if (scrollPos > 0 && topLeft.col > m_nFixedCols) {
            const int w = PreviousNonZero(topLeft.col, m_nFixedCols, [this](int c) { return GetColumnWidth(c); });
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - w));
            if (batch) break;
            ScrollWindow(w, 0, &right);
            // The shift to the right uncovers w pixels beside the fixed columns: with a fixed
            // width of 30 and a column of 50, the strip from 30 to 80.
            RECT strip{fixedWidth, rect.top, fixedWidth + w, rect.bottom};
            InvalidateRect(&strip);
            invalidateMergedInLeftColumn();
        }
        break;
    case SB_PAGERIGHT:
        if (scrollPos < m_pView->hScrollMax) {
            const long long pos = static_cast<long long>(scrollPos) + rect.right - fixedWidth;
            SetScrollPos32(SB_HORZ, static_cast<int>(std::min<long long>(pos, m_pView->hScrollMax)));
            if (!batch) InvalidateRect(&right);
        }
        break;
    case SB_PAGELEFT:
        if (scrollPos > 0) {
            const int offset = -(rect.right - fixedWidth);
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos + offset));
            if (batch) break;
            InvalidateRect(&right);
            invalidateMergedInLeftColumn();
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(SB_HORZ, GetScrollPos32(SB_HORZ, TRUE));
        if (!batch && GetTopleftNonFixedCell() != topLeft) InvalidateRect(&right);
        break;
    case SB_LEFT:
        if (scrollPos > 0) {
            SetScrollPos32(SB_HORZ, 0);
            if (!batch) Invalidate();
        }
        break;
    case SB_RIGHT:
        if (scrollPos < m_pView->hScrollMax) {
            SetScrollPos32(SB_HORZ, m_pView->hScrollMax);
            if (!batch) Invalidate();
        }
        break;
    default: break;
    }
}

// Turns the wheel movement into posted WM_VSCROLL messages, so the scrolling happens in OnVScroll
// after this handler returns, one step per message.
BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    const UINT lines = m_pView->wheelScrollLines;
    // More line messages than rows would change nothing: the count is capped by the rows.
    const long long cap = static_cast<long long>(m_nRows) + 1;
    if (lines != WHEEL_PAGESCROLL) {
        // A positive delta scrolls up. One notch of 120 at 3 lines gives k = 3 and a delta of -120
        // gives -3; half a notch gives 60 * 3 / 120 = 1. Since k and -k can't both be positive, at
        // most one of the loops posts anything.
        const long long k = static_cast<long long>(zDelta) * static_cast<long long>(lines) / WHEEL_DELTA;
        for (long long i = 0; i < std::min(k, cap); ++i) PostMessage(WM_VSCROLL, SB_LINEUP, 0);
        for (long long i = 0; i < std::min(-k, cap); ++i) PostMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    } else {
        // In page mode each whole notch is one page, and the division drops a partial notch.
        const int k = zDelta / WHEEL_DELTA;
        for (int i = 0; i < k; ++i) PostMessage(WM_VSCROLL, SB_PAGEUP, 0);
        for (int i = 0; i < -k; ++i) PostMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}
