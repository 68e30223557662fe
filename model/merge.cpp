// Merged cells: each cell carries two flags and two neighbour links; heads and tails are found
// by walking the links.
#include <ardeno/gridctrl.h>

#include "model/structure_state.h"

using Extra = CGridCell::Extra;

// Links the cells of one column from nRowStart to nRowEnd. For rows 2 to 4, rows 2 and 3 get
// mergedDown and a mergeNext link, and rows 3 and 4 get a mergePrev link. The head is thus the
// cell without mergePrev and the tail the one without mergeNext. A range of one row is ignored.
void CGridCtrl::SetMergeRow(long nRowStart, long nRowEnd, long nCol, int bMerge)
{
    if (nRowEnd <= nRowStart) return;
    const int col = static_cast<int>(nCol);
    if (bMerge) {
        m_pStructure->mergeLinksSet = true;
        for (long r = nRowStart; r < nRowEnd; ++r) {
            CGridCell* cell = GetCell(static_cast<int>(r), col);
            if (!cell) continue;
            CGridCell* below = GetCell(static_cast<int>(r + 1), col);
            Extra& e = cell->MutableExtra();
            e.mergedDown = 1;
            e.mergeNext = below;
            if (below) below->MutableExtra().mergePrev = cell;
        }
        return;
    }
    // Includes nRowEnd, unlike the merging loop, because the last cell holds a mergePrev link
    // although its own flag was never set.
    for (long r = nRowStart; r <= nRowEnd; ++r) {
        CGridCell* cell = GetCell(static_cast<int>(r), col);
        if (!cell || !cell->GetExtra()) continue;
        Extra& e = cell->MutableExtra();
        e.mergedDown = 0;
        e.mergePrev = nullptr;
        e.mergeNext = nullptr;
    }
}

// The sideways twin of SetMergeRow. Both use the same two link fields, and only mergedRight or
// mergedDown tells the direction, so a later merge over the same cell replaces its links.
void CGridCtrl::SetMergeCol(long nRow, long nColStart, long nColEnd, int bMerge)
{
    if (nColEnd <= nColStart) return;
    const int row = static_cast<int>(nRow);
    if (bMerge) {
        m_pStructure->mergeLinksSet = true;
        for (long c = nColStart; c < nColEnd; ++c) {
            CGridCell* cell = GetCell(row, static_cast<int>(c));
            if (!cell) continue;
            CGridCell* right = GetCell(row, static_cast<int>(c + 1));
            Extra& e = cell->MutableExtra();
            e.mergedRight = 1;
            e.mergeNext = right;
            if (right) right->MutableExtra().mergePrev = cell;
        }
        return;
    }
    for (long c = nColStart; c <= nColEnd; ++c) {
        CGridCell* cell = GetCell(row, static_cast<int>(c));
        if (!cell || !cell->GetExtra()) continue;
        Extra& e = cell->MutableExtra();
        e.mergedRight = 0;
        e.mergePrev = nullptr;
        e.mergeNext = nullptr;
    }
}

// Visits every cell rather than following links, so it works whatever shape the merges have.
void CGridCtrl::ClearMergeCell()
{
    m_pStructure->mergeLinksSet = false;
    m_pStructure->mergeLinksMayBeDistant = false;
    for (auto& row : m_RowData) {
        for (CGridCell* cell : row) {
            if (!cell->GetExtra()) continue;
            Extra& e = cell->MutableExtra();
            e.mergedRight = e.mergedDown = 0;
            e.mergePrev = e.mergeNext = nullptr;
        }
    }
}

