// Copy, cut and paste of cell texts as tab-separated lines, and the states of those commands.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/modal.h>

#include "editing/clipboard_text.h"
#include "editing/editing_state.h"
#include "editing/history_state.h"
#include "platform/core/memory_budget.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A paste may grow the grid by as many cells as it has (or this many, for a small grid): growth
// in proportion to the table the user already works with. A few bytes of line feeds or tabs
// asking for gigabytes are refused instead of filling the memory.
constexpr long long kPasteGrowthCellLimit = 1LL << 20;

// Both lines are translated here, so callers pass the untranslated texts. Any result other than
// Yes counts as a refusal.
bool AskYesNo(const char* firstLine, const char* secondLine)
{
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::MessageBox;
    request.text = ardeno::Tr(firstLine) + "\n" + ardeno::Tr(secondLine);
    request.caption = ardeno::Tr("확인");
    request.style = MB_YESNO | MB_ICONQUESTION;
    return ardeno::RunModal(request) == IDYES;
}

} // namespace

// Copies the rectangle around the selection and returns null when there is none. The grid keeps
// ownership of the returned source through m_pEditing, so callers must not delete it, and the next
// copy destroys it.
COleDataSource* CGridCtrl::CopyTextFromGrid()
{
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range)) return nullptr;

    std::string block;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col) {
            // The separator comes before the selection test, so an unselected cell still takes up
            // its column: A and C selected around an unselected cell give "A", two tabs, "C".
            if (col > range.GetMinCol()) block.push_back('\t');
            const CGridCell* cell = GetCell(row, col);
            const bool selected = cell && (cell->GetState() & GVS_SELECTED);
            if (!selected) continue;
            const CString text = GetItemText(row, col);
            ardeno::detail::AppendCopyField(block, true, text.View(), cell->GetType() == CT_USERIMAGE,
                                            cell->GetWParam());
        }
        // No line feed follows the last row, so a single copied cell gives its field alone.
        if (row < range.GetMaxRow()) block.push_back('\n');
    }

    auto& state = *m_pEditing;
    // The assignment below destroys the previous source, so the clipboard is flushed while that
    // source still exists.
    if (state.dataSource) COleDataSource::FlushClipboard();
    auto source = std::make_unique<COleDataSource>();
    source->CacheText(std::move(block));
    state.dataSource = std::move(source);
    return state.dataSource.get();
}

void CGridCtrl::OnEditCopy()
{
    if (COleDataSource* source = CopyTextFromGrid()) source->SetClipboard();
}

// The copy must come first, because CutSelectedText empties the cells it reads. Without a
// selection the copy is null and nothing is emptied.
void CGridCtrl::OnEditCut()
{
    if (!IsEditable()) return;
    COleDataSource* source = CopyTextFromGrid();
    if (!source) return;
    source->SetClipboard();
    CutSelectedText();
}

// Empties the selected cells without touching the clipboard. Read-only cells are skipped here
// although CopyTextFromGrid does copy them, so a cut may leave some of the copied texts in place.
void CGridCtrl::CutSelectedText()
{
    if (!IsEditable()) return;
    const CCellRange range = GetSelectedCellRange();
    bool emptiedText = false;
    {
        // Joins the records of all emptied cells into one undo step. The enclosing block ends the
        // group before GVN_CELLCHANGED is sent, so anything recorded in response to that message
        // stays outside it.
        ardeno::detail::CommandGroup group(*m_pHistory);
        if (IsValid(range)) {
            for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
                for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col) {
                    CGridCell* cell = GetCell(row, col);
                    if (!cell || !(cell->GetState() & GVS_SELECTED) || (cell->GetState() & GVS_READONLY)) continue;
                    NotifyParent(row, col, static_cast<int>(GVN_BEGINEDIT));
                    // The text has to be read and recorded before EmptyCell, or undo would have
                    // nothing to restore.
                    const CString text = GetItemText(row, col);
                    if (!text.IsEmpty()) emptiedText = true;
                    AddHistory(row, col, text, HISTORY_TEXT, 0, 0);
                    EmptyCell(cell, row, col);
                    SetModified(TRUE, row, col);
                    NotifyParent(row, col, static_cast<int>(GVN_ENDEDIT));
                }
            }
        }
    }
    // Sent once for the whole cut, with -1 in place of a single cell, and only if some emptied
    // cell had a text.
    if (emptiedText) NotifyParent(-1, -1, static_cast<int>(GVN_CELLCHANGED));
    RepaintWindow();
}

