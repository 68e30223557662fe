// Building the grid from the registry: sizes, cell types, colours and the text of every entry.
#include <ardeno/gridctrlmng.h>

#include <ardeno/platform/gdi.h>

#include "manager/bound_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using ardeno::detail::TruncToLong;

void CGridCtrlMng::FocusGrid()
{
    SetFocus();
}

// Applies everything about an entry except its text: sizes, cell type, dialog, state colours,
// read-only flag, own background and bitmap. ShowEntry calls it before writing the text. The
// result is 1 in every case.
int CGridCtrlMng::SetCellTypeMng(structGridCell* entry)
{
    const structGridCell& e = *entry;
    const int r = static_cast<int>(e.m_nRow);
    const int c = static_cast<int>(e.m_nCol);
    // A height or width of -1 means the entry has no size of its own, and the row or column keeps
    // the one it has.
    if (e.m_nHeight != -1) SetRowHeight(r, static_cast<int>(e.m_nHeight));
    if (e.m_nWidth != -1) SetColumnWidth(c, static_cast<int>(e.m_nWidth));

    // Types without a case here, such as the numeric 3, 5, 9 and 10, leave the cell type as it is.
    switch (e.m_nType) {
    case 0:
        SetCellType(r, c, CT_EDIT);
        break;
    case 1:
    case 2:
    case 8:
        SetCellType(r, c, CT_COMBO);
        break;
    case 7:
        SetCellType(r, c, CT_USERIMAGE);
        SetUserImageList(m_pImageList);
        break;
    case 4:
        SetCellType(r, c, CT_CHECKBOX);
        break;
    case 6: {
        // Cells of the group outside the grid have nothing to set, so the walk stays inside it.
        const long firstRow = std::max(e.m_nRadioRow1, 0L);
        const long lastRow = std::min(e.m_nRadioRow2, static_cast<long>(GetRowCount()) - 1);
        const long firstCol = std::max(e.m_nRadioCol1, 0L);
        const long lastCol = std::min(e.m_nRadioCol2, static_cast<long>(GetColumnCount()) - 1);
        // Only the walk is clamped. Each cell still receives the group's full corners as
        // registered: rows -1 to 3 in a grid of three rows visit rows 0 to 2, but every visited
        // cell is given the range -1 to 3.
        for (long rr = firstRow; rr <= lastRow; ++rr)
            for (long cc = firstCol; cc <= lastCol; ++cc)
                SetRadioAndRange(static_cast<int>(rr), static_cast<int>(cc), static_cast<int>(e.m_nRadioRow1),
                                 static_cast<int>(e.m_nRadioCol1), static_cast<int>(e.m_nRadioRow2),
                                 static_cast<int>(e.m_nRadioCol2));
        break;
    }
    default:
        break;
    }

    if (e.m_pUserDialog) SetUserComboDialog(r, c, e.m_pUserDialog);

    // The manager's own fixed counts are compared, not the grid's, because SetDataInitAtGrid hands
    // them to the grid only after all entries have been shown.
    const bool outsideFixed = e.m_nRow >= m_nFixedRowMng && e.m_nCol >= m_nFixedColMng;
    const UINT state = GetItemState(r, c);
    if (outsideFixed) {
        // States 0 and 2 differ only in their colours and both make the cell writable again, so an
        // entry whose state changed from 1 loses the old read-only flag on the next build. State 1
        // sets the flag; state 3 gets its colours here and its flag below.
        switch (e.m_nState) {
        case 0:
            SetItemBkColour(r, c, m_clrBkState0);
            SetItemFgColour(r, c, m_clrTextState0);
            SetItemState(r, c, state & ~GVS_READONLY);
            break;
        case 2:
            SetItemBkColour(r, c, m_clrBkState2);
            SetItemFgColour(r, c, m_clrTextState2);
            SetItemState(r, c, state & ~GVS_READONLY);
            break;
        case 1:
            SetItemBkColour(r, c, m_clrBkState1);
            SetItemFgColour(r, c, m_clrTextState1);
            SetItemState(r, c, state | GVS_READONLY);
            break;
        case 3:
            SetItemBkColour(r, c, m_clrBkState3);
            SetItemFgColour(r, c, m_clrTextState3);
            break;
        default:
            break;
        }
    }
    // This stands outside the block above so that state 3 also makes cells in the fixed rows and
    // columns read-only, although they get no state colours.
    if (e.m_nState == 3) SetItemState(r, c, GetItemState(r, c) | GVS_READONLY);

    if (outsideFixed) {
        // The entry's own background comes after the state colours and so replaces them; the value
        // -1 means that it has none.
        if (e.m_clrBk != static_cast<COLORREF>(-1)) SetItemBkColour(r, c, e.m_clrBk);
        if (e.m_nHeight != -1) SetRowHeight(r, static_cast<int>(e.m_nHeight));
        if (e.m_nWidth != -1) SetColumnWidth(c, static_cast<int>(e.m_nWidth));
        if (e.m_nBitmap != -1) {
            auto* bitmap = new CBitmap;
            // The cell owns the bitmap only after a successful load; otherwise it has to be
            // deleted here.
            if (bitmap->LoadBitmap(static_cast<UINT>(e.m_nBitmap)))
                AddBitmap(r, c, bitmap); // the cell takes it over
            else
                delete bitmap;
        }
    }
    return 1;
}

