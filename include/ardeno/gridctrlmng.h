// CGridCtrlMng: a grid built from a registry of cells bound to host variables.
//
// The host registers one entry per cell (AddCell), adjusts the entry just added
// (SetCell..., SetLastCell...), builds the grid (SetDataInitAtGrid or UpdateData(0)) and reads
// the cells back into its variables (UpdateData(1)). The variables stay the host's and must
// outlive their entries; the manager owns the entries.
#pragma once

#include <ardeno/export.h>

#include <ardeno/detail/position_index.h>
#include <ardeno/gridctrl.h>
#include <ardeno/hostcontainers.h>
#include <ardeno/platform/dataobject.h>
#include <ardeno/units.h>


class CImageList;
class CUserDialog;

/// One bound cell. A new record has every field 0 or null except those initialised below.
class ARDENO_API structGridCell : public CObject {
public:
    structGridCell() = default;
    structGridCell(const structGridCell&) = default;
    structGridCell& operator=(const structGridCell&) = default;
    ~structGridCell() override = default;

    long m_nRow = 0;
    long m_nCol = 0;
    CDPoint* m_pPoint = nullptr;
    CString* m_pString = nullptr;
    double* m_pDouble = nullptr;
    long* m_pLong = nullptr;
    int* m_pInt = nullptr;
    CDPointArray* m_pPointArray = nullptr;
    CTypedPtrArray<CObArray, CDoubleArray*>* m_pArrayArray = nullptr;
    CDoubleArray* m_pDoubleArray = nullptr;
    void* m_pSave = nullptr;
    /// The value is an index into the combo list, counted from m_nBaseOfIndex.
    int m_bIndexMode = 0;
    /// Bound type 0 to 10 (plain, bar name, combo entry, /1000, check box, percent, radio group,
    /// image, linked combo, x1000, thousands separators).
    int m_nType = 0;
    CString m_strTitle;
    CStringArray m_arrCombo;
    unsigned int m_nFormat = 0;
    /// Edit state 0 to 3: editable, read-only, editable (second colours), read-only highlighted.
    unsigned int m_nState = 0;
    /// Decimals; (unsigned)-1 or anything above 7 means the general format.
    unsigned int m_nDec = 0;
    CUserDialog* m_pUserDialog = nullptr;
    long m_nBaseOfIndex = 0;
    long m_nIndexOuter = 0;
    long m_nIndex = 0;
    /// Point arrays: non-zero binds x, zero binds y.
    int m_bPointX = 0;
    COLORREF m_clrBk = 0;
    long m_nHeight = 0;
    long m_nWidth = 0;
    int m_bPrintZero = 0;
    CString m_strUnit;
    CString m_strUnitShow;
    int m_bNotMerge = 0;
    long m_nBitmap = 0;
    int m_bMinLimit = 0;
    double m_dMinLimit = 0.0;
    int m_bMaxLimit = 0;
    double m_dMaxLimit = 0.0;
    long m_nRadioRow1 = -1;
    long m_nRadioCol1 = -1;
    long m_nRadioRow2 = -1;
    long m_nRadioCol2 = -1;
    long m_nBitmapCheck1 = -1;
    long m_nBitmapCheck2 = -1;
    /// Yield strength that names the bars of type 1; -1.0 means the manager's default.
    double m_dFy = -1.0;
};

/// A grid built from a registry of cells bound to host variables, with units and limits.
///
/// Register one entry per cell (AddCell), adjust the entry just added (SetCell..., SetLastCell...),
/// build the grid (SetDataInitAtGrid or UpdateData(0)) and read the cells back into the variables
/// (UpdateData(1)). The manager owns the entries; the variables stay the host's and must outlive
/// their entries. Like every grid, it lives on the UI thread.
class ARDENO_API CGridCtrlMng : public CGridCtrl {
    DECLARE_DYNCREATE(CGridCtrlMng)

public:
    CGridCtrlMng();
    explicit CGridCtrlMng(double fy);
    ~CGridCtrlMng() override;

    // ---- Registry ---------------------------------------------------------------------------
    int InitGrid();
    int InitGrid(double fy);
    void ClearCellInfo();

