// What the list and icon list editors share: the edited cell, the end that runs once on the
// user's choice or on a loss of focus (the two arrive one inside the other), the hand cursor, and
// deleting themselves when their window goes.
#pragma once

#include "editors/editor_common.h"

#include <ardeno/platform/controls.h>

class CInPlaceListBase : public CComboBoxEx {
public:
    // Reports the choice, gives the keys back to the grid when the focus is still here, and posts
    // WM_CLOSE. Runs once at a time.
    void EndEdit();

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void PostNcDestroy() override;

    // The height of the closed box.
    static constexpr int kBoxHeight = 20;

protected:
    CInPlaceListBase(int nRow, int nColumn, CString sInitText) : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText) {}
    // The value of the report: the text, or the choice in the field after the text colour.
    virtual void FillReport(ardeno::editors::EndReport& report) = 0;
    // Drops the list down and takes the focus, once the items are in.
    void Open();

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;

private:
    BOOL m_bEnding = FALSE;
};
