// CGridCtrl: the grid window and its model. A host includes this header (the library's
// umbrella) and links ardeno::ardeno.
//
// The class is one exported type whose members are defined in the folder of their subsystem;
// the declarations below are grouped the same way. State one subsystem owns lives in a struct
// of that subsystem, held by pointer, so each folder keeps its internals to itself.
#pragma once

#include <ardeno/export.h>

#include <ardeno/calcmessages.h>
#include <ardeno/cellrange.h>
#include <ardeno/gridcell.h>
#include <ardeno/gridinput.h>
#include <ardeno/gridnav.h>
#include <ardeno/gridnotify.h>
#include <ardeno/history.h>
#include <ardeno/platform/afx.h>
#include <ardeno/platform/cmdui.h>
#include <ardeno/platform/controls.h>
#include <ardeno/platform/datasource.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/imagelist.h>
#include <ardeno/platform/menu.h>
#include <ardeno/platform/print.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>
#include <ardeno/translate.h>
#include <ardeno/matrixstr.h>
#include <ardeno/memdc.h>
#include <ardeno/xdib.h>

#include <memory>
#include <string_view>
#include <vector>

namespace ardeno::detail {
struct SelectionState;
class CellRegion;
struct HistoryState;
struct EditingState;
struct StructureState;
struct PersistenceState;
struct CalcState;
struct ViewState;
struct PaintState;
struct MouseState;
struct TipsState;
struct PrintState;
} // namespace ardeno::detail
class CPPToolTip;
class CCalculater;
class CDC;

/// A sort comparison routine: (lParam of one cell, lParam of the other, the caller's data).
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

/// The grid window: a table of typed cells with fixed (heading) rows and columns, editing,
/// selection, merges, formulas, undo and the text, archive and XML forms.
///
/// The grid owns its cells (CGridCell) and deletes them with itself. Texts are bytes in the
/// active code page. A grid and its cells live on the UI thread, the thread of the event loop;
/// call every member from there. Rows and columns count from 0, fixed ones included. Members
/// that take a cell return FALSE (or an empty value) for a cell outside the grid.
class ARDENO_API CGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CGridCtrl)

