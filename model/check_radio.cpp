// Check boxes, radio groups, progress bars and links: cells whose value is not their text.
#include <ardeno/gridctrl.h>

#include <algorithm>

using Extra = CGridCell::Extra;

void CGridCtrl::SetCheck(long nRow, long nCol, int bCheck, long nCheckedBitmapId, long nUncheckedBitmapId)
{
    CGridCell* cell = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    if (!cell) return;
    cell->SetExtra(&Extra::lParam, bCheck ? 1L : 0L);
    cell->SetExtra(&Extra::checkedBitmapId, nCheckedBitmapId);
    cell->SetExtra(&Extra::uncheckedBitmapId, nUncheckedBitmapId);
}

BOOL CGridCtrl::IsCheck(long nRow, long nCol)
{
    const CGridCell* cell = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    return cell && cell->GetLParam() != 0 ? TRUE : FALSE;
}

void CGridCtrl::SetRadioAndRange(int nRow, int nCol, int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return;
    cell->SetType(CT_RADIO);
    cell->MutableExtra().radioRange = CCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol);
}

void CGridCtrl::SetRadio(long nRow, long nCol)
{
    const CGridCell* chosen = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    if (!chosen) return;
    const CCellRange group = chosen->GetRadioRange();
    // The group's bounds come from the caller; only cells inside the grid are visited.
    const int firstRow = std::max(group.GetMinRow(), 0);
    const int lastRow = std::min(group.GetMaxRow(), m_nRows - 1);
    const int firstCol = std::max(group.GetMinCol(), 0);
    const int lastCol = std::min(group.GetMaxCol(), m_nCols - 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            GetCell(row, col)->SetExtra(&Extra::lParam, (row == nRow && col == nCol) ? 1L : 0L);
}

void CGridCtrl::SetProcess(long nRow, long nCol, int nProcessPercent, int nCompletePercent)
{
    CGridCell* cell = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    if (!cell) return;
    cell->SetType(CT_SCADULE);
    cell->SetExtra(&Extra::wParam, static_cast<UINT>(nProcessPercent));
    cell->SetExtra(&Extra::lParam, static_cast<long>(nCompletePercent));
}

BOOL CGridCtrl::SetCellHttpLink(int nRow, int nCol, CString link)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::hyperlink, link);
    return TRUE;
}

// A click on a check box in a fixed row sets the whole column below it, by the auto-check type:
// 0 and 2 toggle every editable cell, 1 and 3 set every cell to the opposite of the header;
// 0 and 1 notify the host of each change.
BOOL CGridCtrl::CheckAllFromFixedRow(int nRow, int nCol)
{
    const CGridCell* header = GetCell(nRow, nCol);
    if (!header || nRow >= m_nFixedRows || header->GetType() != CT_CHECKBOX || !m_bAutoCheckAllOnFixCheck) return FALSE;
    if ((header->GetState() & GVS_READONLY) && header->GetFixType() == 0) return FALSE;
    const int type = m_nTypeAutoCheckAllOnFixCheck;
    if (type < 0 || type > 3) return FALSE;
    const bool toggles = type == 0 || type == 2;
    const bool notifies = type == 0 || type == 1;
    const long target = header->GetLParam() == 0 ? 1 : 0;
    for (int row = m_nFixedRows; row < m_nRows; ++row) {
        CGridCell* cell = GetCell(row, nCol);
        long value = cell->GetLParam();
        if (toggles) {
            if (!IsCellEditable(row, nCol)) continue;
            value = value == 0 ? 1 : 0;
        } else {
            if (value == target) continue;
            value = target;
        }
        cell->SetExtra(&Extra::lParam, value);
        if (notifies) NotifyParent(row, nCol, static_cast<int>(GVN_CELLCHANGED));
        RedrawCellIfVisible(row, nCol);
    }
    return TRUE;
}
