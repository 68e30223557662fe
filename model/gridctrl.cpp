// Construction, destruction, dimensions and the cell table.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/syscolors.h>

#include "calc/calc_state.h"
#include "editing/editing_state.h"
#include "editing/history_state.h"
#include "interaction/mouse_state.h"
#include "persistence/persistence_state.h"
#include "model/font_table.h"
#include "model/selection_state.h"
#include "model/structure_state.h"
#include "view/paint_state.h"
#include "view/print_state.h"
#include "view/tips_state.h"
#include "view/view_state.h"

// Keeps the grid's table, a vector of rows holding owned cell pointers, in step with the row and
// column counts and the separate height and width arrays. SetRowCount and SetColumnCount do the
// resizing: they pull the fixed count and the focus back, delete cells that fall outside, change
// the count, create the new cells and then refresh. Cells are deleted under the old count and
// created under the new one, because both steps look cells up through GetCell and its bounds
// check. Changes to sizes or counts also call InvalidateGeometry.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

const char* const CGridCtrl::GridItemTypeString[kCellTypeCount] = {
    "CT_EDIT",       "CT_COMBO",          "CT_ROTATECOMBO",          "CT_EDITCOMBO", "CT_COLORCOMBO",
    "CT_COLORBUTTON", "CT_SLIDE",         "CT_FILEBUTTON",           "CT_DATE",      "CT_CHECKBOX",
    "CT_RADIO",      "CT_SCADULE",        "CT_USERIMAGE",            "CT_USERDIALOG", "CT_USERDIALOGCOMBO",
    "CT_USERDIALOGCOMBO_EDIT", "CT_BUTTON", "CT_FIXEDIT",            "CT_LINK",      "CT_DIRECTORY",
    "",              "",                  "",                        "",
};

int CGridCtrl::m_nComboButtonView = 1;

// The state objects are built in the initializer list because the body already needs them:
// SetRowCount reads m_pSelection->focus as soon as it runs with a new count.
CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_pPrint(std::make_unique<ardeno::detail::PrintState>()),
      m_pSelection(std::make_unique<ardeno::detail::SelectionState>()),
      m_pHistory(std::make_unique<ardeno::detail::HistoryState>()),
      m_pEditing(std::make_unique<ardeno::detail::EditingState>()),
      m_pStructure(std::make_unique<ardeno::detail::StructureState>()),
      m_pPersistence(std::make_unique<ardeno::detail::PersistenceState>()),
      m_pCalc(std::make_unique<ardeno::detail::CalcState>()),
      m_pView(std::make_unique<ardeno::detail::ViewState>()),
      m_pPaint(std::make_unique<ardeno::detail::PaintState>()),
      m_pMouse(std::make_unique<ardeno::detail::MouseState>())
{
    RegisterWindowClass();
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
    // Must precede the sizing calls, since CreateCell stamps m_nFontId on each cell it makes.
    m_nFontId = ardeno::detail::FontTable::Intern(ardeno::GetMessageFont());

    SetRowCount(nRows, TRUE);
    SetColumnCount(nCols, TRUE);
    // Fixed counts come after the totals. A fixed count above the current total makes
    // SetFixedRowCount or SetFixedColumnCount enlarge the grid by itself.
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);

    m_crTextColour = m_crWindowText;
    m_crFixedTextColour = m_crWindowText;
    m_crBkColour = m_crShadow;
    m_crFixedBkColour = m_cr3DFace;
    m_crTextBkColour = 0xFAFAE1;

    m_strInsertRowTitle = ardeno::Tr("추가줄");
    m_strInsertColTitle = ardeno::Tr("추가열");
}

// DestroyWindow runs here, while the object is still a CGridCtrl, so messages sent during
// destruction still reach this class. The cells are gone and the counts are zero by then.
CGridCtrl::~CGridCtrl()
{
    DeleteAllItems();
    DestroyWindow();
    ClearHistory();
}

// The counts are zeroed only after the cells are deleted. DeleteCellAt ends up in SetItemState,
// which must still find each cell to take it out of the selected set.
BOOL CGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    m_arRowHeights.clear();
    m_arColWidths.clear();
    // Loops over the real vector sizes rather than m_nRows and m_nCols, so whatever is stored gets
    // deleted.
    for (int row = 0; row < static_cast<int>(m_RowData.size()); ++row)
        for (int col = 0; col < static_cast<int>(m_RowData[static_cast<size_t>(row)].size()); ++col)
            DeleteCellAt(row, col);
    m_RowData.clear();
    InvalidateGeometry();
    m_pSelection->focus = CCellID(-1, -1);
    m_nRows = m_nCols = m_nFixedRows = m_nFixedCols = 0;
    RecalcScrollBars();
    return TRUE;
}

