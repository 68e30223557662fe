// Sorting rows by the texts or the application data of one column, and the header click that
// sorts in list mode.
//
// The keys of the rows are read once, sorted as an order of keys, and the rows (cells and
// heights together) move into that order at the end: the row order is the one the row-by-row
// quicksort gives, without moving every row at every exchange.
#include <ardeno/gridctrl.h>

#include "editing/editing_state.h"
#include "editing/row_sort.h"

#include <cstring>
#include <numeric>
#include <vector>

// The focus and the selection stay on their addresses, as after any move of cells.
void CGridCtrl::MoveRowsToOrder(int nLow, const std::vector<int>& order)
{
    CGridCell* oldFocused = FocusedCellObject();
    const size_t count = order.size();
    std::vector<std::vector<CGridCell*>> rows(count);
    std::vector<UINT> heights(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t from = static_cast<size_t>(nLow + order[i]);
        rows[i] = std::move(m_RowData[from]);
        heights[i] = m_arRowHeights[from];
    }
    for (size_t i = 0; i < count; ++i) {
        m_RowData[static_cast<size_t>(nLow) + i] = std::move(rows[i]);
        m_arRowHeights[static_cast<size_t>(nLow) + i] = heights[i];
    }
    InvalidateGeometry();
    NoteCellsMoved(nLow, nLow + static_cast<int>(count), 0, m_nCols);
    KeepFocusBitInStep(oldFocused);
    if (GetSelectedCount() > 0 && m_nCols > 0)
        ResyncSelectionFromBits(CCellRange(nLow, 0, nLow + static_cast<int>(count) - 1, m_nCols - 1));
}

namespace {

// The rows low..high of a grid with `rows` rows, high -1 meaning the last row; false when they
// do not lie inside the grid or hold fewer than two rows.
bool ResolveSortRange(int rows, int low, int& high)
{
    if (high == -1) high = rows - 1;
    return low >= 0 && high < rows && high > low;
}

} // namespace

BOOL CGridCtrl::SortTextItems(int nCol, int bAscending)
{
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortTextItems(nCol, bAscending, m_nFixedRows, -1);
}

BOOL CGridCtrl::SortTextItems(int nCol, int bAscending, int low, int high)
{
    if (nCol < 0 || nCol >= m_nCols) return FALSE;
    if (!ResolveSortRange(m_nRows, low, high)) return FALSE;
    const int count = high - low + 1;
    std::vector<CString> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int row = low; row <= high; ++row) keys.push_back(GetItemText(row, nCol));
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    ardeno::detail::SortKeyOrder(order, 0, count - 1, bAscending != 0, [&keys](int a, int b) {
        return std::strcmp(keys[static_cast<size_t>(a)].GetString(), keys[static_cast<size_t>(b)].GetString());
    });
    MoveRowsToOrder(low, order);
    return TRUE;
}

BOOL CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, int bAscending, LPARAM sortData)
{
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortItems(pfnCompare, nCol, bAscending, sortData, m_nFixedRows, -1);
}

BOOL CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, int bAscending, LPARAM sortData, int low, int high)
{
    if (!pfnCompare || nCol < 0 || nCol >= m_nCols) return FALSE;
    if (!ResolveSortRange(m_nRows, low, high)) return FALSE;
    const int count = high - low + 1;
    std::vector<LPARAM> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int row = low; row <= high; ++row) {
        const CGridCell* cell = GetCell(row, nCol);
        keys.push_back(cell ? static_cast<LPARAM>(cell->GetLParam()) : 0);
    }
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    ardeno::detail::SortKeyOrder(order, 0, count - 1, bAscending != 0, [&](int a, int b) {
        return pfnCompare(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)], sortData);
    });
    MoveRowsToOrder(low, order);
    return TRUE;
}

void CGridCtrl::OnFixedRowClick(CCellID& cell)
{
    if (!IsValid(cell)) return;
    if (!m_bListMode) {
        SetMouseMode(cell.col >= m_nFixedCols ? 2 : 1);
        OnSelecting(cell);
        return;
    }
    if (!m_bSortOnClick) return;
    auto& state = *m_pEditing;
    if (cell.col != state.sortColumn) {
        state.sortAscending = true;
        state.sortColumn = cell.col;
    } else {
        state.sortAscending = !state.sortAscending;
    }
    // The wait cursor shows while the rows move; only a grid with a window has a cursor.
    HCURSOR previous = nullptr;
    if (GetSafeHwnd()) previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    SortTextItems(state.sortColumn, state.sortAscending ? TRUE : FALSE);
    if (GetSafeHwnd()) ::SetCursor(previous);
    RepaintWindow();
}

int CGridCtrl::GetSortColumn() const
{
    return m_pEditing->sortColumn;
}

BOOL CGridCtrl::GetSortAscending() const
{
    return m_pEditing->sortAscending ? TRUE : FALSE;
}
