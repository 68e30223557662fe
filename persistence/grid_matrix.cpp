// Whole grids in and out of string matrices, and title-driven grids built from TESSELTITLE
// records.
#include <ardeno/gridctrl.h>

#include "model/number_format.h"
#include "persistence/persistence_state.h"

#include <climits>
#include <cstring>

namespace {

constexpr COLORREF kTitleGridTextBk = 0xFAFAE1;
constexpr COLORREF kReadOnlyValueBk = 0xC8F2FF;
constexpr int kTitleRowHeight = 20;

// A record's text field up to its NUL, never past the field.
template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// Takes the matrix's counts and every element that differs from the cell's text (centred, no
// history), so cells that already hold the element keep their format.
template <class Matrix>
void AssignMatrix(CGridCtrl& grid, const Matrix& matrix)
{
    if (!grid.GetSafeHwnd()) return;
    const long rows = matrix.GetRows();
    const long cols = matrix.GetCols();
    if (rows > INT_MAX || cols > INT_MAX) return;
    grid.SetRowCount(static_cast<int>(rows), TRUE);
    grid.SetColumnCount(static_cast<int>(cols), TRUE);
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        for (int c = 0; c < static_cast<int>(cols); ++c) {
            const CString& element = matrix(r, c);
            if (element != grid.GetItemText(r, c)) grid.SetTextMatrix(r, c, element, 1, FALSE);
        }
    }
}

} // namespace

CGridCtrl& CGridCtrl::operator=(const CTsMatrixStr& matrix)
{
    AssignMatrix(*this, matrix);
    return *this;
}

CGridCtrl& CGridCtrl::operator=(const CMatrixStr& matrix)
{
    AssignMatrix(*this, matrix);
    return *this;
}

CGridCtrl& CGridCtrl::operator=(const CMatrixString& matrix)
{
    AssignMatrix(*this, matrix);
    return *this;
}

void CGridCtrl::SetMatrix(CMatrixString& matrix)
{
    matrix.SetSize(m_nRows, m_nCols);
    for (long r = 0; r < matrix.GetRows(); ++r)
        for (long c = 0; c < matrix.GetCols(); ++c)
            matrix(r, c) = GetItemText(static_cast<int>(r), static_cast<int>(c));
}

BOOL CGridCtrl::InputTesselTitle(TESSELTITLE* titles, int count, int bMultiLine, int bColumns)
{
    if (!titles && count > 0) return FALSE;

    SetEditable(TRUE);
    EnableDragAndDrop(TRUE);
    SetListMode(FALSE);
    EnableInsertRow(FALSE);
    EnableInsertCol(FALSE);
    EnableTitleTips(FALSE);
    SetTextBkColor(kTitleGridTextBk);
    m_pPersistence->bTitleColumns = bColumns;

    GV_ITEM item;
    item.mask = GVM_TEXT | GVM_FORMAT;
    if (bColumns) {
        SetColumnCount(count, TRUE);
        for (int i = 0; i < count; ++i) {
            const TESSELTITLE& record = titles[i];
            if (m_nRows > 0) SetRowHeight(0, kTitleRowHeight);
            if (record.width >= 0) SetColumnWidth(i, record.width);
            item.row = 0;
            item.col = i;
            item.szText = FieldText(record.title);
            item.format = bMultiLine ? 1u : 0x25u;
            SetItem(&item);
        }
    } else {
        SetRowCount(count, TRUE);
        if (m_nCols > 0 && count > 0 && titles[0].width >= 0) SetColumnWidth(0, titles[0].width);
        for (int i = 0; i < count; ++i) {
            const TESSELTITLE& record = titles[i];
            item.row = i;
            item.col = 0;
            item.szText = FieldText(record.title);
            item.format = bMultiLine ? record.format : (record.format | 0x24u);
            SetItem(&item);
        }
    }

    SetRedraw(TRUE, TRUE);
    return TRUE;
}

namespace {

// The record that describes (row, col) in the grid's title orientation, or null.
const TESSELTITLE* TitleRecord(const TESSELTITLE* titles, int row, int col, BOOL bColumns)
{
    const int index = bColumns ? col : row;
    return titles && index >= 0 ? &titles[index] : nullptr;
}

// The value text in the record's format; a read-only record also locks a cell that is not fixed.
void WriteTitledValue(CGridCtrl& grid, const TESSELTITLE& record, int row, int col, const CString& text)
{
    grid.SetTextMatrix(row, col, text, record.format, FALSE);
    if (record.readOnly && grid.IsValid(row, col) && !grid.IsCellFixed(row, col)) {
        grid.SetItemState(row, col, grid.GetItemState(row, col) | GVS_READONLY);
        grid.SetItemBkColour(row, col, kReadOnlyValueBk);
    }
}

} // namespace

void CGridCtrl::SetGridData(TESSELTITLE* titles, int row, int col, double value)
{
    if (const TESSELTITLE* record = TitleRecord(titles, row, col, m_pPersistence->bTitleColumns))
        WriteTitledValue(*this, *record, row, col, ardeno::FormatDouble(FieldText(record->valueFormat), value));
}

void CGridCtrl::SetGridData(TESSELTITLE* titles, int row, int col, CString value)
{
    if (const TESSELTITLE* record = TitleRecord(titles, row, col, m_pPersistence->bTitleColumns))
        WriteTitledValue(*this, *record, row, col, ardeno::FormatText(FieldText(record->valueFormat), value));
}