    /// Each overload rewrites the entry at (row, col) or appends a new one; all return 1.
    int AddCell(long row, long col, int* p, UINT format, UINT state, CString title, UINT type,
                const CStringArray& combo, CUserDialog* dlg);
    int AddCell(long row, long col, long* p, UINT format, int indexMode, UINT state, CString title, UINT type,
                const CStringArray& combo, CUserDialog* dlg);
    int AddCell(long row, long col, double* p, UINT format, UINT state, CString title, UINT type,
                const CStringArray& combo, CUserDialog* dlg, UINT dec, int indexMode);
    int AddCell(long row, long col, CString* p, UINT format, UINT state, CString title, UINT type,
                const CStringArray& combo, CUserDialog* dlg);
    int AddCell(long row, long col, CDPoint* p, UINT format, UINT state, CString title, UINT type,
                const CStringArray& combo, CUserDialog* dlg);
    int AddCell(long row, long col, CDPointArray* p, long index, int pointX, UINT format, UINT state,
                CString title, UINT type, const CStringArray& combo, CUserDialog* dlg, UINT dec);
    int AddCell(long row, long col, CDoubleArray* p, long index, UINT format, UINT state, CString title,
                UINT type, const CStringArray& combo, CUserDialog* dlg, UINT dec);
    int AddCell(long row, long col, CDoubleArrayArray* p, long outer, long index, UINT format, UINT state,
                CString title, UINT type, const CStringArray& combo, CUserDialog* dlg, UINT dec);
    int AddCell(long row, long col, CString text, UINT format, UINT state);
    int AddCellForSave(long row, long col, void* p);

    /// Modify the entry added last; nothing happens on an empty registry.
    void SetCellDec(UINT dec);
    void SetCellPrintZero(int printZero);
    void SetCellBaseOfIndex(long base);
    void SetCellUnit(CString unit, CString unitShow);
    void SetLastCellBKColor(unsigned long colour);
    void SetLastCellSize(long height, long width);
    void SetLastCellNotMerge(int notMerge);
    void SetLastCellBitmap(long bitmapId);
    void SetLastCellBitmapCheck(long checkedId, long uncheckedId);
    void SetLastCellFy(double fy);
    void SetLastCellRangeOfRadio(long row1, long col1, long row2, long col2);
    void SetLastCellMinMaxLimit(double a, double b);
    void SetLastCellMinLimit(double value);
    void SetLastCellMaxLimit(double value);

    /// Manager settings.
    void SetCellBKColor(unsigned long s1, unsigned long s2, unsigned long s3, unsigned long s0);
    void SetCellTextColor(unsigned long s1, unsigned long s2, unsigned long s3, unsigned long s0);
    void SetCellSize(long height, long width);
    void SetLastCellImageList(CImageList* pImageList);

    /// Finders. GetCell(long, long) names a registry entry; the grid's cell is CGridCtrl::GetCell.
    structGridCell* GetCell(long row, long col);
    structGridCell* GetCellLast();
    structGridCell* GetCurrentCell();
    int GetCellCount(long& rows, long& cols, int withSave);
    int IsNotMerge(long row, long col);
    long GetIdxRange(CCellRange range, long row, long col);
    int GetRowColRange(CCellRange range, long index, long& row, long& col);
    int IsNumber(char c);
    /// Entries in registration order.
    long GetEntryCount() const { return static_cast<long>(m_arrCell.GetSize()); }
    structGridCell* GetEntry(long index) const { return m_arrCell.GetAt(index); }

    // ---- Building the grid ------------------------------------------------------------------
    int SetDataInitAtGrid();
    int SetGridDefault(long rows, long cols, long fixedRows, long fixedCols, int resetAttrib, int force);
    void SetGridStateDefault();
    int MergeGrid(long row1, long row2, long col1, long col2, int mergeInRows, int mergeInCols, int pad,
                  long format);
    int MergeGridEx(long row1, long row2, long col1, long col2, int mergeInRows, int mergeInCols, long format);
    void InsertColumnMng(long col, int remove);

