// Linked cells: a cell tied to a host variable through a pointer, a link type and optional
// conversion routines, and the exchange of all linked cells with their variables.
#include <ardeno/gridctrl.h>

#include "calc/decimal_text.h"
#include "model/number_format.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The number decides which C++ type UpdateLink casts the untyped variable pointer to. Types 4, 6,
// 7 and 9 are all exchanged in the same way, as a CString.
enum LinkType : long {
    kLinkCheck = 1,
    kLinkInt = 2,
    kLinkWord = 3,
    kLinkString = 4,
    kLinkComboIndex = 5,
    kLinkString6 = 6,
    kLinkString7 = 7,
    kLinkDouble = 8,
    kLinkString9 = 9,
};

} // namespace

// Stores the link only; no value moves to or from the variable until UpdateLink runs. The pointer
// is kept as given, so the variable must outlive the link and have the type that linkType selects:
// int for 1, 2 and 5, a 16-bit unsigned integer for 3, CString for 4, 6, 7 and 9, double for 8.
BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, long linkType, void* pVariable, UINT nFormat,
                                  LinkConverter converter)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    CGridCell::Extra& extra = cell->MutableExtra();
    extra.linkType = linkType;
    extra.linkVariable = pVariable;
    extra.linkConverter = converter;

    const UINT format = nFormat | DT_SINGLELINE | DT_VCENTER;
    cell->SetFormat(format);
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVM_TEXT | GVM_FORMAT;
    // The mask also covers the text, so the item is filled from the cell first; SetItem then
    // writes the same text back along with the new format.
    GetItem(&item);
    item.format = format;
    SetItem(&item);
    return TRUE;
}

BOOL CGridCtrl::SetStringChangeRtn(int nRow, int nCol, TextConverter converter)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&CGridCell::Extra::textConverter, converter);
    return TRUE;
}

// A nonzero argument moves cells to variables, zero moves variables to cells. The walk goes down
// each column in turn, so when several cells share one variable, the last one in that order
// decides its value.
void CGridCtrl::UpdateLink(int toVariables)
{
    for (int col = 0; col < GetColumnCount(); ++col) {
        for (int row = 0; row < GetRowCount(); ++row) {
            CGridCell* cell = GetCell(row, col);
            // A missing cell has no link and no text to exchange.
            if (!cell) continue;
            GV_ITEM item;
            item.row = row;
            item.col = col;
            item.mask = GVM_TEXT | GVM_FORMAT;
            GetItem(&item);

            // The text routine turns the shown text into the raw one before it is read ...
            const TextConverter change = cell->GetTextConverter();
            CString text = item.szText;
            if (change && toVariables) text = change(text, 0);

            void* variable = cell->GetLinkVariable();
            // A null variable gives type 0, which falls to the default case, so none of the casts
            // below sees a null pointer.
            const long type = variable ? cell->GetLinkType() : 0;
            switch (type) {
            case kLinkCheck: {
                int& value = *static_cast<int*>(variable);
                // The check state lives in the cell's lParam, not in its text; any nonzero value
                // is stored as 1.
                if (toVariables) value = cell->GetLParam() != 0 ? 1 : 0;
                else cell->SetExtra(&CGridCell::Extra::lParam, value != 0 ? 1L : 0L);
                break;
            }
            case kLinkInt: {
                int& value = *static_cast<int*>(variable);
                // atol takes the leading number and ignores the rest: "12abc" stores 12, and a
                // text without a number stores 0.
                if (toVariables) value = static_cast<int>(std::atol(text));
                else text = ardeno::FormatLong("%ld", value);
                break;
            }
            case kLinkWord: {
                std::uint16_t& value = *static_cast<std::uint16_t*>(variable);
                // The cast keeps the low 16 bits, so 65537 is stored as 1 and -1 as 65535.
                if (toVariables) value = static_cast<std::uint16_t>(std::atol(text));
                else text = ardeno::FormatLong("%ld", value);
                break;
            }
            case kLinkString:
            case kLinkString6:
            case kLinkString7:
            case kLinkString9: {
                CString& value = *static_cast<CString*>(variable);
                if (toVariables) value = text;
                else text = value;
                break;
            }
            case kLinkComboIndex: {
                int& value = *static_cast<int*>(variable);
                CStringArray entries;
                SplitTokens(GetItemComboString(row, col), "!", entries);
                if (toVariables) {
                    // The first equal entry wins: with the entries A, B, C the text B stores 1. A
                    // text that matches no entry leaves the variable as it was.
                    for (int i = 0; i < entries.GetSize(); ++i) {
                        if (entries[i] == text) {
                            value = i;
                            break;
                        }
                    }
                } else if (value >= 0 && value < entries.GetSize()) {
                    // Reached only for an index inside the list; with any other the cell keeps its
                    // text.
                    text = entries[value];
                }
                break;
            }
            case kLinkDouble: {
                double& value = *static_cast<double*>(variable);
                const LinkConverter convert = cell->GetLinkConverter();
                if (toVariables) {
                    const double read = std::atof(text);
                    value = convert ? convert(read, toVariables) : read;
                } else {
                    // The value is converted before it is formatted, so the cell's decimals apply
                    // to the converted number.
                    text = ardeno::detail::FormatWithDecimals(convert ? convert(value, 0) : value,
                                                              GetDecimalPoint(row, col));
                }
                break;
            }
            default: break;
            }
            if (!toVariables) item.szText = text;

            // ... and the raw text into the shown one after every exchange.
            if (change) item.szText = change(text, 1);
            SetItem(&item);
        }
    }
}