// Rebuilds the whole grid from the registry and the current values of the host's variables.
// UpdateData uses it for loading and again after a save in which an entry was refused, so text in
// bound cells that was not stored is overwritten.
int CGridCtrlMng::SetDataInitAtGrid()
{
    FocusGrid();
    long rows = 0, cols = 0;
    GetCellCount(rows, cols, 0);
    // The counts are set first because the entries below address cells by row and column. A count
    // of 0 leaves the grid's size alone.
    if (rows > 0) SetRowCount(static_cast<int>(rows), TRUE);
    if (cols > 0) SetColumnCount(static_cast<int>(cols), TRUE);
    // The common sizes go before the entries, so that an entry with its own height or width
    // overrides them.
    if (m_nCellHeight > 0) SetRowHeightAll(static_cast<int>(m_nCellHeight));
    if (m_nCellWidth > 0) SetColumnWidthAll(static_cast<int>(m_nCellWidth));

    for (INT_PTR i = 0; i < m_arrCell.GetSize(); ++i) ShowEntry(m_arrCell.GetAt(i));

    SetFixedRowCount(static_cast<int>(m_nFixedRowMng));
    SetFixedColumnCount(static_cast<int>(m_nFixedColMng));
    return 1;
}

namespace {

// The value a check box, radio group or image cell shows: the int, the double cut toward
// zero, the long or the bound array element, the first that is set.
bool ChoiceValue(const structGridCell& e, long& value)
{
    if (e.m_pInt) {
        value = *e.m_pInt;
        return true;
    }
    if (e.m_pDouble) {
        value = TruncToLong(*e.m_pDouble);
        return true;
    }
    if (e.m_pLong) {
        value = *e.m_pLong;
        return true;
    }
    if (const double* element = ardeno::detail::BoundElement(e)) {
        value = TruncToLong(*element);
        return true;
    }
    // With nothing bound, value is left untouched, so callers set their own default before the
    // call.
    return false;
}

CString ComboEntry(const CStringArray& combo, long index)
{
    // An index outside the list gives empty text instead of reading past the array.
    return index >= 0 && index < combo.GetSize() ? combo.GetAt(index) : CString();
}

// The direction of a vector in degrees, 0 to 360.
double DirectionDegrees(const CDPoint& p)
{
    const double length = std::sqrt(p.x * p.x + p.y * p.y);
    // A zero vector has no direction; returning here also avoids dividing by the zero length.
    if (length == 0.0) return 0.0;
    // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the clamp.
    // acos covers only 0 to 180 degrees, so a negative y is mirrored: (0, -1) first gives 90 and
    // then 360 - 90 = 270.
    double angle = std::acos(std::clamp(p.x / length, -1.0, 1.0));
    if (p.y < 0) angle = 2 * std::numbers::pi - angle;
    return angle * 180.0 / std::numbers::pi;
}

} // namespace