int CGridCtrl::GetPasteRowSize(CString text)
{
    return ardeno::detail::CountPasteRows(text.View());
}

int CGridCtrl::GetPasteColSize(CString text)
{
    return ardeno::detail::CountPasteCols(text.View());
}

// Grows the grid so that the pasted block fits below and right of `cell`, recording the old
// counts; the growth stops at the paste's cell limit, and what still does not fit is dropped.
bool CGridCtrl::GrowForPaste(const CCellID& cell, int nRowsNeeded, int nColsNeeded)
{
    const long long rows = m_nRows;
    const long long cols = m_nCols;
    // Counted in long long so that position plus size cannot overflow an int. With 10 rows, a
    // paste of 5 lines at row 8 wants max(10, 13) = 13 rows.
    const long long wantRows = std::max(rows, static_cast<long long>(cell.row) + nRowsNeeded);
    const long long wantCols = std::max(cols, static_cast<long long>(cell.col) + nColsNeeded);
    if (wantRows > INT_MAX || wantCols > INT_MAX) return false;
    // Both counts are at most INT_MAX here, so the product fits in a long long. Growing from 10 x
    // 4 to 13 x 6 adds 78 - 40 = 38 cells.
    const long long newCells = wantRows * wantCols - rows * cols;
    if (newCells > std::max(kPasteGrowthCellLimit, rows * cols)) return false;
    const auto newRows = static_cast<std::uint64_t>(wantRows - rows);
    // The last of the refusals; all of them come before the first change, so a false result leaves
    // the grid and its history as they were.
    if (ardeno::detail::GridMemoryEstimate(newRows, static_cast<std::uint64_t>(newCells)) > ardeno::detail::AvailableMemoryBytes())
        return false;
    if (wantRows > rows) {
        // The record must be made before SetRowCount, while the members still hold the old counts.
        // It also keeps the width of the last column and the height of the last row.
        AddHistory(m_nRows, m_nCols, "", HISTORY_ROW_COUNT, GetColumnWidth(m_nCols - 1), GetRowHeight(m_nRows - 1));
        SetRowCount(static_cast<int>(wantRows), TRUE);
    }
    if (wantCols > cols) {
        AddHistory(m_nRows, m_nCols, "", HISTORY_COL_COUNT, GetColumnWidth(m_nCols - 1), GetRowHeight(m_nRows - 1));
        SetColumnCount(static_cast<int>(wantCols), TRUE);
    }
    return true;
}

