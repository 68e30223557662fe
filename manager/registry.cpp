// The registry of bound cells: construction, adding and adjusting entries, settings, finders.
#include <ardeno/gridctrlmng.h>

#include <algorithm>

// Keeps the list of entries that tie grid positions to host variables, array elements or plain
// texts. m_arrCell owns the entries and m_cellIndex maps a position to a place in that array, so a
// change to one has to be followed in the other. The AddCell overloads get their entry from
// EntryForAdd, which reuses the one already at the position. The setters built on GetCellLast
// adjust the entry at the end of the array, so they belong directly after the AddCell that created
// it. The finders at the end read the registry or do plain arithmetic on ranges.
IMPLEMENT_DYNCREATE(CGridCtrlMng, CGridCtrl)

CGridCtrlMng::CGridCtrlMng() : CGridCtrlMng(1000.0) {}

CGridCtrlMng::CGridCtrlMng(double fy) : CGridCtrl(0, 0, 0, 0), m_dDefaultFy(fy)
{
    SetCellColorAuto(FALSE);
    // Needs m_dDefaultFy to be set already, because the bar names are made by comparing with it in
    // GetStringDia.
    InitArrDia(m_dDefaultFy);
}

CGridCtrlMng::~CGridCtrlMng()
{
    DeleteAllEntries();
}

int CGridCtrlMng::InitGrid()
{
    DeleteAllEntries();
    InitArrDia(m_dDefaultFy);
    return 1;
}

int CGridCtrlMng::InitGrid(double fy)
{
    // Stored before the call, since InitGrid builds the list of bar names from this member.
    m_dDefaultFy = fy;
    return InitGrid();
}

void CGridCtrlMng::ClearCellInfo()
{
    DeleteAllEntries();
}

// The array holds plain pointers, so the entries must be deleted before RemoveAll forgets them.
// The index is cleared too, as its places would otherwise refer to entries that no longer exist.
// Pointers got earlier from GetCell or GetCellLast are invalid afterwards.
void CGridCtrlMng::DeleteAllEntries()
{
    for (CObject* entry : m_arrCell) delete static_cast<structGridCell*>(entry);
    m_arrCell.RemoveAll();
    m_cellIndex.Clear();
}

// Walks the array upwards, so that of two entries at the same position the one with the lower
// place is the one found. Must run after anything that moves entries or changes their order.
void CGridCtrlMng::RebuildIndex()
{
    m_cellIndex.Clear();
    for (INT_PTR i = 0; i < m_arrCell.GetSize(); ++i) {
        const structGridCell* entry = m_arrCell.GetAt(i);
        m_cellIndex.InsertIfAbsent(entry->m_nRow, entry->m_nCol, static_cast<long>(i));
    }
}

long CGridCtrlMng::GetIdxCell(long row, long col)
{
    // The index follows every change the manager makes; an entry a host moved by writing its
    // position directly is caught when its old key is hit, and the index is rebuilt once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const long index = m_cellIndex.Find(row, col);
        // An unknown position is answered at once, without a rebuild. An entry moved by the host
        // is therefore not found under its new position until something has rebuilt the index.
        if (index < 0) return -1;
        if (index < m_arrCell.GetSize()) {
            const structGridCell* entry = m_arrCell.GetAt(index);
            if (entry->m_nRow == row && entry->m_nCol == col) return index;
        }
        // Say an entry was moved from (2,3) to (2,5) by the host. Asking for (2,3) hits its place,
        // the stored position disagrees, and after the rebuild the second round returns -1. Two
        // rounds are enough, because a fresh index agrees with the entries.
        RebuildIndex();
    }
    return -1;
}