// Indexes are not checked here, so callers must stay inside m_RowData. The slot is nulled after
// the delete, which makes a second call for the same position a no-op.
void CGridCtrl::DeleteCellAt(int nRow, int nCol)
{
    CGridCell*& slot = m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)];
    if (!slot) return;
    // Empties the cell first so that the selected set forgets the position and the bitmap is
    // released before the cell goes.
    EmptyCell(slot, nRow, nCol);
    delete slot;
    slot = nullptr;
}

// Throws on a negative count. An unchanged count returns at once, so merges survive in that case
// even when bClearMerge is TRUE. Going from 10 rows to 7 deletes rows 7 to 9; going from 7 to 10
// creates those same rows.
BOOL CGridCtrl::SetRowCount(int nRows, BOOL bClearMerge)
{
    if (nRows < 0) throw CInvalidArgException();
    if (nRows == m_nRows) return TRUE;
    // Keeps the fixed rows within the total: with 3 fixed rows, shrinking to 2 leaves 2 fixed.
    if (nRows < m_nFixedRows) m_nFixedRows = nRows;
    if (m_pSelection->focus.row >= nRows) SetFocusCell(-1, -1);

    const int oldRows = m_nRows;
    if (nRows < oldRows) {
        // Has to run while the outgoing cells still exist. Merge links are raw pointers between
        // neighbours, so a surviving cell must not keep one into the removed block.
        UnlinkCellsBeforeRemoval(nRows, oldRows, 0, m_nCols);
        for (int row = nRows; row < oldRows; ++row)
            for (int col = 0; col < m_nCols; ++col) DeleteCellAt(row, col);
    }

    // Set after the deletions and before the creations: with 7 rows growing to 10, creating row 8
    // looks up row 7, which only the new count admits.
    m_nRows = nRows;
    m_RowData.resize(static_cast<size_t>(nRows));
    m_arRowHeights.resize(static_cast<size_t>(nRows));
    InvalidateGeometry();

    for (int row = oldRows; row < nRows; ++row) {
        m_arRowHeights[static_cast<size_t>(row)] = static_cast<UINT>(m_nDefCellHeight);
        auto& cells = m_RowData[static_cast<size_t>(row)];
        cells.reserve(static_cast<size_t>(m_nCols));
        for (int col = 0; col < m_nCols; ++col) cells.push_back(CreateCell(row, col));
    }

    if (bClearMerge) ClearMergeCell();
    RefreshAfterResize();
    return TRUE;
}

// Same sequence as SetRowCount, but a column is spread over all row vectors, so each one is cut or
// extended in turn.
BOOL CGridCtrl::SetColumnCount(int nCols, BOOL bClearMerge)
{
    if (nCols < 0) throw CInvalidArgException();
    if (nCols == m_nCols) return TRUE;
    if (nCols < m_nFixedCols) m_nFixedCols = nCols;
    if (m_pSelection->focus.col >= nCols) SetFocusCell(-1, -1);

    const int oldCols = m_nCols;
    if (nCols < oldCols) {
        UnlinkCellsBeforeRemoval(0, m_nRows, nCols, oldCols);
        for (int row = 0; row < m_nRows; ++row)
            for (int col = nCols; col < oldCols; ++col) DeleteCellAt(row, col);
    }

    m_nCols = nCols;
    m_arColWidths.resize(static_cast<size_t>(nCols));
    InvalidateGeometry();
    for (int col = oldCols; col < nCols; ++col) m_arColWidths[static_cast<size_t>(col)] = static_cast<UINT>(m_nDefCellWidth);
    for (int row = 0; row < m_nRows; ++row) {
        auto& cells = m_RowData[static_cast<size_t>(row)];
        if (nCols < oldCols) {
            cells.resize(static_cast<size_t>(nCols));
            // resize alone keeps the old capacity; this asks for the spare memory back.
            cells.shrink_to_fit();
            continue;
        }
        cells.reserve(static_cast<size_t>(nCols));
        // Rows are widened from the top, so the cell above, whose format CreateCell copies, is
        // already in place.
        for (int col = oldCols; col < nCols; ++col) cells.push_back(CreateCell(row, col));
    }

    if (bClearMerge) ClearMergeCell();
    RefreshAfterResize();
    return TRUE;
}

// A count above the total grows the grid first, which also clears merges: 6 fixed rows in a 4-row
// grid gives 6 rows, all fixed. Focus is dropped if it would land in the fixed area.
BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows, TRUE)) return FALSE;
    if (m_pSelection->focus.row < nFixedRows) SetFocusCell(-1, -1);
    m_nFixedRows = nFixedRows;
    if (CanRedraw()) RepaintWindow();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols, TRUE)) return FALSE;
    if (m_pSelection->focus.col < nFixedCols) SetFocusCell(-1, -1);
    m_nFixedCols = nFixedCols;
    if (CanRedraw()) RepaintWindow();
    return TRUE;
}

