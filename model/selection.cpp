// Focus cell and selected cells, kept in step with the cells' state bits. Merged cells are
// focused and selected as a whole.
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"
#include "model/structure_state.h"

#include <algorithm>
#include <utility>
#include <vector>

using ardeno::detail::CellRegion;

namespace {

constexpr UINT kMatchableStates = GVS_MARKED | GVS_FOCUSED | GVS_SELECTED | GVS_READONLY | GVS_MODIFIED;
constexpr long kRedrawInColumn = 1; // fixType bit: repainted when the focus moves in its column
constexpr long kRedrawInRow = 2;    // fixType bit: repainted when the focus moves in its row

} // namespace

CCellID CGridCtrl::GetFocusCell() const
{
    return m_pSelection->focus;
}

int CGridCtrl::GetSelectedCount() const
{
    return static_cast<int>(m_pSelection->selected.Count());
}

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    return m_pSelection->selected.Contains(nRow, nCol);
}

void CGridCtrl::RedrawFixedCellsOfColumn(int nCol)
{
    for (int row = 0; row < m_nFixedRows; ++row) RedrawCellIfVisible(row, nCol);
}

void CGridCtrl::RedrawFixedCellsOfRow(int nRow)
{
    for (int col = 0; col < m_nFixedCols; ++col) RedrawCellIfVisible(nRow, col);
}

// Header-like cells inside the data follow the focus: those above it in its column and those
// left of it in its row are repainted when they carry the matching fixType bit.
void CGridCtrl::RedrawInnerHeaders(const CCellID& cell, bool bFirstOnly)
{
    if (!IsValid(cell)) return;
    // Only headers on screen can need repainting: the walks stay within the view, so a focus
    // deep down a long grid costs what a focus near the top does.
    const CCellRange visible = GetVisibleNonFixedCellRange();
    const int topRow = std::max(m_nFixedRows, visible.GetMinRow());
    const int leftCol = std::max(m_nFixedCols, visible.GetMinCol());
    for (int row = std::min(cell.row, visible.GetMaxRow()); row >= topRow; --row) {
        const CCellID head = GetCellMergeHead(row, cell.col);
        if (GetCellFixType(head.row, head.col) & kRedrawInColumn) {
            RedrawCellIfVisible(head.row, head.col);
            if (bFirstOnly) break;
        }
    }
    for (int col = std::min(cell.col, visible.GetMaxCol()); col >= leftCol; --col) {
        const CCellID head = GetCellMergeHead(cell.row, col);
        if (GetCellFixType(head.row, head.col) & kRedrawInRow) {
            RedrawCellIfVisible(head.row, head.col);
            if (bFirstOnly) break;
        }
    }
}

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol, int bNotify)
{
    CCellID cell(nRow, nCol);
    if (cell == m_pSelection->focus) return cell;
    if (IsValid(cell)) cell = GetCellMergeHead(cell);
    const CCellID prev = m_pSelection->focus;
    m_pSelection->focus = cell;

    if (IsValid(prev)) {
        NotifyParent(prev.row, prev.col, static_cast<int>(GVN_FOCUSCHANGING));
        SetItemState(prev.row, prev.col, GetItemState(prev.row, prev.col) & ~GVS_FOCUSED);
        RedrawCellIfVisible(prev.row, prev.col);
        if (CanRedraw()) {
            if (cell.col != prev.col) RedrawFixedCellsOfColumn(prev.col);
            if (cell.row != prev.row) RedrawFixedCellsOfRow(prev.row);
        }
    }
    if (!IsValid(cell)) return prev;

    // An outside edit box mirrors the focus cell's text (for formula cells, the formula).
    if (m_pFunctionEdit) {
        m_pFunctionEdit->EnableWindow(TRUE);
        m_pFunctionEdit->SetWindowText(GetItemText(cell.row, cell.col));
    }

    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVS_FOCUSED);
    RedrawCellIfVisible(cell.row, cell.col);

    // Only repaints follow; without a window they would walk whole columns for nothing.
    if (CanRedraw()) {
        RedrawInnerHeaders(prev, false);
        RedrawInnerHeaders(cell, false);
    }
    if (cell.col != prev.col) {
        if (CanRedraw()) RedrawFixedCellsOfColumn(cell.col);
        if (bNotify) NotifyParent(cell.row, cell.col, static_cast<int>(GVN_FOCUSCOLUMNCHANGED));
    }
    if (cell.row != prev.row) {
        if (CanRedraw()) RedrawFixedCellsOfRow(cell.row);
        if (bNotify) NotifyParent(cell.row, cell.col, static_cast<int>(GVN_FOCUSROWCHANGED));
    }
    NotifyParent(cell.row, cell.col, static_cast<int>(GVN_FOCUSCHANGED));
    return prev;
}

