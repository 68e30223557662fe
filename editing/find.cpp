// Finding a text in the cells, row by row from a start cell, without wrapping to the top.
#include <ardeno/gridctrl.h>

#include <algorithm>
#include <string_view>

BOOL CGridCtrl::FindString(CString text, long bFromFocus, int bIncludeFixed)
{
    const int firstCol = bIncludeFixed ? 0 : m_nFixedCols;
    CCellID at = bIncludeFixed ? CCellID(0, 0) : CCellID(m_nFixedRows, m_nFixedCols);
    if (bFromFocus) at = GetFocusCell();
    // A start outside the table (no focus cell) matches nothing and the search goes on in row 0.
    int row = at.row;
    int col = at.col;
    if (row < 0) {
        row = 0;
        col = firstCol;
    }
    const std::string_view wanted = text.View();
    for (; row < m_nRows; ++row, col = firstCol) {
        for (; col < m_nCols; ++col) {
            if (col < 0 || !GetCell(row, col)) continue;
            const CString cellText = GetItemText(row, col);
            if (cellText.View().find(wanted) == std::string_view::npos) continue;
            ResetSelectedRange();
            const int focusRow = std::max(row, m_nFixedRows);
            const int focusCol = std::max(col, m_nFixedCols);
            SetFocusCell(focusRow, focusCol, TRUE);
            EnsureVisible(focusRow, focusCol);
            return TRUE;
        }
    }
    return FALSE;
}