// Returns -1 outside the grid because 0 is a legal height.
int CGridCtrl::GetRowHeight(int nRow) const
{
    if (nRow < 0 || nRow >= m_nRows) return -1;
    return static_cast<int>(m_arRowHeights[static_cast<size_t>(nRow)]);
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols) return -1;
    return static_cast<int>(m_arColWidths[static_cast<size_t>(nCol)]);
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= m_nRows || height < 0) return FALSE;
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(height);
    InvalidateGeometry(nRow, -1);
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0) return FALSE;
    m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(width);
    InvalidateGeometry(-1, nCol);
    return TRUE;
}

// A negative height changes nothing, as SetRowHeight refuses it for each row.
void CGridCtrl::SetRowHeightAll(int height)
{
    for (int row = 0; row < m_nRows; ++row) SetRowHeight(row, height);
}

void CGridCtrl::SetColumnWidthAll(int width)
{
    for (int col = 0; col < m_nCols; ++col) SetColumnWidth(col, width);
}

// Both corners must lie inside and be in order. In a 5-row grid, rows 3 to 5 fail because the last
// valid index is 4.
BOOL CGridCtrl::IsValid(const CCellRange& range) const
{
    return range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 && range.GetMaxCol() >= 0 &&
           range.GetMaxRow() < m_nRows && range.GetMaxCol() < m_nCols && range.GetMinRow() <= range.GetMaxRow() &&
           range.GetMinCol() <= range.GetMaxCol();
}

// A new cell takes its format from the cell above, so added rows continue the column's alignment;
// row 0 has nothing to copy. The caller owns the result.
CGridCell* CGridCtrl::CreateCell(int nRow, int nCol)
{
    auto* cell = new CGridCell();
    if (nRow > 0 && nCol >= 0 && nCol < m_nCols) {
        if (const CGridCell* above = GetCell(nRow - 1, nCol)) cell->SetFormat(above->GetFormat());
    }
    cell->SetFontId(m_nFontId);
    return cell;
}

// pCell must be the cell stored at (nRow, nCol), because the state is cleared by position and the
// rest through the pointer.
void CGridCtrl::EmptyCell(CGridCell* pCell, int nRow, int nCol)
{
    if (!pCell) return;
    SetItemState(nRow, nCol, 0);
    pCell->SetText(std::string_view());
    if (pCell->GetExtra()) {
        CGridCell::Extra& e = pCell->MutableExtra();
        e.key.Empty();
        e.memo.Empty();
    }
    pCell->RemoveBitmap();
}

CGridCell* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol)) return nullptr;
    return m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)];
}

// Replaces the stored pointer without deleting the previous cell, so cells can be moved between
// positions.
BOOL CGridCtrl::SetCell(int nRow, int nCol, CGridCell* pCell)
{
    if (!IsValid(nRow, nCol)) return FALSE;
    m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)] = pCell;
    // The incoming cell may already carry GVS_MODIFIED, so the grid-wide hint is raised.
    m_bCellBitsMayBeModified = TRUE;
    CGridCell::NoteContentChanged();
    return TRUE;
}

const LOGFONT& CGridCtrl::GetGridFont() const
{
    return ardeno::detail::FontTable::Get(m_nFontId);
}

// Derives default sizes from font metrics. With text height 16, leading 0 and blank width 4, the
// height is 16 + 0 + 2 * 4 = 24. Existing rows and columns keep their sizes, but every cell gets
// the new font.
void CGridCtrl::ApplyGridFont(const LOGFONT& font, int blankWidth, int textHeight, int externalLeading,
                              int averageCharWidth)
{
    m_nFontId = ardeno::detail::FontTable::Intern(font);
    m_nMargin = blankWidth;
    m_nDefCellHeight = textHeight + externalLeading + 2 * m_nMargin;
    m_nDefCellWidth = m_nDefaultCharacterCount * averageCharWidth + 2 * m_nMargin;
    CopyFontIntoCells();
}

void CGridCtrl::CopyFontIntoCells()
{
    for (auto& row : m_RowData)
        for (CGridCell* cell : row) cell->SetFontId(m_nFontId);
}

void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    if (GetSafeHwnd()) RepaintWindow();
}

// Enabling drops the current selection too, not just disabling.
void CGridCtrl::EnableSelection(BOOL bEnable)
{
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    ResetSelectedRange();
}

void CGridCtrl::SetRunningThread(BOOL bRunning)
{
    m_bRunningThread = bRunning;
    if (!bRunning) RepaintWindow();
}

void CGridCtrl::SetFunctionEditCtrl(CWnd* pEdit)
{
    m_pFunctionEdit = pEdit;
}

void CGridCtrl::SetComboString(const CStringArray& list)
{
    m_arComboString.Copy(list);
}