// Grows the range until it holds whole merges, in four passes that each restart when a bound
// moves. The last row and column are not examined. Lines outside the grid hold no merges, so
// each pass walks only the lines inside it; a grid that never had a merge has nothing to grow.
void CGridCtrl::GrowOverMerges(int& nMinRow, int& nMinCol, int& nMaxRow, int& nMaxCol)
{
    if (!m_pStructure->mergeLinksSet) return;
    const auto rowsFrom = [&] { return std::max(nMinRow, 0); };
    const auto rowsEnd = [&] { return std::min(nMaxRow, m_nRows); };
    const auto colsFrom = [&] { return std::max(nMinCol, 0); };
    const auto colsEnd = [&] { return std::min(nMaxCol, m_nCols); };
    for (int row = rowsFrom(); row < rowsEnd();) {
        const int col = GetCellMergeHead(row, nMinCol).col;
        if (col != nMinCol) {
            nMinCol = col;
            row = rowsFrom();
        } else {
            ++row;
        }
    }
    for (int row = rowsFrom(); row < rowsEnd();) {
        const int col = GetCellMergeTail(row, nMaxCol).col;
        if (col != nMaxCol) {
            nMaxCol = col;
            row = rowsFrom();
        } else {
            ++row;
        }
    }
    for (int col = colsFrom(); col < colsEnd();) {
        const int row = GetCellMergeHead(nMinRow, col).row;
        if (row != nMinRow) {
            nMinRow = row;
            col = colsFrom();
        } else {
            ++col;
        }
    }
    for (int col = colsFrom(); col < colsEnd();) {
        const int row = GetCellMergeTail(nMaxRow, col).row;
        if (row != nMaxRow) {
            nMaxRow = row;
            col = colsFrom();
        } else {
            ++col;
        }
    }
}

// Only the cells on screen are repainted: the fixed rows and columns and the visible range.
void CGridCtrl::RedrawCellsIfVisible(const CellRegion& cells)
{
    if (!CanRedraw() || cells.Empty()) return;
    const CCellRange visible = GetVisibleNonFixedCellRange();
    CellRegion onScreen;
    for (const auto& [firstRow, lastRow] : {std::pair(0, m_nFixedRows - 1), std::pair(visible.GetMinRow(), visible.GetMaxRow())})
        for (const auto& [firstCol, lastCol] :
             {std::pair(0, m_nFixedCols - 1), std::pair(visible.GetMinCol(), visible.GetMaxCol())})
            onScreen.Add(CCellRange(firstRow, firstCol, lastRow, lastCol));
    CellRegion::Intersection(cells, onScreen).ForEachCell([this](int row, int col) { RedrawCellIfVisible(row, col); });
}

// The frame painted around a rectangular selection lies on the cells along its edges (and
// reaches into their outer neighbours), which keep their state when the selection grows or
// shrinks: those cells are repainted.
void CGridCtrl::RedrawSelectionFrame(const CCellRange& bounds)
{
    if (!CanRedraw() || !bounds.IsValid() || m_nRows == 0 || m_nCols == 0) return;
    const CCellID head = GetCellMergeHead(bounds.GetMinRow(), bounds.GetMinCol());
    const CCellID tail = GetCellMergeTail(bounds.GetMaxRow(), bounds.GetMaxCol());
    const int top = std::max(head.row - 1, 0), bottom = std::min(tail.row + 1, m_nRows - 1);
    const int left = std::max(head.col - 1, 0), right = std::min(tail.col + 1, m_nCols - 1);
    CellRegion ring;
    ring.Add(CCellRange(top, left, std::max(head.row, 0), right));
    ring.Add(CCellRange(std::min(tail.row, m_nRows - 1), left, bottom, right));
    ring.Add(CCellRange(top, left, bottom, std::max(head.col, 0)));
    ring.Add(CCellRange(top, std::min(tail.col, m_nCols - 1), bottom, right));
    RedrawCellsIfVisible(ring);
}

