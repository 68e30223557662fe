// Moving values between the host's variables and the cells, with limits and units.
#include <ardeno/gridctrlmng.h>

#include "calc/calc_state.h"
#include "manager/bound_values.h"
#include "manager/limit_message.h"

#include <cmath>
#include <cstdlib>

using ardeno::detail::TruncToLong;

// Formats a value for display, with unit conversion, decimals and the percent sign or thousands
// commas of the entry's type. GetValueForSave strips those two decorations again. Without an entry
// the plain number is returned.
CString CGridCtrlMng::GetStrDouble(structGridCell* entry, double value)
{
    CString text;
    if (!entry) {
        text.Format("%g", value);
        return text;
    }
    // The zero test uses the value before unit conversion, so the blank does not depend on the
    // unit in use.
    if (!entry->m_bPrintZero && std::fabs(value) <= 1e-05) return text;
    value = GetValueUnitType(value, entry, 0);
    // Up to 7 is a fixed number of decimals; anything larger selects the general format.
    if (entry->m_nDec <= 7)
        text.Format("%.*f", static_cast<int>(entry->m_nDec), value);
    else
        text.Format("%g", value);
    if (entry->m_nType == 5) text += '%';
    if (entry->m_nType == 10) {
        const int point = text.Find('.');
        const int end = point < 0 ? text.GetLength() : point;
        const int firstDigit = text.GetLength() > 0 && text.GetAt(0) == '-' ? 1 : 0;
        // Working from the right keeps the positions still to come valid after each insertion.
        // "-1234567.5" has its point at 8, so commas go in at 5 and then 2, giving "-1,234,567.5".
        // The strict comparison with firstDigit keeps "-123" from becoming "-,123".
        for (int at = end - 3; at > firstDigit; at -= 3) text.Insert(at, ',');
    }
    return text;
}

namespace {

// The cell's text with a formula replaced by its value; a failing formula keeps its text.
CString EvaluatedText(CGridCtrl& grid, int row, int col)
{
    CString text = grid.GetTextMatrix(row, col);
    if (!text.IsEmpty() && text.GetAt(0) == '=') {
        // A formula that cannot be evaluated must not stop the exchange, so any exception is
        // swallowed here.
        try {
            text = grid.DoCompile(text);
        } catch (...) {
        }
    }
    return text;
}

CString Without(CString text, char ch)
{
    text.Remove(ch);
    return text;
}

} // namespace

// Reads the cell as a number and converts its unit with direction 1, where GetStrDouble uses 0.
// The result is still on the displayed scale: "25%" gives 25 before any unit conversion, and
// StoreEntry does the division by 100. Commas have to go first because atof stops at them and
// would read "1,234" as 1.
double CGridCtrlMng::GetValueForSave(structGridCell* entry)
{
    const int row = static_cast<int>(entry->m_nRow);
    const int col = static_cast<int>(entry->m_nCol);
    const CString text = EvaluatedText(*this, row, col);
    double v = 0;
    if (entry->m_nType == 5)
        v = std::atof(Without(text, '%'));
    else if (entry->m_nType == 10)
        v = std::atof(Without(text, ','));
    else
        v = GetTextMatrixDouble(row, col);
    return GetValueUnitType(v, entry, 1);
}

long CGridCtrlMng::GetValueForSavelong(structGridCell* entry)
{
    const int row = static_cast<int>(entry->m_nRow);
    const int col = static_cast<int>(entry->m_nCol);
    const CString text = EvaluatedText(*this, row, col);
    long v = 0;
    if (entry->m_nType == 5)
        v = std::atol(Without(text, '%'));
    else if (entry->m_nType == 10)
        v = std::atol(Without(text, ','));
    else
        v = GetTextMatrixLong(row, col);
    // Without a unit the long is returned directly, which avoids a trip through double that could
    // lose digits of a large value.
    if (!IsApplyUnit(entry)) return v;
    return TruncToLong(GetValueUnitType(static_cast<double>(v), entry, 1));
}