// Returns the entry already at the position or appends a new one, so adding a cell twice rewrites
// it instead of making a duplicate. A rewritten entry keeps its old place in the array, and thus
// does not become the one GetCellLast returns.
structGridCell* CGridCtrlMng::EntryForAdd(long row, long col)
{
    const long index = GetIdxCell(row, col);
    if (index >= 0) return m_arrCell.GetAt(index);
    auto* entry = new structGridCell;
    entry->m_nRow = row;
    entry->m_nCol = col;
    const INT_PTR added = m_arrCell.Add(entry);
    // Entered right after the append, with the place Add returned, so lookups work without a
    // rebuild.
    m_cellIndex.InsertIfAbsent(row, col, static_cast<long>(added));
    return entry;
}

namespace {

// An entry may be reused for another kind of variable. Without this, a cell first bound to an int
// and then to a double would keep both pointers, and code that tests them in turn could pick the
// old one.
void ClearVariables(structGridCell& e)
{
    e.m_pPoint = nullptr;
    e.m_pString = nullptr;
    e.m_pDouble = nullptr;
    e.m_pLong = nullptr;
    e.m_pInt = nullptr;
    e.m_pPointArray = nullptr;
    e.m_pArrayArray = nullptr;
    e.m_pDoubleArray = nullptr;
    e.m_pSave = nullptr;
}

// What every registration resets; what it does not name (index mode, array indexes, units,
// the radio rectangle, the bar strength) survives a rewrite.
void ResetPresentation(structGridCell& e)
{
    e.m_bMinLimit = 0;
    e.m_dMinLimit = 0.0;
    e.m_bMaxLimit = 0;
    e.m_dMaxLimit = 0.0;
    e.m_nBaseOfIndex = 0;
    e.m_clrBk = static_cast<COLORREF>(-1);
    e.m_nHeight = -1;
    e.m_nWidth = -1;
    e.m_bPrintZero = 1;
    e.m_bNotMerge = 0;
    e.m_nBitmap = -1;
    e.m_nBitmapCheck1 = -1;
    e.m_nBitmapCheck2 = -1;
}

// Does the part the overloads share. It nulls the variable pointers, so an overload has to set its
// own pointer after this call, not before. It leaves m_nDec alone, which each overload sets
// itself.
void SetCommon(structGridCell& e, UINT format, UINT state, const CString& title, UINT type,
               const CStringArray& combo, CUserDialog* dlg)
{
    ClearVariables(e);
    ResetPresentation(e);
    e.m_nFormat = format;
    e.m_nState = state;
    e.m_strTitle = title;
    e.m_nType = static_cast<int>(type);
    // The list is copied, so the caller's combo array may change or go away afterwards.
    e.m_arrCombo.Copy(combo);
    e.m_pUserDialog = dlg;
}

// Stored in m_nDec by the overloads that take no dec argument.
constexpr UINT kGeneralFormat = static_cast<UINT>(-1);

// Grows a bound array so that element index exists.
template <class Array, class Element>
void GrowTo(Array& array, long index, const Element& zero)
{
    while (index >= 0 && array.GetSize() <= index) array.Add(zero);
}

} // namespace

// The pattern for the overloads: find or create the entry, reset it, then bind the variable. Only
// the pointer is kept, so the variable must outlive the entry or the next DeleteAllEntries.
int CGridCtrlMng::AddCell(long row, long col, int* p, UINT format, UINT state, CString title, UINT type,
                          const CStringArray& combo, CUserDialog* dlg)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pInt = p;
    e.m_nDec = kGeneralFormat;
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, long* p, UINT format, int indexMode, UINT state, CString title,
                          UINT type, const CStringArray& combo, CUserDialog* dlg)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pLong = p;
    e.m_bIndexMode = indexMode;
    e.m_nDec = kGeneralFormat;
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, double* p, UINT format, UINT state, CString title, UINT type,
                          const CStringArray& combo, CUserDialog* dlg, UINT dec, int indexMode)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pDouble = p;
    e.m_nDec = dec;
    e.m_bIndexMode = indexMode;
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, CString* p, UINT format, UINT state, CString title, UINT type,
                          const CStringArray& combo, CUserDialog* dlg)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pString = p;
    e.m_nDec = kGeneralFormat;
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, CDPoint* p, UINT format, UINT state, CString title, UINT type,
                          const CStringArray& combo, CUserDialog* dlg)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pPoint = p;
    e.m_nDec = kGeneralFormat;
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, CDPointArray* p, long index, int pointX, UINT format, UINT state,
                          CString title, UINT type, const CStringArray& combo, CUserDialog* dlg, UINT dec)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pPointArray = p;
    e.m_nIndex = index;
    e.m_bPointX = pointX;
    e.m_nDec = dec;
    // Makes the bound element exist at registration, which changes the host's array: with 2 points
    // and index 4, three default points are added and the size becomes 5. A negative index adds
    // nothing, and a null array is registered without growth.
    if (p) GrowTo(*p, index, CDPoint());
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, CDoubleArray* p, long index, UINT format, UINT state, CString title,
                          UINT type, const CStringArray& combo, CUserDialog* dlg, UINT dec)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pDoubleArray = p;
    e.m_nIndex = index;
    e.m_nDec = dec;
    // Growth appends zeros and leaves existing values as they are.
    if (p) GrowTo(*p, index, 0.0);
    return 1;
}

