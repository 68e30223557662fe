// Geometry and hit testing: where cells lie in the client area, which are on screen, which cell
// is under a point. Every walk over heights and widths is answered from the prefix sums of the
// view state, with exactly the results of walking the arrays (zero sizes, the skip steps and the
// cut-offs at the last row and column included).
#include <ardeno/gridctrl.h>

#include "view/view_state.h"

#include <algorithm>
#include <climits>

using ardeno::detail::ClampToInt;
using ardeno::detail::SizeIndex;

namespace {

// The first index in [start, count) whose size is not 0, or count when there is none.
int FirstNonZeroFrom(const SizeIndex& index, int start)
{
    const int k = index.FirstPrefixAtLeast(index.Prefix(start) + 1);
    return k - 1; // count + 1 - 1 == count when all remaining sizes are 0
}

// The last index in [0, start] whose size is not 0, or -1 when there is none.
int LastNonZeroUpTo(const SizeIndex& index, int start)
{
    return index.FirstPrefixAtLeast(index.Prefix(start + 1)) - 1;
}

// The first index i >= first at which base + sum(sizes[first..i]) >= limit, or count when the
// sizes run out first (the walk "add sizes until the sum reaches the limit").
int WalkUntilReached(const SizeIndex& index, int first, long long base, long long limit)
{
    const int k = index.FirstPrefixAtLeast(limit - base + index.Prefix(first));
    return std::max(k - 1, first);
}

} // namespace

// ---- Sums ------------------------------------------------------------------------------------

void CGridCtrl::InvalidateGeometry(int nRow, int nCol)
{
    if (nRow < 0 && nCol < 0) {
        CGridCell::NoteContentChanged(); // counts or order changed: cells may sit elsewhere
        m_pView->rows.Invalidate();
        m_pView->cols.Invalidate();
        return;
    }
    if (nRow >= 0 && nRow < static_cast<int>(m_arRowHeights.size()))
        m_pView->rows.Update(nRow, m_arRowHeights[static_cast<size_t>(nRow)]);
    if (nCol >= 0 && nCol < static_cast<int>(m_arColWidths.size()))
        m_pView->cols.Update(nCol, m_arColWidths[static_cast<size_t>(nCol)]);
}

void CGridCtrl::GeometryLinesInserted(BOOL bRows, int nAt, int nCount)
{
    CGridCell::NoteContentChanged();
    (bRows ? m_pView->rows : m_pView->cols).Insert(nAt, nCount, 0);
}

void CGridCtrl::GeometryLinesErased(BOOL bRows, int nFirst, int nEnd)
{
    CGridCell::NoteContentChanged();
    (bRows ? m_pView->rows : m_pView->cols).Erase(nFirst, nEnd);
}

long CGridCtrl::GetVirtualWidth() const
{
    m_pView->cols.Ensure(m_arColWidths);
    return static_cast<long>(m_pView->cols.Prefix(m_nCols));
}

long CGridCtrl::GetVirtualHeight() const
{
    m_pView->rows.Ensure(m_arRowHeights);
    return static_cast<long>(m_pView->rows.Prefix(m_nRows));
}

int CGridCtrl::GetFixedColumnWidth() const
{
    m_pView->cols.Ensure(m_arColWidths);
    return ClampToInt(m_pView->cols.Prefix(m_nFixedCols));
}

int CGridCtrl::GetFixedRowHeight() const
{
    m_pView->rows.Ensure(m_arRowHeights);
    return ClampToInt(m_pView->rows.Prefix(m_nFixedRows));
}

void CGridCtrl::SetColumnSkipStep(int nStep)
{
    m_pView->colSkipStep = nStep;
}

int CGridCtrl::GetColumnSkipStep() const
{
    return m_pView->colSkipStep;
}

CImageList* CGridCtrl::GetImageList() const
{
    return &m_pView->imageList;
}

// ---- Top-left cell and origins -------------------------------------------------------------

