// Inserting, deleting, trimming and swapping rows and columns. These operations clear the
// selection but keep the focus on the cell it was on (or clear it when that cell goes).
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"
#include "model/structure_state.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

size_t Index(int value)
{
    return static_cast<size_t>(value);
}

} // namespace

CGridCell* CGridCtrl::FocusedCellObject() const
{
    const CCellID& focus = m_pSelection->focus;
    return GetCell(focus.row, focus.col);
}

// After cells moved, the focus address may name another cell object than the one that carries
// GVS_FOCUSED: the bit follows the address. `pOldFocused` is null when that cell was deleted.
void CGridCtrl::KeepFocusBitInStep(CGridCell* pOldFocused)
{
    CGridCell* now = FocusedCellObject();
    if (pOldFocused && pOldFocused != now) pOldFocused->SetState(pOldFocused->GetState() & ~GVS_FOCUSED);
    if (now) now->SetState(now->GetState() | GVS_FOCUSED);
}

void CGridCtrl::InsertEmptyRowAt(int nRow)
{
    m_RowData.insert(m_RowData.begin() + nRow, std::vector<CGridCell*>(Index(m_nCols), nullptr));
    m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0U);
    GeometryLinesInserted(TRUE, nRow, 1);
    ++m_nRows;
    auto& cells = m_RowData[Index(nRow)];
    for (int col = 0; col < m_nCols; ++col) cells[Index(col)] = CreateCell(nRow, col);
    if (nRow + 1 < m_nRows) NoteCellsMoved(nRow - 1, nRow + 2, 0, m_nCols);
}

// New header rows and columns take the size of their heading in the bold grid font; a grid
// without a window has nothing to measure with and gives (0, 0).
CSize CGridCtrl::HeadingExtent(const char* heading)
{
    return GetTextExtent(heading, TRUE);
}

// Steps shared by both row insertions once the row exists: the heading, the height, the focus.
int CGridCtrl::FinishRowInsertion(const char* heading, int nRow, long nHeight, CGridCell* pOldFocused)
{
    const CString title(heading ? heading : "");
    if (!title.IsEmpty()) {
        AddHistory(nRow, 0, GetItemText(nRow, 0), HISTORY_TEXT, 0, 0);
        SetItemTextOnly(nRow, 0, title);
        if (CGridCell* cell = GetCell(nRow, 0)) cell->SetDisplayTextToText();
    }
    const int height = nHeight != 0 ? static_cast<int>(nHeight) : static_cast<int>(HeadingExtent(title).cy);
    m_arRowHeights[Index(nRow)] = static_cast<UINT>(std::max(height, 0));
    InvalidateGeometry(nRow, -1);
    CCellID& focus = m_pSelection->focus;
    if (focus.row >= 0 && nRow < focus.row) ++focus.row;
    KeepFocusBitInStep(pOldFocused);
    RecalcScrollBars();
    return nRow;
}

int CGridCtrl::InsertRow(const char* heading, int nRow, int nOnlyCol, long nHeight)
{
    if (nRow >= 0 && nRow >= m_nRows) return -1;
    ClearSelectionKeepFocus();
    if (m_nCols == 0) SetColumnCount(1, TRUE);
    CGridCell* oldFocused = FocusedCellObject();
    if (nRow < 0) nRow = m_nRows;
    InsertEmptyRowAt(nRow);

    // Insert this only: every other data column gets its old texts back, so only column
    // nOnlyCol shows the new empty cell with its lower cells pushed down.
    if (nOnlyCol != -1) {
        for (int col = m_nFixedCols; col < m_nCols; ++col) {
            if (col == nOnlyCol) continue;
            for (int row = nRow; row < m_nRows; ++row) {
                const CString below = row + 1 < m_nRows ? GetItemText(row + 1, col) : CString();
                SetItemText(row, col, below);
            }
        }
    }
    return FinishRowInsertion(heading, nRow, nHeight, oldFocused);
}

int CGridCtrl::InsertDirectRow(const char* heading, int nRow, long nHeight)
{
    if (nRow < 0 || nRow > m_nRows) return -1;
    ClearSelectionKeepFocus();
    if (m_nCols == 0) SetColumnCount(1, TRUE);
    CGridCell* oldFocused = FocusedCellObject();
    InsertEmptyRowAt(nRow);
    for (int row = nRow; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) SetItemText(row, col, " ");
    return FinishRowInsertion(heading, nRow, nHeight, oldFocused);
}

