// Merged cells: each cell carries two flags and two neighbour links; heads and tails are found
// by walking the links.
#include <ardeno/gridctrl.h>

using Extra = CGridCell::Extra;

void CGridCtrl::SetMergeRow(long nRowStart, long nRowEnd, long nCol, int bMerge)
{
    if (nRowEnd <= nRowStart) return;
    const int col = static_cast<int>(nCol);
    if (bMerge) {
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
    for (long r = nRowStart; r <= nRowEnd; ++r) {
        CGridCell* cell = GetCell(static_cast<int>(r), col);
        if (!cell || !cell->GetExtra()) continue;
        Extra& e = cell->MutableExtra();
        e.mergedDown = 0;
        e.mergePrev = nullptr;
        e.mergeNext = nullptr;
    }
}

void CGridCtrl::SetMergeCol(long nRow, long nColStart, long nColEnd, int bMerge)
{
    if (nColEnd <= nColStart) return;
    const int row = static_cast<int>(nRow);
    if (bMerge) {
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

void CGridCtrl::ClearMergeCell()
{
    for (auto& row : m_RowData) {
        for (CGridCell* cell : row) {
            if (!cell->GetExtra()) continue;
            Extra& e = cell->MutableExtra();
            e.mergedRight = e.mergedDown = 0;
            e.mergePrev = e.mergeNext = nullptr;
        }
    }
}

namespace {

void UnlinkNext(CGridCell* cell)
{
    if (!cell || !cell->GetExtra()) return;
    Extra& e = cell->MutableExtra();
    e.mergeNext = nullptr;
}

void UnlinkPrev(CGridCell* cell)
{
    if (!cell || !cell->GetExtra()) return;
    cell->MutableExtra().mergePrev = nullptr;
}

} // namespace

// Links only ever join neighbours, so after removing rows [first, end) only the rows next to
// the gap can name a removed cell.
void CGridCtrl::ClearMergeLinksToRows(int nFirstRemovedRow, int nRowEnd)
{
    const int removed = nRowEnd - nFirstRemovedRow;
    for (int col = 0; col < m_nCols; ++col) {
        CGridCell* above = nFirstRemovedRow > 0 ? m_RowData[static_cast<size_t>(nFirstRemovedRow - 1)][static_cast<size_t>(col)] : nullptr;
        if (above && above->GetMergeNext() && above->GetMergedDown()) {
            UnlinkNext(above);
            above->MutableExtra().mergedDown = 0;
        }
        const int belowRow = nFirstRemovedRow + removed;
        if (belowRow < static_cast<int>(m_RowData.size())) {
            CGridCell* below = m_RowData[static_cast<size_t>(belowRow)][static_cast<size_t>(col)];
            if (below && below->GetMergePrev() && below->GetMergePrev()->GetMergedDown()) UnlinkPrev(below);
        }
    }
}

void CGridCtrl::ClearMergeLinksToCols(int nFirstRemovedCol, int nColEnd)
{
    const int removed = nColEnd - nFirstRemovedCol;
    for (auto& cells : m_RowData) {
        if (nFirstRemovedCol > 0 && nFirstRemovedCol - 1 < static_cast<int>(cells.size())) {
            CGridCell* left = cells[static_cast<size_t>(nFirstRemovedCol - 1)];
            if (left && left->GetMergeNext() && !left->GetMergedDown()) {
                UnlinkNext(left);
                left->MutableExtra().mergedRight = 0;
            }
        }
        const int rightCol = nFirstRemovedCol + removed;
        if (rightCol < static_cast<int>(cells.size())) {
            CGridCell* right = cells[static_cast<size_t>(rightCol)];
            if (right && right->GetMergePrev() && !right->GetMergePrev()->GetMergedDown()) UnlinkPrev(right);
        }
    }
}

CCellID CGridCtrl::GetCellMergeHead(int nRow, int nCol)
{
    for (;;) {
        const CGridCell* cell = GetCell(nRow, nCol);
        if (!cell || !cell->GetMergePrev()) return CCellID(nRow, nCol);
        const CGridCell* up = GetCell(nRow - 1, nCol);
        const CGridCell* left = GetCell(nRow, nCol - 1);
        const bool canUp = up && up->GetMergeNext() && up->GetMergedDown();
        const bool canLeft = left && left->GetMergeNext() && left->GetMergedRight();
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

UINT CGridCtrl::GetCellTypeMergedHead(int nRow, int nCol)
{
    CCellID head = GetCellMergeHead(nRow, nCol);
    head = GetCellMergeHead(head);
    const CGridCell* cell = GetCell(head.row, head.col);
    return cell ? cell->GetType() : 0;
}