CCellID CGridCtrl::GetTopleftNonFixedCell() const
{
    SizeIndex& cols = m_pView->cols;
    SizeIndex& rows = m_pView->rows;
    cols.Ensure(m_arColWidths);
    rows.Ensure(m_arRowHeights);
    const int h = const_cast<CGridCtrl*>(this)->GetScrollPos32(SB_HORZ);
    const int v = const_cast<CGridCtrl*>(this)->GetScrollPos32(SB_VERT);
    const int lastCol = m_nCols - 1;
    const int lastRow = m_nRows - 1;

    // Columns: the first whose preceding non-fixed widths reach H, never past the last column.
    int col = m_nFixedCols;
    if (col < lastCol && h > 0) col = std::min(cols.FirstPrefixAtLeast(cols.Prefix(m_nFixedCols) + h), lastCol);
    // Zero-width columns are skipped in the direction of the last horizontal key.
    const int step = m_pView->colSkipStep;
    if (col > 0 && col < lastCol && GetColumnWidth(col) == 0) {
        if (step == 1) {
            col = std::min(FirstNonZeroFrom(cols, col), lastCol);
        } else if (step == -1) {
            col = std::max(LastNonZeroUpTo(cols, col), 0);
        } else {
            while (col > 0 && col < lastCol && GetColumnWidth(col) == 0) col += step;
        }
    }

    int row = m_nFixedRows;
    if (row < lastRow && v > 0) row = std::min(rows.FirstPrefixAtLeast(rows.Prefix(m_nFixedRows) + v), lastRow);
    if (row < lastRow && GetRowHeight(row) == 0) {
        if (m_pView->rowSkipStep == 1) {
            row = std::min(FirstNonZeroFrom(rows, row), lastRow);
        } else {
            while (row < lastRow && row >= 0 && GetRowHeight(row) == 0) row += m_pView->rowSkipStep;
        }
    }
    return CCellID(row, col);
}

BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p) const
{
    if (!IsValid(nRow, nCol)) return FALSE;
    SizeIndex& cols = m_pView->cols;
    SizeIndex& rows = m_pView->rows;
    cols.Ensure(m_arColWidths);
    rows.Ensure(m_arRowHeights);
    CCellID topLeft;
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols) {
        topLeft = GetTopleftNonFixedCell();
        if (nRow >= m_nFixedRows && nRow < topLeft.row) return FALSE;
        if (nCol >= m_nFixedCols && nCol < topLeft.col) return FALSE;
    }
    long long x;
    if (nCol < m_nFixedCols) x = cols.Prefix(nCol);
    else x = cols.Prefix(m_nFixedCols) + cols.Prefix(nCol) - cols.Prefix(topLeft.col);
    long long y;
    if (nRow < m_nFixedRows) y = rows.Prefix(nRow);
    else y = rows.Prefix(m_nFixedRows) + rows.Prefix(nRow) - rows.Prefix(topLeft.row);
    if (p) {
        p->x = ClampToInt(x);
        p->y = ClampToInt(y);
    }
    return TRUE;
}

// ---- Rectangles ----------------------------------------------------------------------------

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect, int bMerge) const
{
    POINT origin;
    if (!pRect || !GetCellOrigin(nRow, nCol, &origin)) return FALSE;
    pRect->left = origin.x;
    pRect->top = origin.y;
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    if (bMerge) GetCellRectMerge(nRow, nCol, pRect);
    return TRUE;
}

BOOL CGridCtrl::GetCellRect(const CCellID& cell, LPRECT pRect, int) const
{
    return GetCellRect(cell.row, cell.col, pRect, TRUE);
}

void CGridCtrl::GetCellRectMerge(int nRow, int nCol, LPRECT pRect) const
{
    if (!m_bAllowDraw || !pRect) return;
    int row = nRow;
    int col = nCol;
    // Every step goes right or down, so the walk ends within the grid.
    for (;;) {
        const CGridCell* cell = GetCell(row, col);
        if (!cell || !cell->GetMergeNext() || !IsCellVisible(row, col)) break;
        if (cell->GetMergedDown()) {
            ++row;
            pRect->bottom += GetRowHeight(row);
        } else {
            ++col;
            pRect->right += GetColumnWidth(col);
        }
    }
}

BOOL CGridCtrl::GetTextRect(int nRow, int nCol, LPRECT pRect)
{
    GV_ITEM item;
    item.mask = GVM_IMAGE;
    item.row = nRow;
    item.col = nCol;
    if (!pRect || !GetCell(nRow, nCol) || !GetItem(&item)) return FALSE;
    const BOOL result = GetCellRect(nRow, nCol, pRect, TRUE);
    IMAGEINFO info;
    if (item.iImage >= 0 && m_pView->imageList.GetImageInfo(item.iImage, &info))
        pRect->left += m_nMargin + (info.rcImage.right - info.rcImage.left) + 1;
    return result;
}