int CGridCtrl::InsertColumn(const char* heading, UINT nFormat, int nCol, int nOnlyRow)
{
    if (nCol >= 0 && nCol >= m_nCols) return -1;
    if (nCol >= 0 && nOnlyRow != -1 && (nOnlyRow < 0 || nOnlyRow >= m_nRows)) return -1;
    ClearSelectionKeepFocus();
    if (m_nRows == 0) SetRowCount(1, TRUE);
    CGridCell* oldFocused = FocusedCellObject();
    CCellID& focus = m_pSelection->focus;
    const bool singleRow = nCol >= 0 && nOnlyRow != -1;

    if (nCol < 0) {
        const int oldCols = m_nCols;
        m_arColWidths.push_back(0U);
        GeometryLinesInserted(FALSE, m_nCols, 1);
        for (int row = 0; row < m_nRows; ++row) m_RowData[Index(row)].push_back(CreateCell(row, oldCols));
        nCol = oldCols;
        ++m_nCols;
    } else if (singleRow) {
        // One row's cells move right; the last cell of the row makes room unless it holds a
        // number, in which case the grid first grows by a column.
        if (std::atof(GetItemText(nOnlyRow, m_nCols - 1)) != 0.0) SetColumnCount(m_nCols + 1, TRUE);
        oldFocused = FocusedCellObject();
        const int last = m_nCols - 1;
        UnlinkCellsBeforeRemoval(nOnlyRow, nOnlyRow + 1, last, last + 1);
        CGridCell* lastCell = GetCell(nOnlyRow, last);
        if (lastCell == oldFocused) {
            oldFocused = nullptr;
            focus = CCellID(-1, -1);
        }
        DeleteCellAt(nOnlyRow, last);
        auto& cells = m_RowData[Index(nOnlyRow)];
        cells.pop_back();
        cells.insert(cells.begin() + nCol, nullptr);
        cells[Index(nCol)] = CreateCell(nOnlyRow, nCol);
        NoteCellsMoved(nOnlyRow - 1, nOnlyRow + 2, nCol - 1, m_nCols);
        if (focus.row == nOnlyRow && focus.col >= nCol) ++focus.col;
    } else {
        m_arColWidths.insert(m_arColWidths.begin() + nCol, 0U);
        GeometryLinesInserted(FALSE, nCol, 1);
        for (auto& cells : m_RowData) cells.insert(cells.begin() + nCol, nullptr);
        ++m_nCols;
        for (int row = 0; row < m_nRows; ++row) m_RowData[Index(row)][Index(nCol)] = CreateCell(row, nCol);
        NoteCellsMoved(0, m_nRows, nCol - 1, nCol + 2);
    }

    const CString title(heading ? heading : "");
    if (!title.IsEmpty()) {
        AddHistory(0, nCol, GetItemText(0, nCol), HISTORY_TEXT, 0, 0);
        SetItemTextOnly(0, nCol, title);
        if (CGridCell* cell = GetCell(0, nCol)) cell->SetDisplayTextToText();
    }
    if (singleRow) {
        SetItemFormat(nOnlyRow, nCol, nFormat);
    } else {
        for (int row = 0; row < m_nRows; ++row) SetItemFormat(row, nCol, nFormat);
    }
    m_arColWidths[Index(nCol)] = static_cast<UINT>(std::max(static_cast<int>(HeadingExtent(title).cx), 0));
    InvalidateGeometry(-1, nCol);
    // A whole column moves every focus right of it; a single row moves only that row's cells.
    if (!singleRow && focus.col >= 0 && nCol < focus.col) ++focus.col;
    KeepFocusBitInStep(oldFocused);
    RecalcScrollBars();
    return nCol;
}

