// CInPlaceCombo: the list editor of CT_COMBO and CT_ROTATECOMBO cells, a combo box whose closed
// box sits on the cell's lower edge with its list dropped down. It ends on the user's choice or
// on losing the focus, reports the chosen entry (or the initial text when none is chosen) and
// deletes itself when its window goes. An arrow key as first character opens nothing.
#pragma once

#include "editors/in_place_list.h"

#include <ardeno/platform/collections.h>

class CInPlaceCombo : public CInPlaceListBase {
public:
    // nListStyle 1: pick from the list only; any other value: an editable field with the list,
    // whose typed text is not reported.
    CInPlaceCombo(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                  UINT nFirstChar, CImageList* pImageList, const CStringArray& list, long nListStyle);

    // How far the list may drop below the cell.
    static constexpr int kDropHeight = 180;

protected:
    void FillReport(ardeno::editors::EndReport& report) override;

private:
    void Fill(const CStringArray& list);
};
