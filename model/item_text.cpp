// Cell texts, values, combo lists and the GV_ITEM record.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/codepage.h>

#include "model/font_table.h"

#include <cstdlib>
#include <cstring>

// Reads and writes cell texts, singly or through a GV_ITEM record, and converts between combo
// entries and their indexes. SetItemText saves the old text to the history before overwriting it
// and then updates the display text; SetItemTextOnly skips both steps, and SetItem reports a
// modification instead of adding history. Combo lists are single strings that SplitTokens cuts at
// "!" for GetItemValue, GetComboIndex and SetTextMatrixByComboIndex. Positions outside the grid
// give empty or default results, and writes there do nothing.
BOOL CGridCtrl::SetItemText(int nRow, int nCol, const char* text)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    AddHistory(nRow, nCol, cell->GetText(), HISTORY_TEXT, 0, 0);
    cell->SetText(text ? std::string_view(text) : std::string_view());
    cell->SetDisplayTextToText();
    return TRUE;
}

// For changes that should not be undoable. The display text is not refreshed here either, so it
// may differ from the text afterwards.
BOOL CGridCtrl::SetItemTextOnly(int nRow, int nCol, const char* text)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetText(text ? std::string_view(text) : std::string_view());
    return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? CString(cell->GetTextView()) : CString();
}

CString CGridCtrl::GetItemKey(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetKey() : CString();
}

CString CGridCtrl::GetItemMemo(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetMemo() : CString();
}

CString CGridCtrl::GetItemComboString(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetComboString() : CString();
}

CImageList* CGridCtrl::GetItemComboImageList(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetComboImageList() : nullptr;
}

// The type indexes the name table, so values from kCellTypeCount upwards give an empty string
// instead of reading past its end.
CString CGridCtrl::GetItemType(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    if (!cell || cell->GetType() >= static_cast<UINT>(kCellTypeCount)) return CString();
    return CString(GridItemTypeString[cell->GetType()]);
}

// Returns what the cell means rather than what it stores: "1" or "0" for a check box, and the
// chosen entry for a rotate combo, whose text is an index. With "Low!Mid!High", text "1" gives
// "Mid", while "3" is out of range and comes back unchanged.
CString CGridCtrl::GetItemValue(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return CString();
    if (cell->GetType() == CT_CHECKBOX) return CString(cell->GetLParam() ? "1" : "0");
    const CString text = GetItemText(nRow, nCol);
    if (cell->GetType() == CT_ROTATECOMBO) {
        CStringArray entries;
        SplitTokens(GetItemComboString(nRow, nCol), "!", entries);
        // atol gives 0 for text that is not a number, so such text selects the first entry.
        const long index = std::atol(text);
        if (index >= 0 && index < static_cast<long>(entries.GetSize())) return entries.GetAt(static_cast<int>(index));
    }
    return text;
}

// Appends to out without clearing it. Empty pieces are dropped, so "a!!b" yields "a" and "b", and
// "b" has index 1, not 2.
void CGridCtrl::SplitTokens(const CString& text, const char* delimiters, CStringArray& out)
{
    const char* p = text.GetString();
    const size_t length = static_cast<size_t>(text.GetLength());
    size_t pieceStart = 0;
    size_t i = 0;
    while (i < length) {
        // Advances by whole characters of the code page, because the second byte of a double-byte
        // character can equal a delimiter and must not cut the text.
        const size_t charLength = ardeno::CodePage::CharLength(p + i, length - i);
        // The zero byte is excluded because strchr would match it against the terminator of the
        // delimiter string.
        const bool isDelimiter = charLength == 1 && p[i] != '\0' && delimiters && std::strchr(delimiters, p[i]);
        if (isDelimiter) {
            if (i > pieceStart) out.Add(CString(p + pieceStart, static_cast<int>(i - pieceStart)));
            pieceStart = i + 1;
        }
        i += charLength;
    }
    // The last piece has no delimiter after it and is added here.
    if (length > pieceStart) out.Add(CString(p + pieceStart, static_cast<int>(length - pieceStart)));
}

// Compares the cell text with each entry exactly. Duplicate entries give the first index; no match
// gives -1.
long CGridCtrl::GetComboIndex(long nRow, long nCol)
{
    const int row = static_cast<int>(nRow), col = static_cast<int>(nCol);
    if (!GetCell(row, col)) return -1;
    CStringArray entries;
    SplitTokens(GetItemComboString(row, col), "!", entries);
    const CString text = GetItemText(row, col);
    for (int i = 0; i < static_cast<int>(entries.GetSize()); ++i)
        if (entries.GetAt(i) == text) return i;
    return -1;
}