// Tells whether the cell's value may be stored. Both limits are inclusive, and they are compared
// on the displayed scale: a type 5 cell showing "50%" is tested as 50, not 0.5. Entries bound to
// neither a double nor a long always pass; a null entry does not.
int CGridCtrlMng::IsIncludeMinMaxLimit(structGridCell* entry)
{
    if (!entry) return 0;
    if (!entry->m_bMinLimit && !entry->m_bMaxLimit) return 1;
    if (!entry->m_pDouble && !entry->m_pLong) return 1;
    const double v = GetValueForSave(entry);
    if (entry->m_bMaxLimit && v > entry->m_dMaxLimit) return 0;
    if (entry->m_bMinLimit && v < entry->m_dMinLimit) return 0;
    return 1;
}

// With save 0 the variables are shown in the grid; otherwise the cells are stored in the
// variables. The result is 1 even when entries were refused, so a caller learns of a refusal only
// through the hint.
int CGridCtrlMng::UpdateData(int save)
{
    // Formula values computed for one bound cell serve the others of this exchange.
    const ardeno::detail::FormulaPass pass(*m_pCalc);
    if (!save) {
        SetDataInitAtGrid();
        InvalidateRect(nullptr, TRUE);
        ResetScrollBars();
        return 1;
    }
    bool refused = false;
    for (INT_PTR i = 0; i < m_arrCell.GetSize(); ++i) {
        structGridCell* entry = m_arrCell.GetAt(i);
        const double v = GetValueForSave(entry);
        const long lv = GetValueForSavelong(entry);
        if (!IsIncludeMinMaxLimit(entry)) {
            ShowHint(entry->m_nRow, entry->m_nCol,
                     ardeno::detail::LimitHint(entry->m_bMinLimit, entry->m_dMinLimit, entry->m_bMaxLimit,
                                               entry->m_dMaxLimit));
            // The refusal is only noted here. Rebuilding the grid inside the loop would overwrite
            // the cells of later entries before they had been read.
            refused = true;
            continue;
        }
        StoreEntry(entry, v, lv);
    }
    // The grid shows every variable again: the new values and, where refused, the kept ones.
    if (refused) SetDataInitAtGrid();
    return 1;
}

void CGridCtrlMng::ShowHint(long row, long col, const CString& text)
{
    // The text is kept as well as shown, so the last hint remains available in the member.
    m_strLastHint = text;
    ShowHelpToolTip(row, col, text);
}

namespace {

// Number of cells of the radio group, row by row, before the first chosen one; all of them
// when none is chosen.
long RadioChoice(CGridCtrl& grid, int row, int col)
{
    const CGridCell* cell = grid.CGridCtrl::GetCell(row, col);
    if (!cell) return 0;
    const CCellRange group = cell->GetRadioRange();
    if (!group.IsValid()) return 0;
    // The counter advances with every cell passed: in a group of 2 rows and 3 columns, the first
    // cell of the second row gives 3, and no choice gives 6.
    long n = 0;
    for (int r = group.GetMinRow(); r <= group.GetMaxRow(); ++r)
        for (int c = group.GetMinCol(); c <= group.GetMaxCol(); ++c, ++n)
            if (grid.IsCheck(r, c)) return n;
    return n;
}

CDPoint Direction(double degrees)
{
    const double radians = degrees * ardeno::kRadiansPerDegree;
    // The result has length 1: 90 degrees gives about (0, 1).
    return CDPoint(std::cos(radians), std::sin(radians));
}

} // namespace