public:
    /// The names of the cell types, indexed by type code; entries 20 to 23 are empty.
    static const char* const GridItemTypeString[kCellTypeCount];

    /// Makes the model with its cells; the window comes with Create.
    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    /// Deletes every cell and destroys the window. Notifications reach the parent until then.
    ~CGridCtrl() override;

    // ---- Overridable readers and operations (in their slot order) -------------------------
    virtual CString GetItemText(int nRow, int nCol);
    virtual CString GetItemValue(int nRow, int nCol);
    virtual CString GetItemKey(int nRow, int nCol);
    virtual CString GetItemType(int nRow, int nCol);
    virtual CString GetItemMemo(int nRow, int nCol);
    virtual CString GetItemComboString(int nRow, int nCol);
    virtual CImageList* GetItemComboImageList(int nRow, int nCol);
    virtual void CutSelectedText();
    /// The data source holding the selection's text; it stays the grid's until the next copy.
    virtual COleDataSource* CopyTextFromGrid();
    virtual BOOL PasteTextToGrid(CCellID cell, COleDataObject* pDataObject);
    virtual int GetPasteColSize(CString text);
    virtual int GetPasteRowSize(CString text);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    /// Makes the cell for a new slot; the grid owns what it returns. Override to make cells of a
    /// class of your own.
    virtual CGridCell* CreateCell(int nRow, int nCol);
    /// Called on a cell about to be deleted by the grid, before the delete.
    virtual void EmptyCell(CGridCell* pCell, int nRow, int nCol);

    // ---- Construction, dimensions ---------------------------------------------------------
    /// Deletes every cell and sets every count, fixed ones included, to 0.
    BOOL DeleteAllItems();

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    long GetRows() const { return m_nRows; }
    long GetCols() const { return m_nCols; }
    long GetFixedRows() const { return m_nFixedRows; }
    long GetFixedCols() const { return m_nFixedCols; }

    /// Sets the number of rows, fixed ones included. New rows get new cells (CreateCell) and the
    /// default height; the cells of removed rows are deleted, and the fixed count and the focus
    /// follow a grid made smaller. bClearMerge clears every merge.
    /// @throws CInvalidArgException for a negative count (the grid is unchanged).
    BOOL SetRowCount(int nRows = 10, BOOL bClearMerge = TRUE);
    /// Sets the number of columns, as SetRowCount does for rows.
    /// @throws CInvalidArgException for a negative count (the grid is unchanged).
    BOOL SetColumnCount(int nCols = 10, BOOL bClearMerge = TRUE);
    BOOL SetRows(long nRows, BOOL bClearMerge = TRUE) { return SetRowCount(static_cast<int>(nRows), bClearMerge); }
    BOOL SetCols(long nCols, BOOL bClearMerge = TRUE) { return SetColumnCount(static_cast<int>(nCols), bClearMerge); }
    /// Sets the number of fixed (heading) rows at the top, adding rows when the grid has fewer.
    BOOL SetFixedRowCount(int nFixedRows = 1);
    BOOL SetFixedColumnCount(int nFixedCols = 1);
    BOOL SetFiexedRows(long nFixedRows) { return SetFixedRowCount(static_cast<int>(nFixedRows)); }
    BOOL SetFixedCols(long nFixedCols) { return SetFixedColumnCount(static_cast<int>(nFixedCols)); }

    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetRowHeight(int nRow, int height);
    BOOL SetColumnWidth(int nCol, int width);
    void SetRowHeightAll(int height);
    void SetColumnWidthAll(int width);
    int GetDefaultRowHeight() const { return m_nDefCellHeight; }
    int GetDefaultColumnWidth() const { return m_nDefCellWidth; }
    int GetMargin() const { return m_nMargin; }

    CCellRange GetCellRange() const { return CCellRange(0, 0, m_nRows - 1, m_nCols - 1); }
    BOOL IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsValid(const CCellRange& range) const;
    BOOL IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }

    // ---- Cells ----------------------------------------------------------------------------
    /// The cell at (nRow, nCol), still owned by the grid; null outside the grid.
    CGridCell* GetCell(int nRow, int nCol) const;
    /// Puts pCell into the slot: the grid owns it from now on. The cell that was there is not
    /// deleted: it becomes the caller's (get it with GetCell first). FALSE outside the grid,
    /// and then pCell stays the caller's.
    BOOL SetCell(int nRow, int nCol, CGridCell* pCell);

    // ---- Item text and values ---------------------------------------------------------------
    /// Sets the cell's text and the text it shows, recording the old text for undo. A null text
    /// is empty.
    BOOL SetItemText(int nRow, int nCol, const char* text);
    /// Sets the cell's text alone: no undo record, the shown text unchanged.
    BOOL SetItemTextOnly(int nRow, int nCol, const char* text);
    CString GetTextMatrix(int nRow, int nCol) { return GetItemText(nRow, nCol); }
    long GetComboIndex(long nRow, long nCol);
    void SetTextMatrixByComboIndex(long nRow, long nCol, long nIndex);
    long GetValidRow(long nCol, BOOL bFromStart);
    long GetValidCol(long nRow, BOOL bFromStart);

    /// Cuts text at every delimiter character (a double-byte character is never a delimiter)
    /// and appends the non-empty pieces; the array is not cleared first.
    static void SplitTokens(const CString& text, const char* delimiters, CStringArray& out);

    BOOL GetItem(GV_ITEM* pItem);
    BOOL SetItem(const GV_ITEM* pItem);

    // ---- Item attributes --------------------------------------------------------------------
    BOOL SetItemKey(int nRow, int nCol, const char* key);
    BOOL SetItemType(int nRow, int nCol, const char* typeName);
    BOOL SetCellType(int nRow, int nCol, UINT type);
    BOOL SetCellTypeRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, UINT type);
    UINT GetCellType(int nRow, int nCol) const;
    BOOL SetCellLineType(int nRow, int nCol, UINT lineType);
    UINT GetCellLineType(int nRow, int nCol) const;
    BOOL SetCellFixType(int nRow, int nCol, long fixType);
    long GetCellFixType(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int image);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT format);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    BOOL SetItemFont(int nRow, int nCol, const LOGFONT* font);
    /// The returned record is shared by every cell with the same font: copy it to change it.
    const LOGFONT* GetItemFont(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, long data);
    long GetItemData(int nRow, int nCol) const;
    BOOL SetCellLParam(int nRow, int nCol, UINT value);
    long GetCellLParam(int nRow, int nCol) const;
    BOOL SetCellWParam(int nRow, int nCol, UINT value);
    UINT GetCellWParam(int nRow, int nCol) const;
    BOOL SetUserImage(int nRow, int nCol, int image);
    int GetUserImage(int nRow, int nCol) const;
    BOOL SetDecimalPoint(int nRow, int nCol, long decimals);
    long GetDecimalPoint(int nRow, int nCol) const;
    BOOL SetUseComma(int nRow, int nCol, int bUseComma);
    int GetUseComma(int nRow, int nCol) const;
    BOOL SetEditMask(int nRow, int nCol, CString mask);
    CString GetEditMask(int nRow, int nCol) const;
    BOOL SetMemo(int nRow, int nCol, CString memo);
    BOOL SetComboString(int nRow, int nCol, CString comboString);
    BOOL SetComboImageList(int nRow, int nCol, CImageList* pImageList);
    BOOL SetUserComboDialog(long nRow, long nCol, CUserDialog* pDialog);
    BOOL AddBitmap(int nRow, int nCol, CBitmap* pBitmap);
    BOOL RemoveBitmap(int nRow, int nCol);

    void ResetAttrib(BOOL bResetState = TRUE);
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }

    // ---- Numeric text -------------------------------------------------------------------------
    BOOL SetTextMatrix(int nRow, int nCol, CString text, UINT nFormat = 0, int bHistory = TRUE);
    BOOL SetTextMatrix(int nRow, int nCol, CString format, double value, UINT nFormat = 0, int bHistory = TRUE);
    BOOL SetTextMatrixFormat(int nRow, int nCol, CString format, double value, UINT nFormat = 0, int bHistory = TRUE);
    BOOL SetTextMatrixFormat(int nRow, int nCol, CString format, long value, UINT nFormat = 0, int bHistory = TRUE);
    BOOL SetTextMatrixEx(int nRow, int nCol, CString text);
    BOOL SetTextMatrixEx(int nRow, int nCol, CString text, int bReadOnly);
    BOOL SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, UINT nFormat = 0,
                         int bHistory = TRUE);
    BOOL SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, long linkType,
                         void* pVariable, UINT nFormat = 0, int bHistory = TRUE);
    BOOL SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, long linkRow,
                         long linkCol, long linkType, void* pVariable, UINT nFormat = 0, int bHistory = TRUE);
    double GetTextMatrixDouble(int nRow, int nCol);
    long GetTextMatrixLong(int nRow, int nCol);
    int GetTextMatrixInt(int nRow, int nCol);

    // ---- Merged cells -------------------------------------------------------------------------
    void SetMergeRow(long nRowStart, long nRowEnd, long nCol, int bMerge = TRUE);
    void SetMergeCol(long nRow, long nColStart, long nColEnd, int bMerge = TRUE);
    void ClearMergeCell();
    CCellID GetCellMergeHead(int nRow, int nCol);
    CCellID GetCellMergeHead(const CCellID& cell) { return GetCellMergeHead(cell.row, cell.col); }
    CCellID GetCellMergeTail(int nRow, int nCol);
    CCellID GetCellMergeTail(const CCellID& cell) { return GetCellMergeTail(cell.row, cell.col); }
    CCellID ChkUseCell(CCellID cell);
    CCellID ChkUseCellOut(CCellID cell);
    UINT GetCellTypeMergedHead(int nRow, int nCol);
    int GetSelectedCountOnNoMerge();

    // ---- Rows and columns: insertion, deletion, swaps, tree rows ---------------------------------
    /// Insertions and deletions clear the selection; the focus stays on its cell (it is cleared
    /// when its cell is deleted). nOnlyCol / nOnlyRow work on one column or row only.
    int InsertRow(const char* heading, int nRow = -1, int nOnlyCol = -1, long nHeight = 0);
    int InsertDirectRow(const char* heading, int nRow, long nHeight);
    int InsertColumn(const char* heading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nCol = -1,
                     int nOnlyRow = -1);
    BOOL DeleteRow(int nRow, int nOnlyCol = -1);
    BOOL DeleteColumn(int nCol, int nOnlyRow = -1);
    BOOL DeleteNonFixedRows();
    void CheckEmptyColumnEdge(int nExceptRow);
    void DeleteUnusedColumn();
    void ChangeRow(int row1, int row2, int bMoveFocus = TRUE);
    void ChangeCol(int col1, int col2, int bMoveFocus = TRUE);
    void AddChild(long nParentRow, long nParentCol, long nChildRow, long nChildCol);
    void Clapse(long nRow, long nCol, int bCollapse);
    void OnInsertRow();
    void OnInsertCol();
    void OnDeleteRow();
    void OnDeleteCol();

    // ---- Check boxes, radio groups, progress and link cells --------------------------------------
    void SetCheck(long nRow, long nCol, int bCheck, long nCheckedBitmapId = -1, long nUncheckedBitmapId = -1);
    BOOL IsCheck(long nRow, long nCol);
    void SetRadioAndRange(int nRow, int nCol, int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);
    void SetRadio(long nRow, long nCol);
    void SetProcess(long nRow, long nCol, int nProcessPercent, int nCompletePercent);
    /// A click on a check box in a fixed row: sets the column below it by the auto-check type.
    /// FALSE when the rule does not apply to the cell.
    BOOL CheckAllFromFixedRow(int nRow, int nCol);

    // ---- CAD colour index -----------------------------------------------------------------------
    COLORREF GetRGBFromCADColor(long nIndex);
    long GetCADColorFromRGB(long colour) const;

    // ---- Selection and focus --------------------------------------------------------------------
    CCellID GetFocusCell() const;
    /// Moves the focus to the cell (the head of its merge), or clears it with (-1, -1), and
    /// returns the previous focus. The parent gets GVN_FOCUSCHANGING and GVN_FOCUSCHANGED;
    /// bNotify adds GVN_FOCUSCOLUMNCHANGED and GVN_FOCUSROWCHANGED when those change.
    CCellID SetFocusCell(int nRow, int nCol, int bNotify = TRUE);
    CCellID SetFocusCell(CCellID cell, int bNotify = TRUE) { return SetFocusCell(cell.row, cell.col, bNotify); }
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, int bForceRepaint = FALSE,
                          int bSelectMerge = TRUE);
    void SetSelectedRange(const CCellRange& range, int bForceRepaint = FALSE, int bSelectMerge = TRUE)
    {
        SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint,
                         bSelectMerge);
    }
    void ResetSelectedRange();
    void ResetSelection() { ResetSelectedRange(); }
    int GetSelectedCount() const;
    void SelectAllCells();
    void SelectColumns(CCellID currentCell);
    void SelectRows(CCellID currentCell);
    void SelectCells(CCellID currentCell);
    void OnSelecting(const CCellID& currentCell);
    CCellRange GetSelectedCellRange() const;
    CCellID GetNextItem(CCellID& start, int nFlags) const;
    BOOL IsCellSelected(int nRow, int nCol) const;

    // ---- History and modified flags -------------------------------------------------------------
    void AddHistory(int nRow, int nCol, CString text, UINT kind, int width = 0, int height = 0);
    void SetHistoryStart();
    void SetHistoryEnd();
    /// Forgets every undo and redo step.
    void ClearHistory();
    CString GetLastChangeData() const;
    int GetHistoryCount() const;
    int GetHistoryPosition() const;
    const CHistory* GetHistoryRecord(int index) const;
    void SetModified(int bModified = TRUE, int nRow = -1, int nCol = -1);
    /// Clears every cell's GVS_MODIFIED bit. Cells are walked only when the grid may have set one
    /// (through its own operations or a cell handed in with SetCell); a bit written directly into
    /// a cell obtained from GetCell is cleared by SetItemState(row, col, state) instead.
    void ClearModified();
    BOOL GetModified(int nRow = -1, int nCol = -1) const;
    BOOL IsModifiedRow(int nRow) const;
    BOOL IsModifiedCol(int nCol) const;

    // ---- Formulas, totals and links -------------------------------------------------------------
    /// The value of a formula (a leading "=" is skipped) as text: "=1+2" gives "3".
    CString DoCompile(CString formula);
    /// "B3" is row 2, column 1 (counted from the grid's first row and column); (-1, -1) for a text
    /// of fewer than two characters. Nothing else is checked.
    CCellID GetCellIDFromString(CString reference);
    /// A formula operand that is not a plain number: its leading number, or else the value of the
    /// cell it names.
    double GetValueOfString(CString token);
    /// Sets total to the sum of the rectangle between two references; returns the largest number
    /// of decimals among the cells' texts.
    long DoSum(CString first, CString second, double& total);
    /// The text a total cell (types 20 to 23) shows.
    CString GetSubTotalString(long nRow, long nCol);
    /// Redraws the total cells that depend on the cell (nRow, nCol), each once, inputs first.
    void RedrawCellTotalSum(long nRow, long nCol);
    /// Redraws every visible formula cell; 0 when there is nothing to draw on.
    int RedrawVisibleCalcCell(CDC* pDC);
    BOOL SetTextMatrixLink(int nRow, int nCol, long linkType, void* pVariable, UINT nFormat,
                           LinkConverter converter);
    BOOL SetStringChangeRtn(int nRow, int nCol, TextConverter converter);
    /// Moves every linked cell's value into its variable (non-zero) or the variables into the cells.
    void UpdateLink(int toVariables);

