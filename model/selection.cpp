// Focus cell and selected cells, kept in step with the cells' state bits.
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"

#include <vector>

CCellID CGridCtrl::GetFocusCell() const
{
    return m_pSelection->focus;
}

int CGridCtrl::GetSelectedCount() const
{
    return static_cast<int>(m_pSelection->selected.size());
}

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol, int bNotify)
{
    CCellID cell(nRow, nCol);
    if (cell == m_pSelection->focus) return cell;
    if (IsValid(cell)) cell = GetCellMergeHead(cell);
    const CCellID prev = m_pSelection->focus;
    m_pSelection->focus = cell;
    if (IsValid(prev)) {
        NotifyParent(prev.row, prev.col, -100);
        SetItemState(prev.row, prev.col, GetItemState(prev.row, prev.col) & ~GVS_FOCUSED);
        RedrawCellIfVisible(prev.row, prev.col);
    }
    if (!IsValid(cell)) return prev;
    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVS_FOCUSED);
    RedrawCellIfVisible(cell.row, cell.col);
    if (bNotify) {
        if (cell.col != prev.col) NotifyParent(cell.row, cell.col, 1128);
        if (cell.row != prev.row) NotifyParent(cell.row, cell.col, 1129);
    }
    NotifyParent(cell.row, cell.col, -101);
    return prev;
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, int, int)
{
    if (!m_bEnableSelection) return;
    std::vector<CCellID> previous;
    previous.reserve(m_pSelection->selected.size());
    for (const auto& entry : m_pSelection->selected) previous.push_back(entry.second);
    for (const CCellID& cell : previous) SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVS_SELECTED);
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);
    if (!range.IsValid()) return;
    for (int row = nMinRow; row <= nMaxRow; ++row)
        for (int col = nMinCol; col <= nMaxCol; ++col)
            if (IsValid(row, col)) SetItemState(row, col, GetItemState(row, col) | GVS_SELECTED);
}

void CGridCtrl::ResetSelectedRange()
{
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}