BOOL CGridCtrl::DeleteRow(int nRow, int nOnlyCol)
{
    if (nRow < 0 || nRow >= m_nRows) return FALSE;
    ClearSelectionKeepFocus();
    if (nOnlyCol != -1) {
        // Delete this only: the cell's text goes and the texts below it in its column move
        // up by one, the counterpart of inserting one cell into a column.
        if (nOnlyCol >= 0 && nOnlyCol < m_nCols && nRow >= m_nFixedRows) {
            for (int row = nRow; row < m_nRows - 1; ++row) SetItemText(row, nOnlyCol, GetItemText(row + 1, nOnlyCol));
            SetItemText(m_nRows - 1, nOnlyCol, "");
        }
        RecalcScrollBars();
        return TRUE;
    }
    RemoveRows(nRow, nRow + 1);
    RecalcScrollBars();
    return TRUE;
}

void CGridCtrl::RemoveRows(int nFirst, int nEnd)
{
    CGridCell* oldFocused = FocusedCellObject();
    CCellID& focus = m_pSelection->focus;
    UnlinkCellsBeforeRemoval(nFirst, nEnd, 0, m_nCols);
    for (int row = nEnd - 1; row >= nFirst; --row)
        for (int col = 0; col < m_nCols; ++col) DeleteCellAt(row, col);
    m_RowData.erase(m_RowData.begin() + nFirst, m_RowData.begin() + nEnd);
    m_arRowHeights.erase(m_arRowHeights.begin() + nFirst, m_arRowHeights.begin() + nEnd);
    GeometryLinesErased(TRUE, nFirst, nEnd);
    const int removed = nEnd - nFirst;
    m_nRows -= removed;
    m_nFixedRows -= std::clamp(m_nFixedRows - nFirst, 0, removed);
    if (focus.row >= nFirst && focus.row < nEnd) {
        focus = CCellID(-1, -1);
        oldFocused = nullptr;
    } else if (focus.row >= nEnd) {
        focus.row -= removed;
    }
    KeepFocusBitInStep(oldFocused);
}

void CGridCtrl::RemoveColumns(int nFirst, int nEnd)
{
    CGridCell* oldFocused = FocusedCellObject();
    CCellID& focus = m_pSelection->focus;
    UnlinkCellsBeforeRemoval(0, m_nRows, nFirst, nEnd);
    for (int row = 0; row < m_nRows; ++row)
        for (int col = nEnd - 1; col >= nFirst; --col) DeleteCellAt(row, col);
    for (auto& cells : m_RowData) cells.erase(cells.begin() + nFirst, cells.begin() + nEnd);
    m_arColWidths.erase(m_arColWidths.begin() + nFirst, m_arColWidths.begin() + nEnd);
    GeometryLinesErased(FALSE, nFirst, nEnd);
    const int removed = nEnd - nFirst;
    m_nCols -= removed;
    m_nFixedCols -= std::clamp(m_nFixedCols - nFirst, 0, removed);
    if (focus.col >= nFirst && focus.col < nEnd) {
        focus = CCellID(-1, -1);
        oldFocused = nullptr;
    } else if (focus.col >= nEnd) {
        focus.col -= removed;
    }
    KeepFocusBitInStep(oldFocused);
}

BOOL CGridCtrl::DeleteColumn(int nCol, int nOnlyRow)
{
    if (nCol < 0 || nCol >= m_nCols) return FALSE;
    if (nOnlyRow == -1) {
        ClearSelectionKeepFocus();
        RemoveColumns(nCol, nCol + 1);
        RecalcScrollBars();
        return TRUE;
    }
    if (nOnlyRow < 0 || nOnlyRow >= m_nRows) return FALSE;
    ClearSelectionKeepFocus();
    // One cell goes; the later cells of its row move back by one and a new cell ends the row.
    CGridCell* oldFocused = FocusedCellObject();
    CCellID& focus = m_pSelection->focus;
    UnlinkCellsBeforeRemoval(nOnlyRow, nOnlyRow + 1, nCol, nCol + 1);
    if (GetCell(nOnlyRow, nCol) == oldFocused) {
        oldFocused = nullptr;
        focus = CCellID(-1, -1);
    }
    DeleteCellAt(nOnlyRow, nCol);
    auto& cells = m_RowData[Index(nOnlyRow)];
    cells.erase(cells.begin() + nCol);
    cells.push_back(nullptr);
    const int last = m_nCols - 1;
    cells[Index(last)] = CreateCell(nOnlyRow, last);
    NoteCellsMoved(nOnlyRow - 1, nOnlyRow + 2, nCol - 1, m_nCols);
    if (focus.row == nOnlyRow && focus.col > nCol) --focus.col;
    KeepFocusBitInStep(oldFocused);
    if (m_bCheckEmptyCol) CheckEmptyColumnEdge(nOnlyRow);
    RecalcScrollBars();
    return TRUE;
}