// The new selection is the range plus the previous selection; the state bits are written and
// the cells repainted only where they change.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, int /*bForceRepaint*/,
                                 int bSelectMerge)
{
    if (!m_bEnableSelection) return;
    auto& sel = *m_pSelection;
    if (bSelectMerge) GrowOverMerges(nMinRow, nMinCol, nMaxRow, nMaxCol);
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);

    const CCellRange oldBounds = sel.selected.Bounds();
    CellRegion target;
    if (IsValid(range)) target.Add(range);
    if (!m_bSingleRowSelection && !sel.previousSelected.Empty())
        target = CellRegion::Union(
            target, CellRegion::Intersection(sel.previousSelected, CellRegion::Of(CCellRange(0, 0, m_nRows - 1, m_nCols - 1))));

    const CellRegion unselected = CellRegion::Difference(sel.selected, target);
    CellRegion selected = CellRegion::Difference(target, sel.selected);
    unselected.ForEachCell([this](int row, int col) {
        if (CGridCell* cell = GetCell(row, col)) cell->SetState(cell->GetState() & ~GVS_SELECTED);
    });
    // A cell that already has the bit without being in the selection (SetItem sets bits
    // alone) keeps it and stays out, as it did before.
    std::vector<CCellID> strays;
    selected.ForEachCell([&](int row, int col) {
        CGridCell* cell = m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)];
        if (cell->GetState() & GVS_SELECTED) strays.emplace_back(row, col);
        else cell->SetState(cell->GetState() | GVS_SELECTED);
    });
    for (const CCellID& id : strays) {
        target.Remove(id.row, id.col);
        selected.Remove(id.row, id.col);
    }
    sel.selected = target;
    RedrawCellsIfVisible(unselected);
    RedrawCellsIfVisible(selected);
    if (!unselected.Empty() || !selected.Empty()) {
        RedrawSelectionFrame(oldBounds);
        RedrawSelectionFrame(sel.selected.Bounds());
    }
    NotifyParent(sel.focus.row, sel.focus.col, static_cast<int>(GVN_SELECTIONSET));
}

void CGridCtrl::ResetSelectedRange()
{
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    const CCellID oldFocus = SetFocusCell(-1, -1, TRUE);
    if (CanRedraw()) RedrawInnerHeaders(oldFocus, true);
}

void CGridCtrl::ClearSelectionKeepFocus()
{
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    // The cells of the previous mouse selection come back above, and selection may be off:
    // whatever is still selected would be left under the wrong address once cells move.
    auto& sel = *m_pSelection;
    sel.selected.ForEachCell([this](int row, int col) {
        if (CGridCell* cell = GetCell(row, col)) cell->SetState(cell->GetState() & ~GVS_SELECTED);
    });
    sel.selected.Clear();
    sel.previousSelected.Clear();
}

// After cells moved, the selection over `range` is read back from the cells' bits.
void CGridCtrl::ResyncSelectionFromBits(const CCellRange& range)
{
    auto& selected = m_pSelection->selected;
    selected.Remove(range);
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
        const auto& cells = m_RowData[static_cast<size_t>(row)];
        for (int col = range.GetMinCol(); col <= range.GetMaxCol();) {
            if (!(cells[static_cast<size_t>(col)]->GetState() & GVS_SELECTED)) {
                ++col;
                continue;
            }
            const int first = col;
            while (col <= range.GetMaxCol() && (cells[static_cast<size_t>(col)]->GetState() & GVS_SELECTED)) ++col;
            selected.Add(CCellRange(row, first, row, col - 1));
        }
    }
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bEnableSelection) return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE, FALSE);
}

