// Writers that format numbers into cells, and readers that evaluate formulas and read the
// leading number of a text.
#include <ardeno/gridctrl.h>

#include "model/number_format.h"

#include <cstdlib>

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, CString text, UINT nFormat, int bHistory)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    // The old text has to be recorded before SetItem replaces it. A missing cell has already
    // returned, so it leaves no record.
    if (bHistory) AddHistory(nRow, nCol, cell->GetText(), HISTORY_TEXT, 0, 0);
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVM_TEXT | GVM_FORMAT;
    // The default format bits are added to the caller's, so a caller cannot switch them off here.
    item.format = nFormat | kDefaultCellFormat;
    item.szText = text;
    return SetItem(&item);
}

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, CString format, double value, UINT nFormat, int bHistory)
{
    // Only the text is stored, not the number: "%.2f" with 3.14159 leaves "3.14" in the cell.
    return SetTextMatrix(nRow, nCol, ardeno::FormatDouble(format, value), nFormat, bHistory);
}

BOOL CGridCtrl::SetTextMatrixFormat(int nRow, int nCol, CString format, double value, UINT nFormat, int bHistory)
{
    return SetTextMatrix(nRow, nCol, format, value, nFormat, bHistory);
}

BOOL CGridCtrl::SetTextMatrixFormat(int nRow, int nCol, CString format, long value, UINT nFormat, int bHistory)
{
    return SetTextMatrix(nRow, nCol, ardeno::FormatLong(format, value), nFormat, bHistory);
}

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, CString text)
{
    // This short form writes no history record, and the overload with bReadOnly inherits that.
    return SetTextMatrix(nRow, nCol, text, DT_CENTER, FALSE);
}

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, CString text, int bReadOnly)
{
    if (!SetTextMatrixEx(nRow, nCol, text)) return FALSE;
    const UINT state = GetItemState(nRow, nCol);
    // The state is read and written back so that only the read-only bit changes; a zero bReadOnly
    // also clears a bit set earlier.
    SetItemState(nRow, nCol, bReadOnly ? (state | GVS_READONLY) : (state & ~GVS_READONLY));
    return TRUE;
}

// The merge counts are the lines added beyond the cell itself: 2 rows at row 3 cover rows 3 to 5.
// The result reports the text write alone; the merge calls are made either way.
BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, UINT nFormat,
                                int bHistory)
{
    const BOOL written = SetTextMatrix(nRow, nCol, text, nFormat, bHistory);
    if (nMergeRows != 0 && nMergeCols == 0) {
        SetMergeRow(nRow, nRow + nMergeRows, nCol, TRUE);
    } else if (nMergeRows == 0 && nMergeCols != 0) {
        SetMergeCol(nRow, nCol, nCol + nMergeCols, TRUE);
    } else {
        // A block is merged down each column, then across each row. With both counts 0 each loop
        // runs once, on the cell alone.
        for (long col = nCol; col <= nCol + nMergeCols; ++col) SetMergeRow(nRow, nRow + nMergeRows, col, TRUE);
        for (long row = nRow; row <= nRow + nMergeRows; ++row) SetMergeCol(row, nCol, nCol + nMergeCols, TRUE);
    }
    return written;
}

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, long linkType,
                                void* pVariable, UINT nFormat, int bHistory)
{
    const BOOL written = SetTextMatrixEx(nRow, nCol, text, nMergeRows, nMergeCols, nFormat, bHistory);
    // The link goes to the cell that got the text; the overload with linkRow and linkCol can put
    // it on another cell.
    SetTextMatrixLink(nRow, nCol, linkType, pVariable, nFormat, nullptr);
    return written;
}

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, CString text, long nMergeRows, long nMergeCols, long linkRow,
                                long linkCol, long linkType, void* pVariable, UINT nFormat, int bHistory)
{
    const BOOL written = SetTextMatrixEx(nRow, nCol, text, nMergeRows, nMergeCols, nFormat, bHistory);
    SetTextMatrixLink(static_cast<int>(linkRow), static_cast<int>(linkCol), linkType, pVariable, nFormat, nullptr);
    return written;
}

namespace {

// The text a numeric reader looks at: a formula's value, or the text itself.
CString NumericText(CGridCtrl& grid, int nRow, int nCol)
{
    CString text = grid.GetItemText(nRow, nCol);
    // The empty test must come first, as an empty text has no first character. For "=1+2"
    // DoCompile gets "1+2".
    if (!text.IsEmpty() && text.GetAt(0) == '=') text = grid.DoCompile(text.Mid(1));
    return text;
}

} // namespace

double CGridCtrl::GetTextMatrixDouble(int nRow, int nCol)
{
    if (!GetCell(nRow, nCol)) return 0;
    // atof reads the leading number and ignores the rest: "12.5 kg" gives 12.5. Text without one
    // gives 0, the same as a missing cell.
    return std::atof(NumericText(*this, nRow, nCol));
}

long CGridCtrl::GetTextMatrixLong(int nRow, int nCol)
{
    if (!GetCell(nRow, nCol)) return 0;
    // atol stops at the decimal point, so "12.9" gives 12 without rounding, also when it is a
    // formula's value.
    return std::atol(NumericText(*this, nRow, nCol));
}

int CGridCtrl::GetTextMatrixInt(int nRow, int nCol)
{
    if (!GetCell(nRow, nCol)) return 0;
    // The leading number must fit an int, since atoi reports no range error.
    return std::atoi(NumericText(*this, nRow, nCol));
}
