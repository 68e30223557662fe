// One undo record. Text records hold the text the cell does not have now; structural records
// turn into their opposite kind each time they are replayed.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

/// Record kinds.
constexpr UINT HISTORY_TEXT = 1;
constexpr UINT HISTORY_ROW_INSERTED = 2;
constexpr UINT HISTORY_COL_INSERTED = 4;
constexpr UINT HISTORY_ROW_DELETED = 8;
constexpr UINT HISTORY_COL_DELETED = 16;
constexpr UINT HISTORY_ROW_COUNT = 32;
constexpr UINT HISTORY_COL_COUNT = 64;

class ARDENO_API CHistory : public CObject {
public:
    CHistory(int nRow, int nCol, const CString& text, UINT kind, int width, int height)
        : m_nKind(kind), m_nRow(nRow), m_nCol(nCol), m_nWidth(width), m_nHeight(height), m_strText(text) {}
    ~CHistory() override = default;

    UINT m_nKind;
    int m_nRow;
    int m_nCol;
    int m_nWidth;
    int m_nHeight;
    CString m_strText;
    BOOL m_bGroupStart = FALSE;
    BOOL m_bGroupEnd = FALSE;
    /// A deletion record (kinds 8 and 16) written while the grid deletes only the focus cell's
    /// part of a line: its replay moves cells within that one row or column instead of
    /// removing or re-inserting the whole line.
    BOOL m_bThisOnly = FALSE;
    /// For the structural kinds: the fixed row (column) count with the line in the grid and
    /// without it, -1 when not known. A line inserted inside the fixed area leaves the count as it
    /// is while deleting one lowers it, so replays set the count back instead of deriving it.
    int m_nFixedWithLine = -1;
    int m_nFixedWithoutLine = -1;
};
