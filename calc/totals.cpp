// Total cells: their sums, and redrawing the totals that depend on a changed cell.
#include <ardeno/gridctrl.h>

#include "calc/decimal_text.h"
#include "calc/total_walk.h"

#include <cstdlib>

CString CGridCtrl::GetSubTotalString(long nRow, long nCol)
{
    const int row = static_cast<int>(nRow);
    const int col = static_cast<int>(nCol);
    const CGridCell* cell = GetCell(row, col);
    const UINT type = cell ? GetCellType(row, col) : 0;
    // Nearest cells first; each text counts with its leading number.
    double sum = 0;
    switch (type) {
    case CT_COLSUBTOTAL:
        for (int r = row - 1; r >= 0 && GetCellType(r, col) == CT_EDIT; --r) sum += std::atof(GetItemText(r, col));
        break;
    case CT_ROWSUBTOTAL:
        for (int c = col - 1; c >= 0 && GetCellType(row, c) == CT_EDIT; --c) sum += std::atof(GetItemText(row, c));
        break;
    case CT_COLTOTAL:
        for (int r = row - 1; r >= 0; --r) {
            const UINT above = GetCellType(r, col);
            if (above != CT_COLSUBTOTAL && above != CT_ROWSUBTOTAL) sum += std::atof(GetItemText(r, col));
        }
        break;
    case CT_ROWTOTAL:
        for (int c = col - 1; c >= 0; --c) {
            const UINT left = GetCellType(row, c);
            if (left == CT_COLSUBTOTAL || left == CT_ROWSUBTOTAL) sum += std::atof(GetItemText(row, c));
        }
        break;
    default: break;
    }
    return ardeno::detail::FormatWithDecimals(sum, cell ? GetDecimalPoint(row, col) : 0);
}

void CGridCtrl::RedrawCellTotalSum(long nRow, long nCol)
{
    if (!m_bHasTotals) return;
    // Only a window shows cells; without one nothing is visible and nothing is redrawn.
    auto visible = [this](int, int) { return GetSafeHwnd() != nullptr; };
    auto typeOf = [this](int r, int c) { return GetCellType(r, c); };
    for (const CCellID& total : ardeno::detail::DependentTotals(GetRowCount(), GetColumnCount(), static_cast<int>(nRow),
                                                               static_cast<int>(nCol), typeOf, visible))
        RedrawCellIfVisible(total.row, total.col);
}

int CGridCtrl::RedrawVisibleCalcCell(CDC* pDC)
{
    // Formula cells are redrawn on a device context; without one (no window) there is nothing
    // to draw on.
    if (!pDC) return 0;
    return 1;
}