// Shows one entry: cell type and colours first, then text made from the first variable found set
// in the order tested for its type. Check boxes, radio groups and images write their own cells and
// return early; the other types leave their text in one variable that is written at the end.
// StoreEntry is the way back, so a change of scale or index rule has to be made in both.
void CGridCtrlMng::ShowEntry(structGridCell* entry)
{
    using namespace ardeno::detail;
    structGridCell& e = *entry;
    const int r = static_cast<int>(e.m_nRow);
    const int c = static_cast<int>(e.m_nCol);
    SetCellTypeMng(entry);

    CString text;
    switch (e.m_nType) {
    case 3:
    case 9:
    case 5:
    case 10: {
        double value = 0;
        if (e.m_pDouble)
            value = *e.m_pDouble;
        else if (e.m_pLong && (e.m_nType == 3 || e.m_nType == 9))
            value = static_cast<double>(*e.m_pLong);
        // The shown number is scaled from the stored one, and StoreEntry undoes it for doubles: a
        // stored 2500 shows as 2.5 for type 3, 0.25 as 250 for type 9 and 0.25 as 25 for type 5,
        // where GetStrDouble adds the percent sign.
        if (e.m_nType == 3) value /= 1000;
        if (e.m_nType == 9) value *= 1000;
        if (e.m_nType == 5) value *= 100;
        text = GetStrDouble(entry, value);
        break;
    }
    case 1: {
        bool has = true;
        double value = 0;
        if (e.m_pDouble)
            value = *e.m_pDouble;
        else if (e.m_pLong)
            value = static_cast<double>(*e.m_pLong);
        else if (e.m_pArrayArray || e.m_pDoubleArray) {
            const double* element = e.m_pArrayArray ? ArrayOfArraysElement(e) : DoubleArrayElement(e);
            // An array index out of range leaves the cell empty rather than showing a bar of size
            // 0.
            has = element != nullptr;
            if (element) value = *element;
        }
        if (has) text = GetStringDia(value, e.m_dFy);
        break;
    }
    case 4: {
        SetTextMatrix(r, c, e.m_strTitle, e.m_nFormat, 0);
        long value = 0;
        // Without a bound variable the check mark stays as it is.
        if (ChoiceValue(e, value)) SetCheck(r, c, value != 0 ? 1 : 0, e.m_nBitmapCheck1, e.m_nBitmapCheck2);
        return;
    }
    case 6: {
        SetTextMatrix(r, c, e.m_strTitle, e.m_nFormat, 0);
        long value = -1;
        long choiceRow = 0, choiceCol = 0;
        const CCellRange group(static_cast<int>(e.m_nRadioRow1), static_cast<int>(e.m_nRadioCol1),
                               static_cast<int>(e.m_nRadioRow2), static_cast<int>(e.m_nRadioCol2));
        // The value is the position of the chosen cell within the group, the number RadioChoice
        // counts on saving. A negative value, or one for which no cell is found, chooses nothing.
        if (ChoiceValue(e, value) && value >= 0 && GetRowColRange(group, value, choiceRow, choiceCol))
            SetRadio(choiceRow, choiceCol);
        return;
    }
    case 7: {
        long value = -1;
        if (!ChoiceValue(e, value)) value = -1;
        if (IsValid(r, c)) SetUserImage(r, c, static_cast<int>(value));
        // The image's list entry becomes the cell's text; an index outside the list leaves the
        // text alone.
        if (value >= 0 && value < e.m_arrCombo.GetSize()) SetTextMatrix(r, c, e.m_arrCombo.GetAt(value), e.m_nFormat, 0);
        return;
    }
    case 0:
    case 2:
    case 8: {
        const bool list = e.m_nType != 0;
        const CStringArray& combo = e.m_arrCombo;
        if (e.m_pInt) {
            if (!list)
                text.Format("%d", *e.m_pInt);
            else if (combo.GetSize() >= 2)
                text = combo.GetAt(*e.m_pInt != 0 ? 0 : 1);
        } else if (e.m_pDouble) {
            // In index mode the variable holds a list position counted from m_nBaseOfIndex: with
            // base 1, a value of 3 shows the entry at index 2.
            if (e.m_bIndexMode)
                text = ComboEntry(combo, TruncToLong(*e.m_pDouble) - e.m_nBaseOfIndex);
            else
                text = GetStrDouble(entry, *e.m_pDouble);
        } else if (e.m_pLong) {
            if (e.m_bIndexMode)
                text = ComboEntry(combo, *e.m_pLong - e.m_nBaseOfIndex);
            else
                text.Format("%ld", *e.m_pLong);
        } else if (e.m_pPointArray) {
            if (const double* coordinate = PointArrayCoordinate(e)) text = GetStrDouble(entry, *coordinate);
        } else if (e.m_pDoubleArray) {
            if (const double* element = DoubleArrayElement(e)) {
                // In a list cell the array element is a zero-based list position, as StoreEntry
                // writes it; a value outside the list is shown as a plain number.
                const long k = TruncToLong(*element);
                if (list && k >= 0 && k < combo.GetSize())
                    text = combo.GetAt(k);
                else
                    text = GetStrDouble(entry, *element);
            }
        } else if (e.m_pArrayArray) {
            if (const double* element = ArrayOfArraysElement(e)) text = GetStrDouble(entry, *element);
        } else if (e.m_pString) {
            text = *e.m_pString;
        } else if (e.m_pPoint) {
            // Only the direction is shown, in degrees. Saving writes a unit vector, so the length
            // of the original vector is not kept.
            text = GetStrDouble(entry, DirectionDegrees(*e.m_pPoint));
        } else {
            // An entry with no variable bound is a plain label.
            text = e.m_strTitle;
        }
        break;
    }
    default:
        break;
    }

    if (text.Find('\n') >= 0) {
        SetItemFormat(r, c, e.m_nFormat);
        SetItemTextOnly(r, c, text);
    } else {
        SetTextMatrix(r, c, text, e.m_nFormat, 0);
    }
}

void CGridCtrlMng::HideTips()
{
    // The platform's tooltips and the grid's help tip arrive with the window and tooltip layers.
}
