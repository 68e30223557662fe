// CInPlaceDateTimeCtrl: the date editor of CT_DATE cells. It opens on the cell's date
// ("YYYY-MM-DD"), or on today when the cell is empty or holds no valid date, ends when the focus
// leaves it for anything but its own calendar, reports the date as "YYYY-MM-DD" and deletes
// itself when its window goes. An arrow key as first character opens nothing.
#pragma once

#include "editors/editor_common.h"

#include <ardeno/platform/controls.h>

class CInPlaceDateTimeCtrl : public CDateTimeCtrl {
public:
    CInPlaceDateTimeCtrl(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                         UINT nFirstChar);

    // The date of a cell text, false when it is none: year in characters 0 to 3 (1900 or later),
    // month in 5 and 6, day in 8 and 9, a day the month has.
    static bool ParseCellDate(const CString& text, SYSTEMTIME& date);

    void EndEdit();

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void PostNcDestroy() override;

private:
    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    // The cell held no valid date: unless the user picks one, the report gives its text back.
    bool m_bNoCellDate = false;
    bool m_bPicked = false;
};