private:
    /// A referenced cell's value inside a formula evaluation (see calc/calc_state.h).
    friend class CCalculater;
    double CalcCellValue(int nRow, int nCol);

public:
    BOOL SetCellHttpLink(int nRow, int nCol, CString link);

    // ---- Editing services: undo and redo, clipboard, sorting, find ------------------------------
    /// Undoes the last recorded change; nothing when there is none.
    void OnUnDo();
    /// Redoes the change undone last.
    void OnReDo();
    /// Undoes every recorded change.
    void OnAllUndo();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    BOOL SortTextItems(int nCol, int bAscending);
    BOOL SortTextItems(int nCol, int bAscending, int low, int high);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, int nCol, int bAscending, LPARAM sortData);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, int nCol, int bAscending, LPARAM sortData, int low, int high);
    virtual void OnFixedRowClick(CCellID& cell);
    int GetSortColumn() const;
    BOOL GetSortAscending() const;
    BOOL FindString(CString text, long bFromFocus, int bIncludeFixed);

    // ---- Persistence: text file, archive, XML, string matrices ----------------------------------
    /// Writes the ".gri" text file: one line per row, the texts of a row joined with "," (no
    /// quoting; see docs/formats.md). The previous file stays whole until the new one is
    /// complete. On failure, a message box (through the modal hook) and FALSE.
    BOOL Save(const char* path);
    /// Replaces the grid with a ".gri" file's rows. On failure (no file, a line over 64 MiB, a
    /// grid that cannot fit in memory), a message box and FALSE.
    BOOL Load(const char* path);
    void OnSaveText();
    void OnLoadText();
    /// Stores or loads the row and column counts, then every cell's archive form row by row.
    /// @throws CArchiveException for a damaged or short archive (the cells read stay).
    /// @throws CMemoryException when the archive's grid cannot fit in memory.
    void Serialize(CArchive& ar) override;
    /// The grid as XML items, one per column of each title and value row pair.
    BOOL GetXmlData(CString& out);
    /// Rebuilds the grid from GetXmlData's form.
    /// @throws CMemoryException when memory runs out (the grid keeps what it read).
    void SetXmlData(const CString& xml);
    /// These three take the matrix only while the window exists.
    CGridCtrl& operator=(const CTsMatrixStr& matrix);
    CGridCtrl& operator=(const CMatrixStr& matrix);
    CGridCtrl& operator=(const CMatrixString& matrix);
    void SetMatrix(CMatrixString& matrix);
    BOOL InputTesselTitle(TESSELTITLE* titles, int count, int bMultiLine, int bColumns);
    void SetGridData(TESSELTITLE* titles, int row, int col, double value);
    void SetGridData(TESSELTITLE* titles, int row, int col, CString value);

    // ---- Window, geometry, scrolling and sizing ---------------------------------------------------
    /// Window creation. The constructor registers the window class "MFCGridCtrl".
    BOOL RegisterWindowClass();
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    BOOL SubclassWindow(HWND hWnd);
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Geometry (client pixels; rectangles include their right and bottom edges).
    long GetVirtualWidth() const;
    long GetVirtualHeight() const;
    int GetFixedColumnWidth() const;
    int GetFixedRowHeight() const;
    CCellID GetTopleftNonFixedCell() const;
    CCellRange GetVisibleNonFixedCellRange(LPRECT pRect = nullptr) const;
    CCellRange GetUnobstructedNonFixedCellRange() const;
    BOOL GetCellOrigin(int nRow, int nCol, LPPOINT p) const;
    BOOL GetCellOrigin(const CCellID& cell, LPPOINT p) const { return GetCellOrigin(cell.row, cell.col, p); }
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect, int bMerge = TRUE) const;
    /// The merged rectangle whatever the flag.
    BOOL GetCellRect(const CCellID& cell, LPRECT pRect, int bMerge = TRUE) const;
    void GetCellRectMerge(int nRow, int nCol, LPRECT pRect) const;
    BOOL GetTextRect(int nRow, int nCol, LPRECT pRect);
    BOOL GetTextRect(const CCellID& cell, LPRECT pRect) { return GetTextRect(cell.row, cell.col, pRect); }
    BOOL GetCellRangeRect(const CCellRange& range, LPRECT pRect) const;
    BOOL GetSelectCellRect(LPRECT pRect) const;
    CCellID GetCellFromPt(CPoint point, int bAllowFixedCellCheck = TRUE) const;
    CCellID GetCellFromPtOfMemo(CPoint point, int bAllowFixedCellCheck = TRUE) const;
    BOOL MouseOverRowResizeArea(CPoint& point) const;
    BOOL MouseOverColumnResizeArea(CPoint& point) const;
    BOOL IsCellVisible(int nRow, int nCol) const;
    BOOL IsCellVisible(CCellID cell) const { return IsCellVisible(cell.row, cell.col); }
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(CCellID& cell) { EnsureVisible(cell.row, cell.col); }
    /// The step that skips zero-width columns when the top-left cell is found: -1 after a
    /// left-arrow key, +1 otherwise (the keyboard handler sets it).
    void SetColumnSkipStep(int nStep);
    int GetColumnSkipStep() const;
    /// The built-in colour-swatch image list (bitmap 17126, 12 x 11 images).
    CImageList* GetImageList() const;
    /// Heights, widths or counts changed: the row (or column) given, or everything with (-1, -1).
    /// Code that writes m_arRowHeights or m_arColWidths directly calls it.
    void InvalidateGeometry(int nRow = -1, int nCol = -1);
    /// Rows (bRows) or columns inserted at nAt, nCount of them with size 0, or erased from
    /// nFirst to before nEnd, after the size array changed: the sums follow in time proportional
    /// to the lines after the change.
    void GeometryLinesInserted(BOOL bRows, int nAt, int nCount);
    void GeometryLinesErased(BOOL bRows, int nFirst, int nEnd);

    /// Scrolling (pixel positions of the window's own bars).
    int GetScrollPos32(int nBar, int bGetTrackPos = FALSE);
    BOOL SetScrollPos32(int nBar, int nPos, int bRedraw = TRUE);
    void ResetScrollBars();
    UINT GetWheelScrollLines() const;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

    /// Sizing.
    BOOL AutoSizeColumn(int nCol);
    BOOL AutoSizeRow(int nRow);
    void AutoSizeColumns();
    void AutoSizeRows();
    void AutoSize();
    void ExpandColumnsToFit();
    void ExpandRowsToFit();
    void ExpandToFit(int bExpandRows = FALSE, int bExpandCols = FALSE);
    CSize GetTextExtent(const char* str, int bBold = FALSE);
    virtual CSize GetCellExtent(int nRow, int nCol, CDC* pDC);

    /// Font, settings and size messages.
    LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection) override;
    void OnSize(UINT nType, int cx, int cy) override;

    /// Notifies the owner (or parent) with WM_NOTIFY and an NM_GRIDCELL record; with the
    /// notify-the-owner switch, that window's owner (or parent) as well.
    long SendMessageToParent(int nRow, int nCol, int nCode);

    // ---- In-place editing -------------------------------------------------------------------------
    /// Opens the editor for the cell's type, or makes the direct change for types without one.
    /// nChar is the key or character that started the edit (VK_LBUTTON for the mouse, 0 for none).
    virtual void OnEditCell(int nRow, int nCol, UINT nChar, int bFlags);
    /// The editors, created over `rect` (grid client pixels) with identifier nID (8). Each owns and
    /// destroys itself; the result is the editor while its window is open, or null when none
    /// opened (the grid keeps no pointer to it).
    virtual CWnd* CreateInPlaceEditControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                           int nChar);
    virtual CWnd* CreateInPlaceComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                            int nChar, CImageList* pImageList, const CStringArray& list,
                                            long nListStyle);
    virtual CWnd* CreateInPlaceIconComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                LPCTSTR szText, int nChar, CImageList* pImageList, int nSelect);
    virtual CWnd* CreateInPlaceColorComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                 LPCTSTR szText, int nChar);
    virtual CWnd* CreateInPlaceColorButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                  LPCTSTR szText, int nChar);
    virtual CWnd* CreateInPlaceSlideControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                            int nChar);
    virtual CWnd* CreateInPlaceFileButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                 LPCTSTR szText, int nChar, CString strFilter);
    virtual CWnd* CreateInPlaceDirectorControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                               LPCTSTR szText, int nChar, CString strFilter);
    virtual CWnd* CreateInPlaceUserButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                 LPCTSTR szText, int nChar, CString strFilter);
    virtual CWnd* CreateInPlaceTileControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                           int nChar, CString strFilter);
    /// An editor's end report: takes the value into the cell, notifies -106 and moves on by the
    /// key that ended the edit. A report for a cell that moved or went while its editor was open
    /// is ignored. *pResult is 0.
    void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);
    /// Stores a changed value: the old text for GetLastChangeData, the modified mark, the text
    /// (recorded for undo), the image, notification 1130.
    virtual void OnEndEditCell(int nRow, int nCol, CString str, int nImage);
    /// Message 0x8E2 from the colour editors: the focus cell's background becomes wParam (1130
    /// first when it differs). Returns 0.
    LRESULT OnColorChange(WPARAM wParam, LPARAM lParam);
    /// Notification 1164 with the focus cell; the focus frame is redrawn unless the selection is
    /// always shown.
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;

    // ---- Title tips and help tips -----------------------------------------------------------------
    /// A help tip at the centre of the cell (its merged block); it stays until a click, a key,
    /// HideHelpToolTip or the application's deactivation.
    void ShowHelpToolTip(long nRow, long nCol, CString text);
    void HideHelpToolTip();
    /// The grid's help tooltip (null until the window exists); hosts may restyle it.
    CPPToolTip* GetHelpToolTip() const;
    void OnDestroy() override;

    // ---- Message filtering ------------------------------------------------------------------------
    /// With return pass on, a key-down of Enter becomes Tab (return-pass-right on) or the down
    /// arrow before it is dispatched.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// TRUE for a key-down of Enter or Escape addressed to the grid window: a host's dialog calls
    /// it from its own message filter to keep those keys from closing the dialog.
    BOOL TranslateMsg(MSG* pMsg);

    // ---- Mouse and keyboard ---------------------------------------------------------------------
    /// Presses select, size, toggle, press buttons, open links and editors; moves extend the
    /// selection, drag a border band and offer the tips; the right button opens the context menu.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    /// Auto-scrolls a selection dragged past the window's edge (timer kGridAutoScrollTimer).
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    /// A press on a row header: the rows (or everything, on the corner) are selected.
    virtual void OnFixedColumnClick(CCellID& cell);
    /// Focus movement, range extension, Delete, F2 and the Ctrl shortcuts.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    /// Typed characters open the focus cell's editor or toggle its check box or radio button.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    UINT OnGetDlgCode() override;
    /// The commands of the context menu and the edit commands (ID_GRID_UNDO, ID_EDIT_COPY, …).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    /// The find command: asks with the find dialog, then FindString; says so when nothing is found.
    /// TRUE when a cell was found.
    BOOL OnEditFind();