int CGridCtrlMng::AddCell(long row, long col, CDoubleArrayArray* p, long outer, long index, UINT format,
                          UINT state, CString title, UINT type, const CStringArray& combo, CUserDialog* dlg,
                          UINT dec)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, title, type, combo, dlg);
    e.m_pArrayArray = p;
    e.m_nIndexOuter = outer;
    e.m_nIndex = index;
    e.m_nDec = dec;
    // Both levels are grown. For an empty outer array, outer = 2 and index = 3, inner arrays 0 to
    // 2 are created and only the last one is filled, with four zeros. The new inner arrays are
    // placed in the host's array.
    if (p && outer >= 0) {
        while (p->GetSize() <= outer) p->Add(new CDoubleArray);
        // A hole in the host's array gets an inner array too, so the bound element exists.
        if (!p->GetAt(outer)) p->SetAt(outer, new CDoubleArray);
        GrowTo(*p->GetAt(outer), index, 0.0);
    }
    return 1;
}

// Binds no variable, so the text lives in the title alone; type 0, an empty combo list and no
// dialog replace whatever an earlier registration left.
int CGridCtrlMng::AddCell(long row, long col, CString text, UINT format, UINT state)
{
    structGridCell& e = *EntryForAdd(row, col);
    SetCommon(e, format, state, text, 0, CStringArray(), nullptr);
    e.m_nDec = kGeneralFormat;
    return 1;
}

// Does not go through SetCommon: if the position was registered before, its title, format, state
// and type stay. GetCellCount passes over such an entry unless asked to include it.
int CGridCtrlMng::AddCellForSave(long row, long col, void* p)
{
    structGridCell& e = *EntryForAdd(row, col);
    ClearVariables(e);
    ResetPresentation(e);
    e.m_pUserDialog = nullptr;
    e.m_pSave = p;
    return 1;
}

// ---- The entry added last -------------------------------------------------------------------

structGridCell* CGridCtrlMng::GetCellLast()
{
    // Last means the end of the array, not the latest call: after AddCell on a position registered
    // earlier, this is still the entry at the end. With an empty registry it is null and the
    // setters below do nothing.
    return m_arrCell.IsEmpty() ? nullptr : m_arrCell.GetAt(m_arrCell.GetSize() - 1);
}

void CGridCtrlMng::SetCellDec(UINT dec)
{
    if (structGridCell* e = GetCellLast()) e->m_nDec = dec;
}

void CGridCtrlMng::SetCellPrintZero(int printZero)
{
    if (structGridCell* e = GetCellLast()) e->m_bPrintZero = printZero;
}

void CGridCtrlMng::SetCellBaseOfIndex(long base)
{
    if (structGridCell* e = GetCellLast()) e->m_nBaseOfIndex = base;
}

// Here unit is what the variable is stored in and unitShow what the grid displays. IsApplyUnit
// needs both names, so leaving either empty turns the conversion off.
void CGridCtrlMng::SetCellUnit(CString unit, CString unitShow)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_strUnit = unit;
        e->m_strUnitShow = unitShow;
    }
}