void CGridCtrl::SelectColumns(CCellID currentCell)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.col < m_nFixedCols) return;
    const CCellID& anchor = m_pSelection->selectionStart;
    SetSelectedRange(m_nFixedRows, std::min(anchor.col, currentCell.col), m_nRows - 1,
                     std::max(anchor.col, currentCell.col), FALSE, TRUE);
}

void CGridCtrl::SelectRows(CCellID currentCell)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.row < m_nFixedRows) return;
    const CCellID& anchor = m_pSelection->selectionStart;
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(currentCell.row, m_nFixedCols, currentCell.row, m_nCols - 1, FALSE, TRUE);
    else
        SetSelectedRange(std::min(anchor.row, currentCell.row), m_nFixedCols, std::max(anchor.row, currentCell.row),
                         m_nCols - 1, FALSE, TRUE);
}

void CGridCtrl::SelectCells(CCellID currentCell)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || IsCellFixed(currentCell.row, currentCell.col)) return;
    const CCellID& anchor = m_pSelection->selectionStart;
    SetSelectedRange(std::min(anchor.row, currentCell.row), std::min(anchor.col, currentCell.col),
                     std::max(anchor.row, currentCell.row), std::max(anchor.col, currentCell.col), FALSE, TRUE);
}

void CGridCtrl::OnSelecting(const CCellID& currentCell)
{
    switch (GetMouseMode()) {
    case 1: SelectAllCells(); break;
    case 2: SelectColumns(currentCell); break;
    case 3: SelectRows(currentCell); break;
    case 4: SelectCells(currentCell); break;
    default: break;
    }
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    if (m_pSelection->selected.Empty()) return CCellRange(m_nRows, m_nCols, -1, -1);
    return m_pSelection->selected.Bounds();
}

CCellID CGridCtrl::GetNextItem(CCellID& start, int nFlags) const
{
    const UINT wanted = static_cast<UINT>(nFlags) & kMatchableStates;
    const auto matches = [&](int row, int col) {
        const CGridCell* cell = GetCell(row, col);
        return cell && (cell->GetState() & wanted) != 0;
    };
    const auto has = [&](int bits) { return (nFlags & bits) == bits; };

    if (has(GVNI_BELOW) && (has(GVNI_TOLEFT | GVNI_TORIGHT) || has(GVNI_TORIGHT))) {
        const bool wholeRows = has(GVNI_TOLEFT | GVNI_TORIGHT);
        const int firstRow = start.row < 1 ? m_nFixedRows : start.row;
        const int firstCol = start.col < 0 ? m_nFixedCols : start.col + 1;
        for (int row = firstRow; row < m_nRows; ++row) {
            const int fromCol = (wholeRows && row != firstRow) ? m_nFixedCols : firstCol;
            for (int col = fromCol; col < m_nCols; ++col)
                if (matches(row, col)) return CCellID(row, col);
        }
        return CCellID(-1, -1);
    }
    if (has(GVNI_ABOVE)) {
        for (int row = start.row - 1; row >= m_nFixedRows; --row)
            if (matches(row, start.col)) return CCellID(row, start.col);
        return CCellID(-1, -1);
    }
    if (has(GVNI_BELOW)) {
        for (int row = std::max(start.row + 1, 0); row < m_nRows; ++row)
            if (matches(row, start.col)) return CCellID(row, start.col);
        return CCellID(-1, -1);
    }
    if (has(GVNI_TOLEFT)) {
        for (int col = start.col - 1; col >= m_nFixedCols; --col)
            if (matches(start.row, col)) return CCellID(start.row, col);
        return CCellID(-1, -1);
    }
    if (has(GVNI_TORIGHT)) {
        for (int col = std::max(start.col + 1, 0); col < m_nCols; ++col)
            if (matches(start.row, col)) return CCellID(start.row, col);
        return CCellID(-1, -1);
    }
    return CCellID(-1, -1);
}