BOOL CGridCtrl::GetCellRangeRect(const CCellRange& range, LPRECT pRect) const
{
    POINT minOrigin;
    POINT maxOrigin;
    if (!pRect || !GetCellOrigin(range.GetMinRow(), range.GetMinCol(), &minOrigin) ||
        !GetCellOrigin(range.GetMaxRow(), range.GetMaxCol(), &maxOrigin))
        return FALSE;
    pRect->left = minOrigin.x;
    pRect->top = minOrigin.y;
    pRect->right = maxOrigin.x + GetColumnWidth(range.GetMaxCol()) - 1;
    pRect->bottom = maxOrigin.y + GetRowHeight(range.GetMaxRow()) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetSelectCellRect(LPRECT pRect) const
{
    if (!pRect) return FALSE;
    const CCellRange selection = GetSelectedCellRange();
    if (!IsValid(selection)) return FALSE;
    auto* self = const_cast<CGridCtrl*>(this);
    const CCellID head = self->GetCellMergeHead(selection.GetMinRow(), selection.GetMinCol());
    const CCellID tail = self->GetCellMergeTail(selection.GetMaxRow(), selection.GetMaxCol());
    const CCellRange visible = GetVisibleNonFixedCellRange();
    const int startRow = std::max(visible.GetMinRow(), head.row);
    const int startCol = std::max(visible.GetMinCol(), head.col);
    if (startRow > tail.row || startCol < head.col || startCol > tail.col) return FALSE;
    if (!GetCellRect(startRow, startCol, pRect, TRUE)) return FALSE;
    POINT origin;
    const auto widenByRow = [&](int row) {
        if (!GetCell(row, 0) || !GetCellOrigin(row, 0, &origin)) return;
        pRect->top = std::min<LONG>(pRect->top, origin.y);
        pRect->bottom = std::max<LONG>(pRect->bottom, origin.y + GetRowHeight(row) - 1);
    };
    const auto widenByCol = [&](int col) {
        if (!GetCell(0, col) || !GetCellOrigin(0, col, &origin)) return;
        pRect->left = std::min<LONG>(pRect->left, origin.x);
        pRect->right = std::max<LONG>(pRect->right, origin.x + GetColumnWidth(col) - 1);
    };
    // Only the fixed lines and those from the top-left cell on have an origin, and along each
    // of those two runs the tops and bottoms never decrease: the first and the last line of
    // each run decide. While coordinates could pass the int range (where they are clamped)
    // every line is looked at.
    const CCellID topLeft = GetTopleftNonFixedCell();
    const auto widen = [](int first, int last, int fixedCount, int firstScrolled, bool exact, const auto& widenBy) {
        if (!exact) {
            for (int line = first; line <= last; ++line) widenBy(line);
            return;
        }
        const int fixedLast = std::min(last, fixedCount - 1);
        if (first <= fixedLast) {
            widenBy(first);
            widenBy(fixedLast);
        }
        const int scrolledFirst = std::max({first, fixedCount, firstScrolled});
        if (scrolledFirst <= last) {
            widenBy(scrolledFirst);
            widenBy(last);
        }
    };
    const long long reach = static_cast<long long>(INT_MAX) / 2;
    widen(head.row, tail.row, m_nFixedRows, topLeft.row, GetVirtualHeight() <= reach, widenByRow);
    widen(head.col, tail.col, m_nFixedCols, topLeft.col, GetVirtualWidth() <= reach, widenByCol);
    return TRUE;
}

// ---- Visible ranges ------------------------------------------------------------------------

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect) const
{
    SizeIndex& cols = m_pView->cols;
    SizeIndex& rows = m_pView->rows;
    cols.Ensure(m_arColWidths);
    rows.Ensure(m_arRowHeights);
    RECT client;
    GetClientRect(&client);
    const CCellID topLeft = GetTopleftNonFixedCell();

    const long long fixedHeight = rows.Prefix(m_nFixedRows);
    int stopRow = topLeft.row;
    long long bottom = fixedHeight;
    bool rowsReachEdge = false;
    if (topLeft.row < m_nRows) {
        stopRow = WalkUntilReached(rows, topLeft.row, fixedHeight, client.bottom);
        rowsReachEdge = stopRow < m_nRows;
        if (!rowsReachEdge) bottom = fixedHeight + rows.Prefix(m_nRows) - rows.Prefix(topLeft.row);
    }
    const long long fixedWidth = cols.Prefix(m_nFixedCols);
    int stopCol = topLeft.col;
    long long right = fixedWidth;
    bool colsReachEdge = false;
    if (topLeft.col < m_nCols) {
        stopCol = WalkUntilReached(cols, topLeft.col, fixedWidth, client.right);
        colsReachEdge = stopCol < m_nCols;
        if (!colsReachEdge) right = fixedWidth + cols.Prefix(m_nCols) - cols.Prefix(topLeft.col);
    }
    if (pRect) {
        pRect->left = 0;
        pRect->top = 0;
        pRect->right = colsReachEdge ? client.right : ClampToInt(right);
        pRect->bottom = rowsReachEdge ? client.bottom : ClampToInt(bottom);
    }
    return CCellRange(topLeft.row, topLeft.col, std::min(stopRow, m_nRows - 1), std::min(stopCol, m_nCols - 1));
}

CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange() const
{
    SizeIndex& cols = m_pView->cols;
    SizeIndex& rows = m_pView->rows;
    cols.Ensure(m_arColWidths);
    rows.Ensure(m_arRowHeights);
    RECT client;
    GetClientRect(&client);
    const CCellID topLeft = GetTopleftNonFixedCell();

    int maxRow = std::min(topLeft.row, m_nRows - 1);
    if (topLeft.row < m_nRows) {
        const long long fixedHeight = rows.Prefix(m_nFixedRows);
        const int stop = WalkUntilReached(rows, topLeft.row, fixedHeight, client.bottom);
        maxRow = std::min(stop, m_nRows - 1);
        // The stop row reaches past the bottom: it is cut off.
        if (stop < m_nRows && fixedHeight + rows.Prefix(stop + 1) - rows.Prefix(topLeft.row) > client.bottom && maxRow > 0)
            --maxRow;
    }
    int maxCol = std::min(topLeft.col, m_nCols - 1);
    if (topLeft.col < m_nCols) {
        const long long fixedWidth = cols.Prefix(m_nFixedCols);
        const int stop = WalkUntilReached(cols, topLeft.col, fixedWidth, client.right);
        maxCol = std::min(stop, m_nCols - 1);
        if (stop < m_nCols && fixedWidth + cols.Prefix(stop + 1) - cols.Prefix(topLeft.col) > client.right && maxCol > 0)
            --maxCol;
    }
    return CCellRange(topLeft.row, topLeft.col, maxRow, maxCol);
}

// ---- Hit tests -----------------------------------------------------------------------------

namespace {

// The index under coordinate `pos` on one axis, -1 when nothing is hit; `edge` receives the
// cumulative right (or bottom) edge of the index found.
int HitAxis(const SizeIndex& index, int count, int fixedCount, int topLeft, int pos, bool allowFixed, long long* edge)
{
    if (pos < 0) return -1;
    const long long fixedSize = index.Prefix(fixedCount);
    if (pos < fixedSize) {
        if (!allowFixed) return -1;
        const int i = index.FirstPrefixAtLeast(static_cast<long long>(pos) + 1) - 1;
        *edge = index.Prefix(i + 1);
        return i;
    }
    const int i = std::max(index.FirstPrefixAtLeast(pos - fixedSize + index.Prefix(topLeft) + 1) - 1, topLeft);
    if (i >= count) return -1;
    *edge = fixedSize + index.Prefix(i + 1) - index.Prefix(topLeft);
    return i;
}

} // namespace

CCellID CGridCtrl::GetCellFromPt(CPoint point, int bAllowFixedCellCheck) const
{
    m_pView->cols.Ensure(m_arColWidths);
    m_pView->rows.Ensure(m_arRowHeights);
    const CCellID topLeft = GetTopleftNonFixedCell();
    long long edge = 0;
    CCellID cell;
    cell.col = HitAxis(m_pView->cols, m_nCols, m_nFixedCols, topLeft.col, point.x, bAllowFixedCellCheck, &edge);
    cell.row = HitAxis(m_pView->rows, m_nRows, m_nFixedRows, topLeft.row, point.y, bAllowFixedCellCheck, &edge);
    return cell;
}