// Writes a value that passed the limits to the host's variables. ShowEntry reads the first
// variable that is set, whereas here each one supported by the entry's type is written. v and lv
// have had their unit converted but are still on the displayed scale.
void CGridCtrlMng::StoreEntry(structGridCell* entry, double v, long lv)
{
    using namespace ardeno::detail;
    structGridCell& e = *entry;
    const int row = static_cast<int>(e.m_nRow);
    const int col = static_cast<int>(e.m_nCol);
    // Null when no array is bound or the index lies outside it, hence the test before each write.
    double* element = BoundElement(e);

    switch (e.m_nType) {
    case 3:
        if (e.m_pDouble) *e.m_pDouble = v * 1000;
        // The product is formed in double and cut by TruncToLong, so a large value stops at the
        // end of the range of long instead of overflowing.
        if (e.m_pLong) *e.m_pLong = TruncToLong(static_cast<double>(lv) * 1000);
        break;
    case 9:
        if (e.m_pDouble) *e.m_pDouble = v / 1000;
        if (e.m_pLong) *e.m_pLong = lv / 1000;
        break;
    case 5:
        if (e.m_pDouble) *e.m_pDouble = v / 100;
        if (e.m_pLong) *e.m_pLong = lv / 100;
        break;
    case 10:
        if (e.m_pDouble) *e.m_pDouble = v;
        if (e.m_pLong) *e.m_pLong = lv;
        break;
    case 0: {
        const CString text = GetTextMatrix(row, col);
        const long index = FindString(e.m_arrCombo, text);
        // Index mode stores the list position counted from the base: with base 1, the entry at
        // index 1 is stored as 2. Otherwise the number read from the cell is stored.
        if (e.m_pDouble) *e.m_pDouble = e.m_bIndexMode ? static_cast<double>(e.m_nBaseOfIndex + index) : v;
        if (e.m_pLong) *e.m_pLong = e.m_bIndexMode ? e.m_nBaseOfIndex + index : lv;
        // Without a list the int takes the number in the cell; with one it takes the position of
        // the text in that list.
        if (e.m_pInt)
            *e.m_pInt = e.m_arrCombo.IsEmpty() ? static_cast<int>(GetTextMatrixLong(row, col)) : static_cast<int>(index);
        if (e.m_pString) *e.m_pString = text;
        if (e.m_pPoint) *e.m_pPoint = Direction(v);
        if (double* coordinate = PointArrayCoordinate(e)) *coordinate = v;
        if (element) *element = v;
        break;
    }
    case 1: {
        // The variables hold the diameter, not the bar name shown in the cell.
        const double diameter = GetDia(GetTextMatrix(row, col));
        if (e.m_pDouble) *e.m_pDouble = diameter;
        if (e.m_pLong) *e.m_pLong = TruncToLong(diameter);
        if (element) *element = diameter;
        break;
    }
    case 4: {
        const BOOL checked = IsCheck(row, col);
        if (e.m_pDouble) *e.m_pDouble = checked;
        if (e.m_pLong) *e.m_pLong = checked;
        if (e.m_pInt) *e.m_pInt = checked;
        if (element) *element = checked;
        break;
    }
    case 6: {
        const long n = RadioChoice(*this, row, col);
        if (e.m_pDouble) *e.m_pDouble = static_cast<double>(n);
        if (e.m_pLong) *e.m_pLong = n;
        if (e.m_pInt) *e.m_pInt = static_cast<int>(n);
        if (element) *element = static_cast<double>(n);
        break;
    }
    case 2:
    case 8: {
        const CString text = GetTextMatrix(row, col);
        const long index = FindString(e.m_arrCombo, text);
        const double number = std::atof(text);
        const double indexed = static_cast<double>(e.m_nBaseOfIndex + index);
        if (e.m_pDouble) *e.m_pDouble = e.m_bIndexMode ? indexed : number;
        if (e.m_pLong) *e.m_pLong = e.m_bIndexMode ? e.m_nBaseOfIndex + index : std::atoi(text);
        // The first entry means 1 and any other text 0, the reverse of what ShowEntry does with an
        // int in a list cell.
        if (e.m_pInt) *e.m_pInt = index == 0 ? 1 : 0;
        if (e.m_pString) *e.m_pString = text;
        if (e.m_pPoint) *e.m_pPoint = Direction(number);
        if (double* coordinate = PointArrayCoordinate(e)) *coordinate = e.m_bIndexMode ? indexed : number;
        // The two array kinds are written separately instead of through element because they hold
        // different things: the array of arrays takes the number or the based index, the plain
        // array the zero-based list position.
        if (double* inner = ArrayOfArraysElement(e)) *inner = e.m_bIndexMode ? indexed : number;
        if (double* plain = DoubleArrayElement(e)) *plain = static_cast<double>(index);
        break;
    }
    case 7: {
        // The image index itself, for every variable kind: the int included, so that showing
        // and reading back keeps the image.
        const int image = GetUserImage(row, col);
        if (e.m_pDouble) *e.m_pDouble = image;
        if (e.m_pLong) *e.m_pLong = image;
        if (e.m_pInt) *e.m_pInt = image;
        if (element) *element = image;
        break;
    }
    default:
        break;
    }
}