protected:
    /// The anchor of range selections, and the cells a Ctrl-press keeps while a new pick adds to them
    /// (emptied first; filled with the current selection when bKeep).
    void SetSelectionStartCell(const CCellID& cell);
    CCellID GetSelectionStartCell() const;
    void KeepSelectionForPick(BOOL bKeep);
    CCellID InnerHeaderTarget(CCellID cell) const;
    void PressCheckBox(const CCellID& click, UINT nFlags);
    void PressRadio(const CCellID& click, UINT nFlags);
    void RedrawRadioGroup(int nRow, int nCol);
    void FocusClickedCell(const CCellID& click);
    bool PressButtonZone(const CCellID& click, CPoint point);
    void PressForSelection(const CCellID& click, UINT nFlags, CPoint point);
    bool StartBorderDrag(const CCellID& click, CPoint point);
    void InvertSizingBand(int at);
    void MoveSizingBand(CPoint point);
    void FinishBorderDrag(CPoint point);
    void AutoSizeBorderAt(CPoint point);
    void OfferTips(CPoint point);
    void HoverBorders(CPoint point);
    void UpdateHoverFlags(CPoint point);
    void ShowCursorAt(CPoint point);
    void StopAutoScroll();
    CCellID EdgeCell(CPoint point);
    void AdjustContextMenu(CMenu& popup) const;
    CCellID KeyTarget(UINT nChar, bool bShift, bool bCtrl, bool& bWrap);
    void DeleteByKey();
    void ToggleByChar(const CCellID& cell);