// Walks back by position, one cell at a time, until a cell has no mergePrev. With rows 2 to 4 of
// column 1 merged, (4, 1) leads to (3, 1) and then (2, 1). Each pass lowers the row or the column,
// so the loop must end.
CCellID CGridCtrl::GetCellMergeHead(int nRow, int nCol)
{
    for (;;) {
        const CGridCell* cell = GetCell(nRow, nCol);
        if (!cell || !cell->GetMergePrev()) return CCellID(nRow, nCol);
        const CGridCell* up = GetCell(nRow - 1, nCol);
        const CGridCell* left = GetCell(nRow, nCol - 1);
        // A neighbour counts only if it is itself linked onward in this direction; merely being
        // adjacent is not enough.
        const bool canUp = up && up->GetMergeNext() && up->GetMergedDown();
        const bool canLeft = left && left->GetMergeNext() && left->GetMergedRight();
        // The flag of the previous cell picks the preferred direction. The other one is tried if
        // that neighbour does not qualify.
        if (cell->GetMergePrev()->GetMergedDown()) {
            if (canUp) --nRow;
            else if (canLeft) --nCol;
            else return CCellID(nRow, nCol);
        } else {
            if (canLeft) --nCol;
            else if (canUp) --nRow;
            else return CCellID(nRow, nCol);
        }
    }
}

// The forward counterpart. mergedDown is tested first, so a cell with both flags continues
// downwards. The grid edge ends the walk.
CCellID CGridCtrl::GetCellMergeTail(int nRow, int nCol)
{
    for (;;) {
        const CGridCell* cell = GetCell(nRow, nCol);
        if (!cell || !cell->GetMergeNext()) return CCellID(nRow, nCol);
        if (cell->GetMergedDown()) {
            if (nRow + 1 >= m_nRows) return CCellID(nRow, nCol);
            ++nRow;
        } else {
            if (nCol + 1 >= m_nCols) return CCellID(nRow, nCol);
            ++nCol;
        }
    }
}

// Also steps back to the head, but relies on the previous cell's flag alone and stops at row or
// column 0. An invalid position is returned unchanged.
CCellID CGridCtrl::ChkUseCell(CCellID cell)
{
    if (!IsValid(cell)) return cell;
    for (;;) {
        const CGridCell* current = GetCell(cell.row, cell.col);
        const CGridCell* prev = current ? current->GetMergePrev() : nullptr;
        if (!prev) return cell;
        if (prev->GetMergedDown()) {
            if (--cell.row < 0) {
                cell.row = 0;
                return cell;
            }
        } else if (--cell.col < 0) {
            cell.col = 0;
            return cell;
        }
    }
}

// Steps forward out of a merge: with rows 2 to 4 merged, row 3 leads to row 5, while a head or
// unmerged cell stays put. If the merge touches the edge, the result lies outside the grid, so
// callers must check it.
CCellID CGridCtrl::ChkUseCellOut(CCellID cell)
{
    if (!IsValid(cell)) return cell;
    while (IsValid(cell)) {
        const CGridCell* prev = GetCell(cell.row, cell.col)->GetMergePrev();
        if (!prev) break;
        if (!prev->GetMergedRight()) ++cell.row;
        else ++cell.col;
    }
    return cell;
}

// Covered cells keep a type of their own, so the head's type is the one that speaks for the merged
// area.
UINT CGridCtrl::GetCellTypeMergedHead(int nRow, int nCol)
{
    CCellID head = GetCellMergeHead(nRow, nCol);
    head = GetCellMergeHead(head);
    const CGridCell* cell = GetCell(head.row, head.col);
    return cell ? cell->GetType() : 0;
}

// Counts over the border of the selected range only: a corner, or a cell of a one-row or
// one-column range, is counted once per side it lies on.
int CGridCtrl::GetSelectedCountOnNoMerge()
{
    const CCellRange range = GetSelectedCellRange();
    // Cells with a mergePrev link are covered by another cell and skipped, so a merge counts
    // through its head.
    const auto counts = [this](int row, int col) {
        const CGridCell* cell = GetCell(row, col);
        return cell && (cell->GetState() & GVS_SELECTED) && !cell->GetMergePrev() ? 1 : 0;
    };
    int count = 0;
    // A fully selected 3 by 3 range without merges gives 6 here and 6 in the next loop, 12 in
    // total; a single cell gives 4.
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        count += counts(row, range.GetMinCol()) + counts(row, range.GetMaxCol());
    for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
        count += counts(range.GetMinRow(), col) + counts(range.GetMaxRow(), col);
    return count;
}