void CGridCtrl::CheckEmptyColumnEdge(int nExceptRow)
{
    if (m_nCols == 0) return;
    const int last = m_nCols - 1;
    for (int row = m_nFixedRows; row < m_nRows; ++row)
        if (row != nExceptRow && !GetItemText(row, last).IsEmpty()) return;
    SetColumnCount(m_nCols - 1, TRUE);
}

// The same as deleting each non-fixed row from the last one up, in one pass.
BOOL CGridCtrl::DeleteNonFixedRows()
{
    ClearSelectionKeepFocus();
    if (m_nRows > m_nFixedRows) RemoveRows(m_nFixedRows, m_nRows);
    RecalcScrollBars();
    return TRUE;
}

void CGridCtrl::DeleteUnusedColumn()
{
    long last = 0;
    for (int row = 1; row < m_nRows; ++row) last = std::max(last, GetValidCol(row, FALSE));
    SetColumnCount(static_cast<int>(last) + 1, TRUE);
    long first = last;
    for (int row = 1; row < m_nRows; ++row) first = std::min(first, GetValidCol(row, TRUE));
    if (first > 1 && m_nCols > 1) {
        ClearSelectionKeepFocus();
        RemoveColumns(1, std::min(static_cast<int>(first), m_nCols));
        RecalcScrollBars();
    }
}

// Swapping moves the cell objects; the selection follows their bits.
void CGridCtrl::ResyncSelectedKey(int nRow, int nCol)
{
    auto& selected = m_pSelection->selected;
    const CGridCell* cell = GetCell(nRow, nCol);
    if (cell && (cell->GetState() & GVS_SELECTED)) selected.Add(nRow, nCol);
    else selected.Remove(nRow, nCol);
}

void CGridCtrl::ChangeRow(int row1, int row2, int bMoveFocus)
{
    if (row1 < 0 || row1 >= m_nRows || row2 < 0 || row2 >= m_nRows) return;
    CGridCell* oldFocused = FocusedCellObject();
    if (row1 != row2) {
        auto& a = m_RowData[Index(row1)];
        auto& b = m_RowData[Index(row2)];
        for (int col = m_nFixedCols; col < m_nCols; ++col) {
            std::swap(a[Index(col)], b[Index(col)]);
            ResyncSelectedKey(row1, col);
            ResyncSelectedKey(row2, col);
        }
        NoteCellsMoved(row1 - 1, row1 + 2, m_nFixedCols - 1, m_nCols);
        NoteCellsMoved(row2 - 1, row2 + 2, m_nFixedCols - 1, m_nCols);
    }
    if (bMoveFocus && m_pSelection->focus.row >= 0) m_pSelection->focus.row = row2;
    KeepFocusBitInStep(oldFocused);
    if (CanRedraw()) RepaintWindow();
}

void CGridCtrl::ChangeCol(int col1, int col2, int bMoveFocus)
{
    if (col1 < 0 || col1 >= m_nCols || col2 < 0 || col2 >= m_nCols) return;
    CGridCell* oldFocused = FocusedCellObject();
    if (col1 != col2) {
        for (int row = m_nFixedRows; row < m_nRows; ++row) {
            auto& cells = m_RowData[Index(row)];
            std::swap(cells[Index(col1)], cells[Index(col2)]);
            ResyncSelectedKey(row, col1);
            ResyncSelectedKey(row, col2);
        }
        NoteCellsMoved(m_nFixedRows - 1, m_nRows, col1 - 1, col1 + 2);
        NoteCellsMoved(m_nFixedRows - 1, m_nRows, col2 - 1, col2 + 2);
    }
    if (bMoveFocus && m_pSelection->focus.col >= 0) m_pSelection->focus.col = col2;
    KeepFocusBitInStep(oldFocused);
    if (CanRedraw()) RepaintWindow();
}