public:

    // ---- Painting ---------------------------------------------------------------------------------
    void OnPaint() override;
    /// Draws the whole visible grid: backgrounds, fixed cells, cells, grid lines, selection frame.
    virtual void OnDraw(CDC* pDC);
    /// Fills the fixed areas, the cell area and the area around the cells inside the clip box.
    void EraseBkgnd(CDC* pDC);
    /// Backgrounds are painted by OnDraw; nothing is erased here.
    BOOL OnEraseBkgnd(CDC* pDC) override;
    /// Rectangles include their right and bottom edges. FALSE when nothing was drawn.
    virtual BOOL DrawFixedCell(CDC* pDC, int nRow, int nCol, CRect rect, int bEraseBk, int bSuppressFocus = 0);
    virtual BOOL DrawCell(CDC* pDC, int nRow, int nCol, CRect rect, int bEraseBk);
    /// Draws one cell at once (on the window's context when none is given).
    BOOL RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
    BOOL RedrawCell(const CCellID& cell, CDC* pDC = nullptr) { return RedrawCell(cell.row, cell.col, pDC); }
    BOOL RedrawRow(int nRow);
    BOOL RedrawColumn(int nCol);
    BOOL InvalidateCellRect(const CCellID& cell);
    BOOL InvalidateCellRect(const CCellRange& range);
    void SetRedraw(int bAllowDraw, int bResetScrollBars = FALSE);
    void OnSysColorChange() override;
    /// Shaded faces of push-button cells: rebuilds the normal and the pressed face at the
    /// rectangle's size with one of nine patterns.
    void SetShade(const RECT* rect, UINT shadeID = 0, BYTE granularity = 8, BYTE highlight = 10, BYTE coloring = 0,
                  COLORREF color = 0);
    int OnDrawButtonBackground(CDC* pDC, const RECT* rect, int bPressed);
    void DrawButton(CDC* pDC, CString text, RECT* rect, int bPressed, int bDisabled);

    // ---- Grid-wide properties -------------------------------------------------------------------
    void SetTextColor(COLORREF colour) { m_crTextColour = colour; }
    COLORREF GetTextColor() const { return m_crTextColour; }
    void SetTextBkColor(COLORREF colour) { m_crTextBkColour = colour; }
    COLORREF GetTextBkColor() const { return m_crTextBkColour; }
    void SetBkColor(COLORREF colour) { m_crBkColour = colour; }
    COLORREF GetBkColor() const { return m_crBkColour; }
    void SetFixedTextColor(COLORREF colour) { m_crFixedTextColour = colour; }
    COLORREF GetFixedTextColor() const { return m_crFixedTextColour; }
    void SetFixedBkColor(COLORREF colour) { m_crFixedBkColour = colour; }
    COLORREF GetFixedBkColor() const { return m_crFixedBkColour; }
    void SetGridColor(COLORREF colour) { m_crGridColour = colour; }
    COLORREF GetGridColor() const { return m_crGridColour; }
    void SetCompleteColor(COLORREF colour) { m_crCompleteColour = colour; }
    COLORREF GetCompleteColor() const { return m_crCompleteColour; }
    void SetProcessColor(COLORREF colour) { m_crProcessColour = colour; }
    COLORREF GetProcessColor() const { return m_crProcessColour; }

    void SetGridLines(int nWhichLines);
    int GetGridLines() const { return m_nGridLines; }
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetGray(BOOL bGray = TRUE)
    {
        m_bGray = bGray;
        m_bEditable = !bGray;
    }
    BOOL IsGray() const { return m_bGray; }
    void SetListMode(BOOL bEnable = TRUE) { m_bListMode = bEnable; }
    BOOL GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(BOOL bSingle = TRUE) { m_bSingleRowSelection = bSingle; }
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
    void EnableSelection(BOOL bEnable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void EnableDragAndDrop(BOOL bAllow = TRUE) { m_bAllowDragAndDrop = bAllow; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetRowResize(BOOL bResize = TRUE) { m_bAllowRowResize = bResize; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(BOOL bResize = TRUE) { m_bAllowColumnResize = bResize; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetHeaderSort(BOOL bSortOnClick = TRUE) { m_bSortOnClick = bSortOnClick; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    void SetHandleTabKey(BOOL bHandleTab = TRUE) { m_bHandleTabKey = bHandleTab; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetDoubleBuffering(BOOL bBuffer = TRUE) { m_bDoubleBuffer = bBuffer; }
    BOOL GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void EnableTitleTips(BOOL bEnable = TRUE) { m_bTitleTips = bEnable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void EnableMultiDelete(BOOL bEnable = TRUE) { m_bMultiDelete = bEnable; }
    BOOL GetMultiDelete() const { return m_bMultiDelete; }
    void EnableReturnPass(BOOL bPass = TRUE, BOOL bRight = TRUE)
    {
        m_bReturnPass = bPass;
        m_bReturnPassRight = bRight;
    }
    BOOL IsReturnPass() const { return m_bReturnPass; }
    BOOL IsReturnPassRight() const { return m_bReturnPassRight; }
    void EnableInsertRow(BOOL bEnable = TRUE) { m_bInsertRow = bEnable; }
    BOOL GetInsertRow() const { return m_bInsertRow; }
    void EnableInsertCol(BOOL bEnable = TRUE) { m_bInsertCol = bEnable; }
    BOOL GetInsertCol() const { return m_bInsertCol; }
    void SetEnableContextMenu(BOOL bEnable = TRUE) { m_bEnableContextMenu = bEnable; }
    BOOL GetEnableContextMenu() const { return m_bEnableContextMenu; }
    void SetEdgeInsert(BOOL bEnable = TRUE) { m_bEdgeInsert = bEnable; }
    BOOL GetEdgeInsert() const { return m_bEdgeInsert; }
    void SetEdgeDelete(BOOL bEnable = TRUE) { m_bEdgeDelete = bEnable; }
    BOOL GetEdgeDelete() const { return m_bEdgeDelete; }
    void SetCheckEmptyCol(BOOL bCheck = TRUE) { m_bCheckEmptyCol = bCheck; }
    BOOL GetCheckEmptyCol() const { return m_bCheckEmptyCol; }
    void SetMaxRowCount(int nMax) { m_nMaxRowCount = nMax; }
    int GetMaxRowCount() const { return m_nMaxRowCount; }
    void SetMaxColCount(int nMax) { m_nMaxColCount = nMax; }
    int GetMaxColCount() const { return m_nMaxColCount; }
    void SetInsertThisOnly(BOOL bOnly = TRUE) { m_bInsertThisOnly = bOnly; }
    BOOL GetInsertThisOnly() const { return m_bInsertThisOnly; }
    void SetDeleteThisOnly(BOOL bOnly = TRUE) { m_bDeleteThisOnly = bOnly; }
    BOOL GetDeleteThisOnly() const { return m_bDeleteThisOnly; }
    void SetDefaultCharacterCount(int nCount) { m_nDefaultCharacterCount = nCount; }
    int GetDefaultCharacterCount() const { return m_nDefaultCharacterCount; }
    void SetAutoCheckAllOnFixCheck(BOOL bAuto = TRUE) { m_bAutoCheckAllOnFixCheck = bAuto; }
    BOOL IsAutoCheckAllOnFixCheck() const { return m_bAutoCheckAllOnFixCheck; }
    void SetTypeAutoCheckAllOnFixCheck(int nType) { m_nTypeAutoCheckAllOnFixCheck = nType; }
    int GetTypeAutoCheckAllOnFixCheck() const { return m_nTypeAutoCheckAllOnFixCheck; }
    void SetAlwaysDisplaySelection(BOOL bAlways = TRUE) { m_bAlwaysDisplaySelection = bAlways; }
    BOOL IsAlwaysDisplaySelection() const { return m_bAlwaysDisplaySelection; }
    void SetFitSizeUserImageList(BOOL bFit = TRUE) { m_bFitSizeUserImageList = bFit; }
    BOOL IsFitSizeUserImageList() const { return m_bFitSizeUserImageList; }
    void SetSendMessageToParentOwner(BOOL bOwner = TRUE) { m_bSendMessageToParentOwner = bOwner; }
    BOOL IsSendMessageToParentOwner() const { return m_bSendMessageToParentOwner; }
    void SetShowMsgPasteTextToGrid(BOOL bShow = TRUE) { m_bShowMsgPasteTextToGrid = bShow; }
    BOOL GetShowMsgPasteTextToGrid() const { return m_bShowMsgPasteTextToGrid; }
    void SetShowComboDownImage(BOOL bShow = TRUE) { m_bShowComboDownImage = bShow; }
    BOOL GetShowComboDownImage() const { return m_bShowComboDownImage; }
    void SetCellColorAuto(BOOL bAuto = TRUE) { m_bCellColorAuto = bAuto; }
    BOOL GetCellColorAuto() const { return m_bCellColorAuto; }
    void SetRunningThread(BOOL bRunning);
    BOOL GetRunningThread() const { return m_bRunningThread; }
    /// Returns the previous mode (GM_IDLE, GM_PICK_CELLS, …).
    int SetMouseMode(int nMode);
    int GetMouseMode() const;
    void SetInsertRowTitle(CString title) { m_strInsertRowTitle = title; }
    CString GetInsertRowTitle() const { return m_strInsertRowTitle; }
    void SetInsertColTitle(CString title) { m_strInsertColTitle = title; }
    CString GetInsertColTitle() const { return m_strInsertColTitle; }
    void SetInitFileDlgText(CString text) { m_strInitFileDlgText = text; }
    CString GetInitFileDlgText() const { return m_strInitFileDlgText; }
    void SetUserImageList(CImageList* pList) { m_pUserImageList = pList; }
    CImageList* GetUserImageList() const { return m_pUserImageList; }
    void SetUserDialog(CUserDialog* pDialog) { m_pUserDialog = pDialog; }
    CUserDialog* GetUserDialog() const { return m_pUserDialog; }
    void SetFunctionEditCtrl(CWnd* pEdit);
    CWnd* GetFunctionEditCtrl() const { return m_pFunctionEdit; }
    void SetComboString(const CStringArray& list);
    CStringArray& GetComboString() { return m_arComboString; }
    static void SetComboButton(int nView) { m_nComboButtonView = nView; }
    static int GetComboButton() { return m_nComboButtonView; }

    BOOL GetRedraw() const { return m_bAllowDraw; }
    BOOL GetTotalsFlag() const { return m_bHasTotals; }
    void SetTotalsFlag(BOOL bTotals) { m_bHasTotals = bTotals; }

    /// The grid font: new cells take it; setting it on the window copies it into every cell.
    const LOGFONT& GetGridFont() const;
    void ApplyGridFont(const LOGFONT& font, int blankWidth, int textHeight, int externalLeading, int averageCharWidth);

    // ---- Printing and preview ---------------------------------------------------------------------
    // Every column scaled to the printable width, the rows over as many pages as they need, the
    // fixed rows under the header band of every page, the footer with the page number and the
    // date. Print shows the print dialog first when bShowDialog is non-zero; without it, it
    // prints on the printer that the last confirmed dialog chose (nothing before there was one).
    void Print(int bShowDialog = TRUE);
    // Opens the preview frame, or focuses the one that is open.
    void PrintPreview();
    // Gives the grid the printer that Print(FALSE) prints on (a context of
    // ardeno::CreatePrinterDC); the grid owns it from then on.
    void SetPrinterDC(HDC hPrinter);
    BOOL IsPrintPreviewOpen() const;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

protected:
    virtual void PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintFooter(CDC* pDC, CPrintInfo* pInfo);
    // The cells of rows [nFirstRow, nEndRow) from logical y 0, clipped to the band's height; fixed
    // rows as fixed cells.
    void PrintRowBand(CDC* pDC, int nFirstRow, int nEndRow, int nBandHeight, BOOL bFixed);
    // The preview's view reports its end.
    friend class CViewPrintPreview;
    std::unique_ptr<ardeno::detail::PrintState> m_pPrint;

protected:
    /// Repaints and scroll-bar updates happen only while the window exists and redrawing is on.
    bool CanRedraw() const { return GetSafeHwnd() != nullptr && m_bAllowDraw; }
    void RepaintWindow();
    void RecalcScrollBars();
    /// After the counts or sizes changed: new scroll bars and a full repaint, when drawing is possible.
    void RefreshAfterResize()
    {
        if (!CanRedraw()) return;
        RecalcScrollBars();
        RepaintWindow();
    }
    void RedrawCellIfVisible(int nRow, int nCol);
    void NotifyParent(int nRow, int nCol, int nCode);
    /// The messages of in-place editing that reach the grid's window procedure: the editors' end
    /// reports and the colour message. False for any other message.
    bool RouteEditingMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// The direct changes of OnEditCell: a rotating list's next entry, a cell's own user dialog.
    void RotateComboText(int nRow, int nCol, const CString& text, const CStringArray& entries);
    void RunCellUserDialog(int nRow, int nCol);
    /// After an edit ended with a key: the focus moves on by that key and the next editor opens.
    void MoveOnAfterEdit(int nRow, int nCol, UINT nKey);
    /// The title tip and the help tooltip of the window (made by the tips subsystem).
    void CreateTitleTipWindow();
    void CreateHelpToolTip();
    void HideTitleTip();
    /// Offered by the mouse handling: shows the title tip over a cell's text rectangle (client
    /// coordinates) when the text does not fit; the pointer may roam the hover rectangle.
    void ShowTitleTip(const CRect& textRect, const CString& text, const CRect& hoverRect, const LOGFONT* font);
    /// The memo of the cell under the pointer for the help tooltip (empty: none); a non-empty memo
    /// shows after the help tooltip's delay.
    void OfferMemoTip(const CString& memo);
    /// Lets the help tooltip see an input message before the grid handles it.
    void RelayToHelpToolTip(MSG* pMsg);

    /// Cell table helpers.
    void DeleteCellAt(int nRow, int nCol);
    /// Clears the merge and tree links that name the cells of a block about to be removed.
    void UnlinkCellsBeforeRemoval(int nRowBegin, int nRowEnd, int nColBegin, int nColEnd);
    /// Cells in the block moved relative to each other or their neighbours: call it after moving
    /// cells around (a sort, a swap, a shifted row) so that removals still find every link.
    void NoteCellsMoved(int nRowBegin, int nRowEnd, int nColBegin, int nColEnd);
    void CopyFontIntoCells();

    /// Dimensions and cells.
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
    std::vector<std::vector<CGridCell*>> m_RowData;
    std::vector<UINT> m_arRowHeights;
    std::vector<UINT> m_arColWidths;
    int m_nDefCellHeight = 10;
    int m_nDefCellWidth = 30;
    int m_nMargin = 0;
    std::uint32_t m_nFontId = 0;

    /// Colours.
    COLORREF m_crTextColour = 0;
    COLORREF m_crTextBkColour = 0xFAFAE1;
    COLORREF m_crBkColour = 0;
    COLORREF m_crFixedTextColour = 0;
    COLORREF m_crFixedBkColour = 0;
    COLORREF m_crGridColour = 0xC0C0C0;
    COLORREF m_crCompleteColour = 0xFF00FF;
    COLORREF m_crProcessColour = 0x81C0C0;
    COLORREF m_crWindowText = 0;
    COLORREF m_crWindowColour = 0;
    COLORREF m_cr3DFace = 0;
    COLORREF m_crShadow = 0;

    /// Switches.
    int m_nGridLines = 3;
    BOOL m_bEditable = TRUE;
    BOOL m_bGray = FALSE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bAllowRowResize = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bSortOnClick = TRUE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    BOOL m_bTitleTips = TRUE;
    BOOL m_bMultiDelete = FALSE;
    BOOL m_bReturnPass = FALSE;
    BOOL m_bReturnPassRight = TRUE;
    BOOL m_bInsertRow = TRUE;
    BOOL m_bInsertCol = TRUE;
    BOOL m_bEnableContextMenu = TRUE;
    BOOL m_bEdgeInsert = TRUE;
    BOOL m_bEdgeDelete = FALSE;
    BOOL m_bCheckEmptyCol = TRUE;
    int m_nMaxRowCount = -1;
    int m_nMaxColCount = -1;
    BOOL m_bInsertThisOnly = FALSE;
    BOOL m_bDeleteThisOnly = FALSE;
    int m_nDefaultCharacterCount = 12;
    BOOL m_bAutoCheckAllOnFixCheck = TRUE;
    int m_nTypeAutoCheckAllOnFixCheck = 0;
    BOOL m_bAlwaysDisplaySelection = TRUE;
    BOOL m_bFitSizeUserImageList = FALSE;
    BOOL m_bSendMessageToParentOwner = FALSE;
    BOOL m_bShowMsgPasteTextToGrid = TRUE;
    BOOL m_bShowComboDownImage = TRUE;
    BOOL m_bCellColorAuto = TRUE;
    BOOL m_bRunningThread = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bHasTotals = FALSE;
    BOOL m_bModified = FALSE;
    /// Set whenever a cell may have gained GVS_MODIFIED through the grid (or a cell handed in).
    BOOL m_bCellBitsMayBeModified = FALSE;

    CString m_strInsertRowTitle;
    CString m_strInsertColTitle;
    CString m_strInitFileDlgText;
    CImageList* m_pUserImageList = nullptr;
    CUserDialog* m_pUserDialog = nullptr;
    CWnd* m_pFunctionEdit = nullptr;
    CStringArray m_arComboString;
    static int m_nComboButtonView;

    /// Rows, columns and selection helpers.
    void RedrawFixedCellsOfColumn(int nCol);
    void RedrawFixedCellsOfRow(int nRow);
    void RedrawInnerHeaders(const CCellID& cell, bool bFirstOnly);
    void ClearSelectionKeepFocus();
    void GrowOverMerges(int& nMinRow, int& nMinCol, int& nMaxRow, int& nMaxCol);
    void RedrawCellsIfVisible(const ardeno::detail::CellRegion& cells);
    void RedrawSelectionFrame(const CCellRange& bounds);
    void ResyncSelectionFromBits(const CCellRange& range);
    CGridCell* FocusedCellObject() const;
    void KeepFocusBitInStep(CGridCell* pOldFocused);
    void InsertEmptyRowAt(int nRow);
    CSize HeadingExtent(const char* heading);
    int FinishRowInsertion(const char* heading, int nRow, long nHeight, CGridCell* pOldFocused);
    void RemoveRows(int nFirst, int nEnd);
    void RemoveColumns(int nFirst, int nEnd);
    void ResyncSelectedKey(int nRow, int nCol);
    /// Keeps on a structural undo record the fixed count with and without its line.
    void NoteFixedCounts(CHistory* structural, int withLine, int withoutLine);
    void DeleteRowWithHistory(int nRow, const CCellID& focus);
    void DeleteColumnWithHistory(int nCol, const CCellID& focus);

    /// Undo, clipboard and sort helpers.
    bool ReplayHistoryRecord(CHistory& record);
    void InsertCellIntoRowReplay(int nRow, int nCol);
    void FinishStructuralReplay(const CHistory& last);
    /// Sets the fixed row (rows) or column count a replay must give back; -1 leaves it.
    void RestoreFixedCount(bool rows, int count);
    /// False, changing nothing, when the growth is out of proportion to the grid or memory.
    bool GrowForPaste(const CCellID& cell, int nRowsNeeded, int nColsNeeded);
    void MoveRowsToOrder(int nLow, const std::vector<int>& order);

    /// Persistence helpers.
    void LoadGriRows(CFile& file, const char* path, unsigned long long densityLimit);
    void LoadXmlItems(const CString& xml);

    /// Subsystem state.
    std::unique_ptr<ardeno::detail::SelectionState> m_pSelection;
    std::unique_ptr<ardeno::detail::HistoryState> m_pHistory;
    std::unique_ptr<ardeno::detail::EditingState> m_pEditing;
    std::unique_ptr<ardeno::detail::StructureState> m_pStructure;
    std::unique_ptr<ardeno::detail::PersistenceState> m_pPersistence;
    std::unique_ptr<ardeno::detail::CalcState> m_pCalc;
    std::unique_ptr<ardeno::detail::ViewState> m_pView;
    std::unique_ptr<ardeno::detail::PaintState> m_pPaint;
    std::unique_ptr<ardeno::detail::MouseState> m_pMouse;
    std::unique_ptr<ardeno::detail::TipsState> m_pTips;

    /// The code page stays as it is while the grid holds texts in it.
    ardeno::detail::CodePageHold m_codePageHold;
};

/// Dialog data exchange of a grid placed on a dialog: attaches the grid to the placeholder control
/// `nIDC` the first time (the grid then takes over that window).
ARDENO_API void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rControl);

// The grids derived from CGridCtrl belong to the umbrella as well.
#include <ardeno/gridctrlmng.h>
#include <ardeno/findstrdlg.h>
// The colour pickers and the folder and user dialogs.
#include <ardeno/colorpickers.h>
#include <ardeno/folderdialog.h>
#include <ardeno/userdialog.h>
// The print preview's view.
#include <ardeno/viewprintpreview.h>
