// The undo record list and the modified flags.
#include <ardeno/gridctrl.h>

#include "editing/history_state.h"

void CGridCtrl::AddHistory(int nRow, int nCol, CString text, UINT kind, int width, int height)
{
    auto& h = *m_pHistory;
    if (h.replaying) return;
    auto record = std::make_unique<CHistory>(nRow, nCol, text, kind, width, height);
    // The setting is stored in the record, since m_bDeleteThisOnly may have changed by the time
    // the deletion is undone.
    if ((kind == HISTORY_ROW_DELETED || kind == HISTORY_COL_DELETED) && m_bDeleteThisOnly) record->m_bThisOnly = TRUE;
    // The pending start is used up by the first record, so the later ones of the same command do
    // not open a group.
    if (h.pendingGroupStart) {
        record->m_bGroupStart = TRUE;
        h.pendingGroupStart = false;
    }
    // The raw pointer survives growth of the vector, because only the unique_ptrs move and the
    // record stays where it is.
    h.lastAdded = record.get();
    // With five records and position 2 the list shrinks to 3, records 3 and 4 are destroyed, and
    // the new one gets index 3.
    h.records.resize(static_cast<size_t>(h.position + 1)); // drops the redo tail
    h.records.push_back(std::move(record));
    h.position = static_cast<int>(h.records.size()) - 1;
    ++h.addedCount;
}

void CGridCtrl::SetHistoryStart()
{
    m_pHistory->pendingGroupStart = true;
}

void CGridCtrl::SetHistoryEnd()
{
    if (!m_pHistory->records.empty()) m_pHistory->records.back()->m_bGroupEnd = TRUE;
}

// addedCount is left alone: an open CommandGroup compares it with its starting value, and a reset
// would mislead it.
void CGridCtrl::ClearHistory()
{
    auto& h = *m_pHistory;
    h.records.clear();
    h.position = -1;
    h.lastAdded = nullptr;
}

CString CGridCtrl::GetLastChangeData() const
{
    return m_pHistory->lastChangeData;
}

int CGridCtrl::GetHistoryCount() const
{
    return static_cast<int>(m_pHistory->records.size());
}

int CGridCtrl::GetHistoryPosition() const
{
    return m_pHistory->position;
}

// The list keeps ownership; the pointer is good until AddHistory drops the record from the redo
// tail or ClearHistory empties the list.
const CHistory* CGridCtrl::GetHistoryRecord(int index) const
{
    const auto& records = m_pHistory->records;
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    return records[static_cast<size_t>(index)].get();
}

// A row or column below 1 addresses the grid as a whole. Marking a cell also marks the grid, but
// unmarking one leaves the grid's flag set, even if it was the last marked cell.
void CGridCtrl::SetModified(int bModified, int nRow, int nCol)
{
    if (nRow >= 1 && nCol >= 1) {
        if (CGridCell* cell = GetCell(nRow, nCol)) {
            if (bModified) {
                cell->SetState(cell->GetState() | GVS_MODIFIED);
                m_bModified = TRUE;
                m_bCellBitsMayBeModified = TRUE;
            } else {
                cell->SetState(cell->GetState() & ~GVS_MODIFIED);
            }
        }
    } else {
        m_bModified = bModified ? TRUE : FALSE;
    }
    // Once the grid's flag is off no cell may keep its bit, so SetModified(FALSE, -1, -1) clears
    // them all.
    if (!m_bModified) ClearModified();
}

// Clearing walks the cells only when one may carry the bit, so that writes of unchanged texts
// in an unmodified grid stay cheap.
void CGridCtrl::ClearModified()
{
    if (m_bCellBitsMayBeModified) {
        for (auto& row : m_RowData)
            for (CGridCell* cell : row)
                if (cell) cell->SetState(cell->GetState() & ~GVS_MODIFIED);
        m_bCellBitsMayBeModified = FALSE;
    }
    m_bModified = FALSE;
}

BOOL CGridCtrl::GetModified(int nRow, int nCol) const
{
    // Follows SetModified: an index below 1 asks for the flag of the whole grid.
    if (nRow < 1 || nCol < 1) return m_bModified;
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell && (cell->GetState() & GVS_MODIFIED) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsModifiedRow(int nRow) const
{
    // Fixed columns are not examined, so a change made there does not count for the row.
    for (int col = m_nFixedCols; col < m_nCols; ++col)
        if (GetModified(nRow, col)) return TRUE;
    return FALSE;
}

BOOL CGridCtrl::IsModifiedCol(int nCol) const
{
    for (int row = m_nFixedRows; row < m_nRows; ++row)
        if (GetModified(row, nCol)) return TRUE;
    return FALSE;
}
