// The context-menu commands that insert and delete rows and columns at the focus cell. Each
// structural change is one undo group: the structural record opens it and the last record the
// operation wrote closes it.
#include <ardeno/gridctrl.h>

#include "editing/history_state.h"
#include "model/selection_state.h"

void CGridCtrl::NoteFixedCounts(CHistory* structural, int withLine, int withoutLine)
{
    if (!structural) return;
    structural->m_nFixedWithLine = withLine;
    structural->m_nFixedWithoutLine = withoutLine;
}

void CGridCtrl::OnInsertRow()
{
    const CCellID at = m_pSelection->focus;
    NotifyParent(at.row, at.col, static_cast<int>(GVN_ROWINSERTING));
    // Without a focus cell the row is appended; undo must know where it went.
    const int where = at.row >= 0 ? at.row : m_nRows;
    SetHistoryStart();
    const int fixedBefore = m_nFixedRows;
    AddHistory(where, at.col, "", HISTORY_ROW_INSERTED, 0, 0);
    CHistory* structural = m_pHistory->lastAdded;
    const int height = GetRowHeight(at.row);
    InsertRow(m_strInsertRowTitle, at.row, m_bInsertThisOnly ? at.col : -1, 0);
    NoteFixedCounts(structural, m_nFixedRows, fixedBefore);
    SetHistoryEnd();
    if (at.row >= 0) SetRowHeight(at.row, height);
    SetFocusCell(at.row, at.col);
    RefreshAfterResize();
    NotifyParent(at.row, at.col, static_cast<int>(GVN_ROWINSERTED));
}

void CGridCtrl::OnInsertCol()
{
    const CCellID at = m_pSelection->focus;
    NotifyParent(at.row, at.col, static_cast<int>(GVN_COLUMNINSERTING));
    const int where = at.col >= 0 ? at.col : m_nCols;
    SetHistoryStart();
    const int fixedBefore = m_nFixedCols;
    AddHistory(at.row, where, "", HISTORY_COL_INSERTED, 0, 0);
    CHistory* structural = m_pHistory->lastAdded;
    const int width = GetColumnWidth(at.col);
    InsertColumn(m_strInsertColTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE, at.col, m_bInsertThisOnly ? at.row : -1);
    NoteFixedCounts(structural, m_nFixedCols, fixedBefore);
    SetHistoryEnd();
    if (at.col >= 0) SetColumnWidth(at.col, width);
    SetFocusCell(at.row, at.col);
    RefreshAfterResize();
    NotifyParent(at.row, at.col, static_cast<int>(GVN_COLUMNINSERTED));
}

void CGridCtrl::DeleteRowWithHistory(int nRow, const CCellID& focus)
{
    if (nRow < 0 || nRow >= m_nRows) return;
    NotifyParent(nRow, focus.col, static_cast<int>(GVN_ROWDELETING));
    for (int col = 0; col < m_nCols; ++col) AddHistory(nRow, col, GetItemText(nRow, col), HISTORY_TEXT, 0, 0);
    SetHistoryStart();
    const int fixedBefore = m_nFixedRows;
    AddHistory(nRow, focus.col, "", HISTORY_ROW_DELETED, GetColumnWidth(focus.col), GetRowHeight(focus.row));
    CHistory* structural = m_pHistory->lastAdded;
    DeleteRow(nRow, m_bDeleteThisOnly ? focus.col : -1);
    NoteFixedCounts(structural, fixedBefore, m_nFixedRows);
    SetHistoryEnd();
    NotifyParent(nRow, focus.col, static_cast<int>(GVN_ROWDELETED));
}

void CGridCtrl::DeleteColumnWithHistory(int nCol, const CCellID& focus)
{
    if (nCol < 0 || nCol >= m_nCols) return;
    NotifyParent(focus.row, nCol, static_cast<int>(GVN_COLUMNDELETING));
    for (int row = 0; row < m_nRows; ++row) AddHistory(row, nCol, GetItemText(row, nCol), HISTORY_TEXT, 0, 0);
    SetHistoryStart();
    const int fixedBefore = m_nFixedCols;
    AddHistory(focus.row, nCol, "", HISTORY_COL_DELETED, GetColumnWidth(nCol), GetRowHeight(focus.row));
    CHistory* structural = m_pHistory->lastAdded;
    DeleteColumn(nCol, m_bDeleteThisOnly ? focus.row : -1);
    NoteFixedCounts(structural, fixedBefore, m_nFixedCols);
    SetHistoryEnd();
    NotifyParent(focus.row, nCol, static_cast<int>(GVN_COLUMNDELETED));
}

// With a selection, rows are taken from the last selected one up; a row goes when its cell in
// the focus column is still selected (deleting clears the selection, so without multi delete
// only one row goes) or when multi delete is on.
void CGridCtrl::OnDeleteRow()
{
    const CCellID at = m_pSelection->focus;
    const CCellRange range = GetSelectedCellRange();
    const bool hasRows = range.GetMaxRow() >= 0 && range.GetMinRow() <= range.GetMaxRow();
    if (hasRows) {
        for (int row = range.GetMaxRow(); row >= range.GetMinRow(); --row) {
            if ((GetItemState(row, at.col) & GVS_SELECTED) || m_bMultiDelete) DeleteRowWithHistory(row, at);
        }
    } else {
        DeleteRowWithHistory(at.row, at);
    }
    if ((!hasRows || range.GetMinRow() == range.GetMaxRow()) && IsValid(at)) SetFocusCell(at.row, at.col);
    RefreshAfterResize();
}

void CGridCtrl::OnDeleteCol()
{
    const CCellID at = m_pSelection->focus;
    const CCellRange range = GetSelectedCellRange();
    const bool hasCols = range.GetMaxCol() >= 0 && range.GetMinCol() <= range.GetMaxCol();
    if (hasCols) {
        for (int col = range.GetMaxCol(); col >= range.GetMinCol(); --col) {
            if ((GetItemState(at.row, col) & GVS_SELECTED) || m_bMultiDelete) DeleteColumnWithHistory(col, at);
        }
    } else {
        DeleteColumnWithHistory(at.col, at);
    }
    if ((!hasCols || range.GetMinCol() == range.GetMaxCol()) && IsValid(at)) SetFocusCell(at.row, at.col);
    RefreshAfterResize();
}