    // ---- Value exchange ---------------------------------------------------------------------
    /// 0: variables into the grid; non-zero: cells into the variables, refusing values outside
    /// an entry's limits with a hint at the cell. Always 1.
    int UpdateData(int save);
    CString GetStrDouble(structGridCell* entry, double value);
    int IsIncludeMinMaxLimit(structGridCell* entry);
    /// The hint of the last value UpdateData refused (empty until one is refused).
    CString GetLastHint() const { return m_strLastHint; }

    // ---- Units and bar names ----------------------------------------------------------------
    double GetValueUnitType(double value, structGridCell* entry, int toVariable);
    void InitArrDia(double fy);
    const CStringArray& GetArrDia() const { return m_arrDia; }
    double GetDefaultFy() const { return m_dDefaultFy; }

    // ---- Message routing --------------------------------------------------------------------
    /// A left-button press or double click on the grid window hands the focus cell's bound list
    /// to the grid's combo box (types 1, 2 and 7) or links a type-8 cell to its variable; 1 when
    /// it did.
    int ViewGridCellForCombo(MSG* pMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL TranslateMsg(MSG* pMsg);

protected:
    /// What a click on the focus cell does: hands a bound list to the grid's combo box, or links
    /// a type-8 cell to its variable. 1 when the entry is a list cell that was handled.
    int ComboForFocusCell();

    /// The registry in registration order; the entries are owned.
    CTypedPtrArray<CObArray, structGridCell*> m_arrCell;
    /// Edit-state colours: background and text of states 1, 2, 0 and 3.
    COLORREF m_clrBkState1 = 0xFFFAFD;
    COLORREF m_clrTextState1 = 0x000000;
    COLORREF m_clrBkState2 = 0xFFFAFD;
    COLORREF m_clrTextState2 = 0x000000;
    COLORREF m_clrBkState0 = 0xFFFAFD;
    COLORREF m_clrTextState0 = 0x000000;
    COLORREF m_clrBkState3 = 0xC8F2FF;
    COLORREF m_clrTextState3 = 0x808080;
    CStringArray m_arrDia;
    CImageList* m_pImageList = nullptr;
    long m_nCellHeight = -1;
    long m_nCellWidth = -1;
    long m_nFixedColMng = 1;
    long m_nFixedRowMng = 1;
    double m_dDefaultFy = 1000.0;

private:
    long GetIdxCell(long row, long col);
    long FindString(const CStringArray& list, CString text);
    int IsDrawTextInCell(structGridCell* entry);
    int SetCellTypeMng(structGridCell* entry);
    double GetValueForSave(structGridCell* entry);
    long GetValueForSavelong(structGridCell* entry);
    int IsApplyUnit(structGridCell* entry);
    CString GetStringDia(double diameter, double fy);
    double GetDia(CString name);

    /// The entry at (row, col) rewritten in place, or a new one appended.
    structGridCell* EntryForAdd(long row, long col);
    void DeleteAllEntries();
    void RebuildIndex();
    /// Text and grid state of one entry while the grid is built.
    void ShowEntry(structGridCell* entry);
    /// Reads one entry's cell into its variable.
    void StoreEntry(structGridCell* entry, double v, long lv);
    /// Shows the hint for a refused value at the cell.
    void ShowHint(long row, long col, const CString& text);
    void FocusGrid();
    /// Switches off the platform's tooltips and hides the grid's help tip.
    void HideTips();
    /// Cells after (row, col), down the column or along the row up to last, that join its run.
    long RunLength(long row, long col, long last, bool down);

    /// (row, col) -> registry index of the first entry there; kept beside the registry so that
    /// finding an entry never walks it.
    ardeno::detail::PositionIndex m_cellIndex;
    CString m_strLastHint;
};

/// A plain grid for database binding; it only switches off the automatic cell colouring.
class ARDENO_API CGridCtrlDBBind : public CGridCtrl {
public:
    CGridCtrlDBBind();
    ~CGridCtrlDBBind() override;
};

/// A data object of the platform's transfer interface that implements none of its operations;
/// nothing in the library creates one.
class ARDENO_API CGridCtrlObject : private IDataObject {
public:
    CGridCtrlObject() = default;
    CGridCtrlObject(const CGridCtrlObject&) = default;
    CGridCtrlObject& operator=(const CGridCtrlObject&) = default;
    virtual ~CGridCtrlObject();
};