// The reverse of GetComboIndex. An index out of range is ignored without a notification. The
// parent is told after the text is set, so it reads the new value.
void CGridCtrl::SetTextMatrixByComboIndex(long nRow, long nCol, long nIndex)
{
    const int row = static_cast<int>(nRow), col = static_cast<int>(nCol);
    if (!GetCell(row, col)) return;
    CStringArray entries;
    SplitTokens(GetItemComboString(row, col), "!", entries);
    if (nIndex < 0 || nIndex >= static_cast<long>(entries.GetSize())) return;
    SetItemText(row, col, entries.GetAt(static_cast<int>(nIndex)));
    NotifyParent(row, col, static_cast<int>(GVN_CELLCHANGED));
    RedrawCellIfVisible(row, col);
}

// Finds the first or last row with a non-zero number in the column. Row 0 is not searched, which
// frees 0 to mean none found. atof reads only a leading number, so "0.5kg" counts and "abc" does
// not.
long CGridCtrl::GetValidRow(long nCol, BOOL bFromStart)
{
    const int col = static_cast<int>(nCol);
    if (bFromStart) {
        for (int row = 1; row < m_nRows; ++row)
            if (std::atof(GetItemText(row, col)) != 0) return row;
    } else {
        for (int row = m_nRows - 1; row >= 1; --row)
            if (std::atof(GetItemText(row, col)) != 0) return row;
    }
    return 0;
}

// The same search along a row, with column 0 left out and 0 again meaning none found.
long CGridCtrl::GetValidCol(long nRow, BOOL bFromStart)
{
    const int row = static_cast<int>(nRow);
    if (bFromStart) {
        for (int col = 1; col < m_nCols; ++col)
            if (std::atof(GetItemText(row, col)) != 0) return col;
    } else {
        for (int col = m_nCols - 1; col >= 1; --col)
            if (std::atof(GetItemText(row, col)) != 0) return col;
    }
    return 0;
}

// The caller fills in row, col and mask. Fields whose mask bit is missing keep their old contents,
// so a reused record can hold stale values.
BOOL CGridCtrl::GetItem(GV_ITEM* pItem)
{
    if (!pItem) return FALSE;
    const CGridCell* cell = GetCell(pItem->row, pItem->col);
    if (!cell) return FALSE;
    const UINT mask = pItem->mask;
    if (mask & GVM_TEXT) {
        pItem->szText = GetItemText(pItem->row, pItem->col);
        pItem->szKey = GetItemKey(pItem->row, pItem->col);
        pItem->szMemo = GetItemMemo(pItem->row, pItem->col);
        pItem->szComboString = GetItemComboString(pItem->row, pItem->col);
        pItem->pComboImageList = GetItemComboImageList(pItem->row, pItem->col);
    }
    if (mask & GVM_IMAGE) pItem->iImage = cell->GetImage();
    if (mask & GVM_PARAM) pItem->lParam = cell->GetLParam();
    if (mask & GVM_STATE) pItem->state = cell->GetState();
    if (mask & GVM_BKCLR) pItem->crBkClr = cell->GetBkColour();
    if (mask & GVM_FGCLR) pItem->crFgClr = cell->GetFgColour();
    if (mask & GVM_FORMAT) pItem->format = cell->GetFormat();
    if (mask & GVM_FONT) pItem->lfFont = cell->GetFont();
    return TRUE;
}

// GVM_TEXT covers less than in GetItem: only the text is written, not the key, memo or combo data.
BOOL CGridCtrl::SetItem(const GV_ITEM* pItem)
{
    if (!pItem) return FALSE;
    CGridCell* cell = GetCell(pItem->row, pItem->col);
    if (!cell) return FALSE;
    const UINT mask = pItem->mask;
    if (mask & GVM_TEXT) {
        // Compared before the text is overwritten, as the difference decides the modified flag.
        const bool changed = cell->GetTextView() != pItem->szText.View();
        SetModified(changed, pItem->row, pItem->col);
        cell->SetText(pItem->szText.View());
        cell->SetDisplayTextToText();
    }
    if (mask & GVM_IMAGE) cell->SetExtra(&CGridCell::Extra::image, pItem->iImage);
    if (mask & GVM_PARAM) cell->SetExtra(&CGridCell::Extra::lParam, pItem->lParam);
    // Comes after the text step, so when both bits are given the caller's state word is the final
    // one.
    if (mask & GVM_STATE) {
        cell->SetState(pItem->state);
        if (pItem->state & GVS_MODIFIED) m_bCellBitsMayBeModified = TRUE;
    }
    if (mask & GVM_BKCLR) cell->SetExtra(&CGridCell::Extra::bkColour, pItem->crBkClr);
    if (mask & GVM_FGCLR) cell->SetExtra(&CGridCell::Extra::fgColour, pItem->crFgClr);
    if (mask & GVM_FORMAT) cell->SetFormat(pItem->format);
    if (mask & GVM_FONT) cell->SetFont(pItem->lfFont);
    return TRUE;
}
