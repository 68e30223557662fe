// Undo and redo: replaying the records of the history.
//
// A text record swaps its text with the cell's; a structural record does its change and turns
// into the opposite kind, so the same replay serves both directions.
//
// How the delete commands come back:
// - The row and column delete commands write one text record per cell of the line, then the
//   deletion record as a group of its own. The first undo of that deletion takes the line's
//   text records into its group, so one undo re-inserts the line with every cell's text (the
//   last cell's included) and one redo deletes it again.
// - In delete-this-only mode the line stays: the row command moves one column's texts up (its
//   text records follow the deletion record in the group), the column command removes one cell
//   from one row. The replay of such a deletion record inserts nothing for a row and moves that
//   one row's cells for a column, so undo gives back exactly what the command changed.
// - A text record whose cell no longer exists swaps nothing and ends the step; the position
//   moves past it in either direction, so later undos and redos go on with the next records.
#include <ardeno/gridctrl.h>

#include "editing/history_state.h"

namespace {

bool IsStructural(UINT kind)
{
    return kind == HISTORY_ROW_INSERTED || kind == HISTORY_COL_INSERTED || kind == HISTORY_ROW_DELETED ||
           kind == HISTORY_COL_DELETED;
}

// Marks the history as replaying for as long as it lives.
class ReplayScope {
public:
    explicit ReplayScope(ardeno::detail::HistoryState& h) : h_(h), previous_(h.replaying) { h_.replaying = true; }
    ~ReplayScope() { h_.replaying = previous_; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    ardeno::detail::HistoryState& h_;
    bool previous_;
};

// Moves the group start of a deletion record at `index` to the first of the text records that
// its delete command wrote for the line just before it (columns, or rows, n-1 down to 0).
void AdoptLineTextRecords(std::vector<std::unique_ptr<CHistory>>& records, int index)
{
    CHistory& deletion = *records[static_cast<size_t>(index)];
    const bool row = deletion.m_nKind == HISTORY_ROW_DELETED;
    int expected = -1;
    for (int i = index - 1; i >= 0; --i) {
        const CHistory& r = *records[static_cast<size_t>(i)];
        if (r.m_nKind != HISTORY_TEXT || r.m_bGroupStart || r.m_bGroupEnd) return;
        if ((row ? r.m_nRow : r.m_nCol) != (row ? deletion.m_nRow : deletion.m_nCol)) return;
        const int position = row ? r.m_nCol : r.m_nRow;
        if (expected != -1 && position != expected) return;
        if (position == 0) {
            deletion.m_bGroupStart = FALSE;
            records[static_cast<size_t>(i)]->m_bGroupStart = TRUE;
            return;
        }
        expected = position - 1;
    }
}

} // namespace

// Replays one record. Returns false when a text record's cell no longer exists.
bool CGridCtrl::ReplayHistoryRecord(CHistory& record)
{
    const int row = record.m_nRow;
    const int col = record.m_nCol;
    switch (record.m_nKind) {
    case HISTORY_TEXT: {
        CGridCell* cell = GetCell(row, col);
        if (!cell) return false;
        SetFocusCell(row, col);
        cell->SwapText(record.m_strText);
        cell->SetDisplayTextToText();
        ResetSelectedRange();
        SetFocusCell(row, col);
        return true;
    }
    case HISTORY_ROW_INSERTED:
        // A this-only row deletion moved texts within one column; those moves are text
        // records of its group, so its deletion record changes nothing itself.
        if (!record.m_bThisOnly) {
            record.m_nHeight = GetRowHeight(row);
            DeleteRow(row);
            RestoreFixedCount(true, record.m_nFixedWithoutLine);
        }
        SetFocusCell(row, col);
        record.m_nKind = HISTORY_ROW_DELETED;
        return true;
    case HISTORY_COL_INSERTED:
        if (record.m_bThisOnly) {
            DeleteColumn(col, row);
        } else {
            record.m_nWidth = GetColumnWidth(col);
            DeleteColumn(col);
            RestoreFixedCount(false, record.m_nFixedWithoutLine);
        }
        SetFocusCell(row, col);
        record.m_nKind = HISTORY_COL_DELETED;
        return true;
    case HISTORY_ROW_DELETED:
        ResetSelectedRange();
        if (!record.m_bThisOnly && row >= 0) {
            // Only the row decides: a row inside the grid is inserted, never the grid cut down
            // to it (which a column outside the grid would otherwise cause).
            if (row < m_nRows) {
                SetFocusCell(row, col);
                InsertRow("", row);
            } else {
                SetRowCount(row + 1, TRUE);
                SetFocusCell(row + 1, col);
            }
            if (record.m_nHeight >= 0) SetRowHeight(row, record.m_nHeight);
            RestoreFixedCount(true, record.m_nFixedWithLine);
        }
        record.m_nKind = HISTORY_ROW_INSERTED;
        return true;
    case HISTORY_COL_DELETED:
        ResetSelectedRange();
        if (record.m_bThisOnly) {
            InsertCellIntoRowReplay(row, col);
        } else if (col >= 0) {
            if (col < m_nCols) {
                SetFocusCell(row, col);
                InsertColumn("", 0x25, col);
            } else {
                SetColumnCount(col + 1, TRUE);
                SetFocusCell(row, col + 1);
            }
            if (record.m_nWidth >= 0) SetColumnWidth(col, record.m_nWidth);
            RestoreFixedCount(false, record.m_nFixedWithLine);
        }
        record.m_nKind = HISTORY_COL_INSERTED;
        return true;
    case HISTORY_ROW_COUNT: {
        const int before = m_nRows;
        if (row >= 0) SetRowCount(row, TRUE);
        record.m_nRow = before;
        return true;
    }
    case HISTORY_COL_COUNT: {
        const int before = m_nCols;
        if (col >= 0) SetColumnCount(col, TRUE);
        record.m_nCol = before;
        return true;
    }
    default:
        return true;
    }
}

// Gives back the cell a this-only column deletion took from row `row`: the row's cells from
// `col` on move one to the right into a new empty cell. When the row's last cell holds text the
// grid first grows by one column, so that no text falls off the end.
void CGridCtrl::InsertCellIntoRowReplay(int row, int col)
{
    if (!IsValid(row, col)) return;
    if (!GetItemText(row, m_nCols - 1).IsEmpty()) SetColumnCount(m_nCols + 1, TRUE);
    InsertColumn("", 0x25, col, row);
}

void CGridCtrl::RestoreFixedCount(bool rows, int count)
{
    if (count < 0) return;
    if (rows && count != m_nFixedRows && count <= m_nRows) SetFixedRowCount(count);
    if (!rows && count != m_nFixedCols && count <= m_nCols) SetFixedColumnCount(count);
}

void CGridCtrl::FinishStructuralReplay(const CHistory& last)
{
    ResetSelectedRange();
    m_bAllowDraw = TRUE;
    RepaintWindow();
    RecalcScrollBars();
    // Redoing the deletion of the last line leaves its recorded cell outside the grid: the focus
    // goes, as it went when the line was first deleted.
    if (IsValid(last.m_nRow, last.m_nCol)) SetFocusCell(last.m_nRow, last.m_nCol);
    else SetFocusCell(-1, -1);
}

void CGridCtrl::OnUnDo()
{
    auto& h = *m_pHistory;
    if (h.position < 0) return;
    const ReplayScope scope(h);
    const CHistory* lastStructural = nullptr;
    bool first = true;
    while (h.position >= 0) {
        const int index = h.position;
        CHistory& record = *h.records[static_cast<size_t>(index)];
        if ((record.m_nKind == HISTORY_ROW_DELETED || record.m_nKind == HISTORY_COL_DELETED) && record.m_bGroupStart)
            AdoptLineTextRecords(h.records, index);
        const bool structural = IsStructural(record.m_nKind);
        if (!ReplayHistoryRecord(record)) {
            --h.position;
            break;
        }
        if (structural) lastStructural = &record;
        --h.position;
        if (first && !record.m_bGroupEnd) break;
        first = false;
        if (record.m_bGroupStart) break;
    }
    if (lastStructural) FinishStructuralReplay(*lastStructural);
}

void CGridCtrl::OnReDo()
{
    auto& h = *m_pHistory;
    const int count = static_cast<int>(h.records.size());
    if (h.position >= count - 1) return;
    const ReplayScope scope(h);
    const CHistory* lastStructural = nullptr;
    bool first = true;
    while (h.position + 1 < count) {
        CHistory& record = *h.records[static_cast<size_t>(h.position + 1)];
        const bool structural = IsStructural(record.m_nKind);
        if (!ReplayHistoryRecord(record)) {
            ++h.position;
            break;
        }
        if (structural) lastStructural = &record;
        ++h.position;
        if (first && !record.m_bGroupStart) break;
        first = false;
        if (record.m_bGroupEnd) break;
    }
    if (lastStructural) FinishStructuralReplay(*lastStructural);
}

void CGridCtrl::OnAllUndo()
{
    while (m_pHistory->position >= 0) OnUnDo();
}
