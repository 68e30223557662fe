// The grid as XML: pairs of rows (a title row above a value row), one "DataSet" element per
// item with its "Title", "Text", "Key" and "Type".
#include <ardeno/gridctrl.h>

#include "model/number_format.h"
#include "persistence/xml_document.h"

#include <cstdlib>
#include <new>

namespace {

// The value of parent's first child called name; a missing child counts as empty.
CString ChildValue(CXmlDocument& document, CXmlElement* parent, const char* name)
{
    const CXmlElement* child = document.FindChild(parent, name);
    return child ? child->GetValue() : CString();
}

} // namespace

// Rows are taken in twos and columns from 1, because column 0 holds the row headings. Items come
// out block by block, left to right: a grid of 4 rows and 3 columns gives four items, two for rows
// 0 and 1, then two for rows 2 and 3.
BOOL CGridCtrl::GetXmlData(CString& out)
{
    CXmlDocument document;
    for (int row = 0; row < m_nRows; row += 2) {
        const int valueRow = row + 1;
        // With an odd row count the last title row has no partner: in a grid of 5 rows, row 4
        // would need row 5. Its items are still written, with empty Text, Key and Type.
        const bool hasValueRow = valueRow < m_nRows;
        for (int col = 1; col < m_nCols; ++col) {
            CXmlElement* item = document.AddElement(nullptr, "DataSet");
            CString text, key, type;
            if (hasValueRow) {
                const UINT cellType = GetCellType(valueRow, col);
                // A rotating combo is stored as the index of its entry and a check box as its cell
                // number, not as displayed text; LoadXmlItems turns both back by the cell type.
                if (cellType == CT_ROTATECOMBO) text = ardeno::FormatLong("%ld", GetComboIndex(valueRow, col));
                else if (cellType == CT_CHECKBOX) text = ardeno::FormatLong("%ld", GetCellLParam(valueRow, col));
                else text = GetItemValue(valueRow, col);
                key = GetItemKey(valueRow, col);
                type = GetItemType(valueRow, col);
            }
            document.AddElement(item, "Title", GetItemText(row, col));
            document.AddElement(item, "Text", text);
            document.AddElement(item, "Key", key);
            document.AddElement(item, "Type", type);
        }
    }
    out = document.GetXml();
    return TRUE;
}

void CGridCtrl::SetXmlData(const CString& xml)
{
    // The framework's own exception leaves the library; the grid keeps what it read.
    try {
        LoadXmlItems(xml);
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

void CGridCtrl::LoadXmlItems(const CString& xml)
{
    CXmlDocument document;
    document.Parse(xml);
    CXmlElement* root = document.GetRootElement();

    SetRowCount(2, TRUE);
    SetColumnCount(1, TRUE);
    SetFixedColumnCount(1);
    SetTextMatrix(0, 0, "Item", 1, FALSE);
    SetTextMatrix(1, 0, "Value", 1, FALSE);

    // -1 means no limit, so every item goes into one block. A given MaxCol counts the heading
    // column too: with 4, items fill columns 1 to 3 and the fourth item starts a new pair of rows.
    long maxCol = -1;
    if (const CXmlElement* limit = document.FindChild(root, "MaxCol")) {
        maxCol = std::atol(limit->GetValue());
        SetFixedRowCount(0);
    } else {
        SetFixedRowCount(1);
    }

    int row = 0;
    int col = 1;
    // The search position is kept in root, so nothing inside this loop may call FindChild on root.
    // The lookups on item are harmless because each element keeps its own position.
    for (CXmlElement* item = document.FindChild(root, "DataSet"); item; item = document.FindNextChild(root)) {
        // One column per item of the first block.
        if (row == 0) InsertColumn("", 0x25, -1, -1);

        SetTextMatrix(row, col, ChildValue(document, item, "Title"), 1, FALSE);
        // With MaxCol no row is fixed, so the title cells are made read-only one by one.
        if (maxCol >= 0) {
            SetCellFixType(row, col, 1);
            SetItemState(row, col, GetItemState(row, col) | GVS_READONLY);
        }

        const int valueRow = row + 1;
        SetItemKey(valueRow, col, ChildValue(document, item, "Key"));
        SetItemType(valueRow, col, ChildValue(document, item, "Type"));
        if (const CXmlElement* combo = document.FindChild(item, "ComboString"))
            SetComboString(valueRow, col, combo->GetValue());

        const CString text = ChildValue(document, item, "Text");
        const UINT cellType = GetCellType(valueRow, col);
        if (cellType == CT_CHECKBOX) {
            SetCellLParam(valueRow, col, static_cast<UINT>(std::atol(text)));
        } else if (cellType == CT_ROTATECOMBO) {
            // Text holds an index into the "!"-separated entries, so the combo string has to be
            // stored before this point. With "A!B!C" and Text "1" the cell shows "B"; an index
            // outside the list sets no text.
            CStringArray entries;
            SplitTokens(GetItemComboString(valueRow, col), "!", entries);
            const long index = std::atol(text);
            if (index >= 0 && index < static_cast<long>(entries.GetSize()))
                SetTextMatrix(valueRow, col, entries[index], 1, FALSE);
        } else {
            SetTextMatrix(valueRow, col, text, 1, FALSE);
        }

        ++col;
        // Once row has left 0 no more columns are inserted; later blocks reuse those of the first.
        if (maxCol >= 0 && col == maxCol) {
            InsertRow("Item");
            InsertRow("Value");
            row += 2;
            col = 1;
        }
    }

    // Applied last, so that the rows added by the loop get the height as well.
    if (const CXmlElement* height = document.FindChild(root, "RowHeight"))
        SetRowHeightAll(static_cast<int>(std::atol(height->GetValue())));
}