void CGridCtrlMng::SetLastCellBKColor(unsigned long colour)
{
    if (structGridCell* e = GetCellLast()) e->m_clrBk = static_cast<COLORREF>(colour);
}

void CGridCtrlMng::SetLastCellSize(long height, long width)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_nHeight = height;
        e->m_nWidth = width;
    }
}

void CGridCtrlMng::SetLastCellNotMerge(int notMerge)
{
    if (structGridCell* e = GetCellLast()) e->m_bNotMerge = notMerge;
}

void CGridCtrlMng::SetLastCellBitmap(long bitmapId)
{
    if (structGridCell* e = GetCellLast()) e->m_nBitmap = bitmapId;
}

void CGridCtrlMng::SetLastCellBitmapCheck(long checkedId, long uncheckedId)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_nBitmapCheck1 = checkedId;
        e->m_nBitmapCheck2 = uncheckedId;
    }
}

void CGridCtrlMng::SetLastCellFy(double fy)
{
    if (structGridCell* e = GetCellLast()) e->m_dFy = fy;
}

// Only an entry of type 6 takes the rectangle; for another type the call has no effect.
// GetCellCount extends the grid to row2 and col2, which are inclusive.
void CGridCtrlMng::SetLastCellRangeOfRadio(long row1, long col1, long row2, long col2)
{
    structGridCell* e = GetCellLast();
    if (!e || e->m_nType != 6) return;
    e->m_nRadioRow1 = row1;
    e->m_nRadioCol1 = col1;
    e->m_nRadioRow2 = row2;
    e->m_nRadioCol2 = col2;
}

// The two values may come in either order: 10 and 2 give a lower limit of 2 and an upper one of
// 10.
void CGridCtrlMng::SetLastCellMinMaxLimit(double a, double b)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_bMinLimit = 1;
        e->m_dMinLimit = std::min(a, b);
        e->m_bMaxLimit = 1;
        e->m_dMaxLimit = std::max(a, b);
    }
}

// Drops an upper limit set before. Calling this and then SetLastCellMaxLimit leaves just the upper
// one, so use SetLastCellMinMaxLimit when both are needed.
void CGridCtrlMng::SetLastCellMinLimit(double value)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_bMinLimit = 1;
        e->m_dMinLimit = value;
        e->m_bMaxLimit = 0;
        e->m_dMaxLimit = 0.0;
    }
}

// The counterpart of SetLastCellMinLimit: it drops the lower limit in the same way.
void CGridCtrlMng::SetLastCellMaxLimit(double value)
{
    if (structGridCell* e = GetCellLast()) {
        e->m_bMaxLimit = 1;
        e->m_dMaxLimit = value;
        e->m_bMinLimit = 0;
        e->m_dMinLimit = 0.0;
    }
}

// ---- Manager settings ---------------------------------------------------------------------------

void CGridCtrlMng::SetCellBKColor(unsigned long s1, unsigned long s2, unsigned long s3, unsigned long s0)
{
    // The arguments run 1, 2, 3, 0: the colour for state 0 comes last, here and in
    // SetCellTextColor.
    m_clrBkState1 = static_cast<COLORREF>(s1);
    m_clrBkState2 = static_cast<COLORREF>(s2);
    m_clrBkState3 = static_cast<COLORREF>(s3);
    m_clrBkState0 = static_cast<COLORREF>(s0);
}

void CGridCtrlMng::SetCellTextColor(unsigned long s1, unsigned long s2, unsigned long s3, unsigned long s0)
{
    m_clrTextState1 = static_cast<COLORREF>(s1);
    m_clrTextState2 = static_cast<COLORREF>(s2);
    m_clrTextState3 = static_cast<COLORREF>(s3);
    m_clrTextState0 = static_cast<COLORREF>(s0);
}

void CGridCtrlMng::SetCellSize(long height, long width)
{
    m_nCellHeight = height;
    m_nCellWidth = width;
}