// Every refusal comes before the first cell is written, so FALSE means that nothing was pasted.
// TRUE does not mean that everything fitted: if the user declines the growth, the paste goes on
// and drops what lies outside the grid.
BOOL CGridCtrl::PasteTextToGrid(CCellID cell, COleDataObject* pDataObject)
{
    if (!IsValid(cell)) return FALSE;
    if (!IsEditable() && !m_pEditing->pasteIntoReadOnlyAccepted) return FALSE;
    if (GetItemState(cell.row, cell.col) & GVS_READONLY) return FALSE;
    CString text;
    if (!pDataObject || !pDataObject->IsDataAvailable(CF_TEXT) || !pDataObject->GetText(text)) return FALSE;

    const int rowsNeeded = GetPasteRowSize(text);
    const int colsNeeded = GetPasteColSize(text);
    // Compares with the room left from the start cell on: at row 8 of 10 there is room for 2
    // lines, so a third one asks for growth.
    if (rowsNeeded > m_nRows - cell.row || colsNeeded > m_nCols - cell.col) {
        // With m_bShowMsgPasteTextToGrid off the grid grows without a question.
        const bool grow = !m_bShowMsgPasteTextToGrid ||
                          AskYesNo(ardeno::TrNoop("현재 복사될 행이나 열을 초과합니다"), ardeno::TrNoop("현재 행이나 열을 증가시켜서 복사합니까?"));
        if (grow && !GrowForPaste(cell, rowsNeeded, colsNeeded)) {
            // Nothing is pasted rather than a part of it.
            AfxMessageBox(ardeno::Tr("붙여 넣을 자료가 너무 커서 행이나 열을 늘릴 수 없습니다"));
            return FALSE;
        }
    }

    NotifyParent(cell.row, cell.col, static_cast<int>(GVN_PASTEBEGIN));
    // The reader, the lines and the fields are views into `text`, which must stay unchanged until
    // the loop ends.
    ardeno::detail::PasteLineReader lines(text.View());
    std::vector<std::string_view> fields;
    std::string field;
    std::string_view line;
    // Lines below the grid have nowhere to go, so the walk ends with the last row.
    for (int row = cell.row; row < m_nRows && lines.Next(line); ++row) {
        ardeno::detail::SplitPasteLine(line, fields);
        for (size_t j = 0; j < fields.size(); ++j) {
            const long long target = static_cast<long long>(cell.col) + static_cast<long long>(j);
            if (target >= m_nCols) break;
            // An empty field keeps its column but leaves the cell's content alone, so pasting "a",
            // two tabs, "c" changes the first and third cells only.
            if (fields[j].empty()) continue;
            const int col = static_cast<int>(target);
            CGridCell* targetCell = GetCell(row, col);
            if (!targetCell) continue;
            // A view has no terminating zero, so the field is copied into a string before it is
            // passed on as a C string. The string is reused to save allocations.
            field.assign(fields[j]);
            // The counterpart of the copy, which writes the image index for a user-image cell
            // without text.
            if (targetCell->GetType() == CT_USERIMAGE)
                SetCellWParam(row, col, static_cast<UINT>(std::atoi(field.c_str())));
            else
                SetItemText(row, col, field.c_str());
            SetModified(TRUE, row, col);
            NotifyParent(row, col, static_cast<int>(GVN_CELLPASTED));
            SetItemState(row, col, GetItemState(row, col) & ~GVS_SELECTED);
        }
    }
    NotifyParent(cell.row, cell.col, static_cast<int>(GVN_PASTEEND));
    RepaintWindow();
    return TRUE;
}

// Pastes at the top left of the selection, or else at the focus cell, or else at the first cell
// that is not fixed. On a grid that is not editable the user is asked first, and a refusal ends
// the command.
void CGridCtrl::OnEditPaste()
{
    bool readOnlyAccepted = false;
    if (!IsEditable()) {
        if (!AskYesNo(ardeno::TrNoop("읽기전용 그리드 입니다."), ardeno::TrNoop("그래도 수정하시겠습니까?"))) return;
        readOnlyAccepted = true;
    }
    const CCellRange range = GetSelectedCellRange();
    {
        // Covers the growth of the grid as well as the pasted texts, so one undo takes back both.
        // On the early return below, the group's destructor withdraws the pending start.
        ardeno::detail::CommandGroup group(*m_pHistory);
        CCellID start = range.GetTopLeft();
        if (!IsValid(range)) start = GetFocusCell();
        if (!IsValid(start)) start = GetTopleftNonFixedCell();
        if (!IsValid(start)) return;

        COleDataObject data;
        if (data.AttachClipboard()) {
            // The consent holds for this one call; it is reset right after, so a later direct call
            // of PasteTextToGrid on a read-only grid is refused again.
            m_pEditing->pasteIntoReadOnlyAccepted = readOnlyAccepted;
            PasteTextToGrid(start, &data);
            m_pEditing->pasteIntoReadOnlyAccepted = false;
        }
    }
    NotifyParent(range.GetMinRow(), range.GetMinCol(), static_cast<int>(GVN_CELLCHANGED));
}

void CGridCtrl::OnEditSelectAll()
{
    SelectAllCells();
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    if (pCmdUI) pCmdUI->Enable(IsValid(GetSelectedCellRange()));
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    if (pCmdUI) pCmdUI->Enable(IsEditable() && IsValid(GetSelectedCellRange()));
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (!pCmdUI) return;
    const CCellID focus = GetFocusCell();
    // The validity test stands first so that the state is not asked for when there is no focus
    // cell.
    pCmdUI->Enable(IsValid(focus) && IsEditable() && !(GetItemState(focus.row, focus.col) & GVS_READONLY) &&
                   IsClipboardFormatAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    if (pCmdUI) pCmdUI->Enable(IsSelectable());
}
