// The colour list over a colour cell: ByBlock, the named colours, 8, 9 and "Select Color..."
// (which opens the CAD colour dialog), and the cell's own text when it is none of those. It
// reports the text and the chosen item (in the image field) as the list editors do and deletes
// itself when its window goes.
#pragma once

#include "editors/in_place_list.h"

#include <ardeno/platform/imagelist.h>

class CInPlaceComboColor : public CInPlaceListBase {
public:
    CInPlaceComboColor(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                       UINT nFirstChar);

    // The list drops this far below the cell's top.
    static constexpr int kDropHeight = 150;

protected:
    void FillReport(ardeno::editors::EndReport& report) override;
    // What the CAD colour dialog makes of "Select Color...": the text and the item to report.
    void RunCadDialog(CString& text, int& selected);

    int m_nInitSel = -1;
    CImageList m_ImageList;
};