CCellID CGridCtrl::GetCellFromPtOfMemo(CPoint point, int bAllowFixedCellCheck) const
{
    m_pView->cols.Ensure(m_arColWidths);
    m_pView->rows.Ensure(m_arRowHeights);
    const CCellID topLeft = GetTopleftNonFixedCell();
    long long right = 0;
    long long bottom = 0;
    CCellID cell;
    cell.col = HitAxis(m_pView->cols, m_nCols, m_nFixedCols, topLeft.col, point.x, bAllowFixedCellCheck, &right);
    // Only the memo mark at the right end of the cell counts.
    if (cell.col >= 0 && !(right - 8 < point.x)) cell.col = -1;
    cell.row = HitAxis(m_pView->rows, m_nRows, m_nFixedRows, topLeft.row, point.y, bAllowFixedCellCheck, &bottom);
    return cell;
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint& point) const
{
    constexpr int kResizeCaptureRange = 3;
    if (point.x >= GetFixedColumnWidth()) return FALSE;
    const CCellID cell = GetCellFromPt(point, TRUE);
    POINT start;
    if (!GetCellOrigin(cell, &start)) return FALSE;
    const int end = start.y + GetRowHeight(cell.row);
    return (point.y - start.y <= kResizeCaptureRange && cell.row != 0) || end - point.y <= kResizeCaptureRange;
}

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint& point) const
{
    constexpr int kResizeCaptureRange = 3;
    if (point.y >= GetFixedRowHeight()) return FALSE;
    const CCellID cell = GetCellFromPt(point, TRUE);
    POINT start;
    if (!GetCellOrigin(cell, &start)) return FALSE;
    const int end = start.x + GetColumnWidth(cell.col);
    return (point.x - start.x <= kResizeCaptureRange && cell.col != 0) || end - point.x <= kResizeCaptureRange;
}

// ---- Visibility ----------------------------------------------------------------------------

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol) const
{
    if (!::IsWindow(GetSafeHwnd()) || !IsValid(nRow, nCol)) return FALSE;
    // Only the top-left corner counts: sizes are never negative, so the left edges of the cells
    // up to this one all lie left of the client edge exactly when this cell's does.
    POINT origin;
    if (!GetCellOrigin(nRow, nCol, &origin)) return FALSE;
    RECT client;
    GetClientRect(&client);
    return origin.x < client.right && origin.y < client.bottom;
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Each line message moves at least one row or column or nothing at all, so counts beyond the
    // grid's size change nothing; they are capped so that a wild index cannot loop for ever.
    const long long rowCap = static_cast<long long>(m_nRows) + 1;
    const long long colCap = static_cast<long long>(m_nCols) + 1;
    long long right = std::min<long long>(static_cast<long long>(nCol) - visible.GetMaxCol(), colCap);
    long long left = std::min<long long>(static_cast<long long>(visible.GetMinCol()) - nCol, colCap);
    long long down = std::min<long long>(static_cast<long long>(nRow) - visible.GetMaxRow(), rowCap);
    long long up = std::min<long long>(static_cast<long long>(visible.GetMinRow()) - nRow, rowCap);

    const int hBefore = GetScrollPos32(SB_HORZ);
    const int vBefore = GetScrollPos32(SB_VERT);
    const bool batch = right + left + down + up > 1;
    m_pView->batchScrolling = batch;
    for (; right > 0; --right) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    for (; left > 0; --left) SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    for (; down > 0; --down) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (; up > 0; --up) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    m_pView->batchScrolling = false;
    if (batch && (GetScrollPos32(SB_HORZ) != hBefore || GetScrollPos32(SB_VERT) != vBefore) && CanRedraw()) Invalidate();

    // One more step when only part of the cell shows.
    RECT cellRect{0, 0, 0, 0};
    GetCellRect(nRow, nCol, &cellRect, TRUE);
    RECT client;
    GetClientRect(&client);
    if (cellRect.right > client.right) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    if (cellRect.bottom > client.bottom) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
}