// Sets the list for the whole manager, not for the entry added last, and keeps the pointer only.
void CGridCtrlMng::SetLastCellImageList(CImageList* pImageList)
{
    m_pImageList = pImageList;
}

// ---- Finders --------------------------------------------------------------------------------------

structGridCell* CGridCtrlMng::GetCell(long row, long col)
{
    const long index = GetIdxCell(row, col);
    return index < 0 ? nullptr : m_arrCell.GetAt(index);
}

structGridCell* CGridCtrlMng::GetCurrentCell()
{
    const CCellID focus = GetFocusCell();
    return GetCell(static_cast<long>(focus.row), static_cast<long>(focus.col));
}

// Gives one more than the highest row and column in use, so a single entry at (4,2) yields 5 rows
// and 3 columns, and an empty registry yields 0 and 0. Gaps between entries count towards the
// size.
int CGridCtrlMng::GetCellCount(long& rows, long& cols, int withSave)
{
    rows = 0;
    cols = 0;
    for (const CObject* object : m_arrCell) {
        const auto* e = static_cast<const structGridCell*>(object);
        if (e->m_pSave && !withSave) continue;
        rows = std::max(rows, e->m_nRow + 1);
        cols = std::max(cols, e->m_nCol + 1);
        // The rectangle of such an entry can reach beyond its own cell: an entry in row 1 with
        // m_nRadioRow2 = 6 needs 7 rows.
        if (e->m_nType == 6) {
            rows = std::max(rows, e->m_nRadioRow2 + 1);
            cols = std::max(cols, e->m_nRadioCol2 + 1);
        }
    }
    return 1;
}

int CGridCtrlMng::IsNotMerge(long row, long col)
{
    const structGridCell* e = GetCell(row, col);
    // A position without an entry gives 0, so it may be merged.
    return e ? e->m_bNotMerge : 0;
}

// Numbers the cells of a range row by row from 0. For rows 2 to 4 and columns 1 to 3 the width is
// 3, and cell (3,2) gives 1 * 3 + 1 = 4. An invalid range or a cell outside it gives -1.
long CGridCtrlMng::GetIdxRange(CCellRange range, long row, long col)
{
    if (!range.IsValid() || !range.InRange(static_cast<int>(row), static_cast<int>(col))) return -1;
    const long width = range.GetMaxCol() - range.GetMinCol() + 1;
    return (row - range.GetMinRow()) * width + (col - range.GetMinCol());
}

// The inverse of GetIdxRange: in the same range, index 4 gives row 2 + 4 / 3 = 3 and column 1 + 4
// % 3 = 2. On a 0 result row and col are left unchanged.
int CGridCtrlMng::GetRowColRange(CCellRange range, long index, long& row, long& col)
{
    if (!range.IsValid() || index < 0) return 0;
    const long width = range.GetMaxCol() - range.GetMinCol() + 1;
    const long height = range.GetMaxRow() - range.GetMinRow() + 1;
    if (index >= width * height) return 0;
    row = range.GetMinRow() + index / width;
    col = range.GetMinCol() + index % width;
    return 1;
}

// Returns the first of several equal texts; the comparison is exact, including case.
long CGridCtrlMng::FindString(const CStringArray& list, CString text)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == text) return static_cast<long>(i);
    return -1;
}

int CGridCtrlMng::IsNumber(char c)
{
    return c >= '0' && c <= '9';
}

// Only types 4 and 6 give 0; a null entry gives 1, so plain cells without an entry count as
// drawing their text.
int CGridCtrlMng::IsDrawTextInCell(structGridCell* entry)
{
    return entry && (entry->m_nType == 4 || entry->m_nType == 6) ? 0 : 1;
}

// ---- The other exported classes ---------------------------------------------------------------------

CGridCtrlDBBind::CGridCtrlDBBind()
{
    SetCellColorAuto(FALSE);
}

CGridCtrlDBBind::~CGridCtrlDBBind() = default;

CGridCtrlObject::~CGridCtrlObject() = default;
