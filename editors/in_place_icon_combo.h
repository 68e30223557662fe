// CInPlaceIconCombo: the icon list editor of CT_USERIMAGE cells, a pick-only list of the grid's
// user images. It reports the chosen index (in the report's field after the text colour) when
// the user chooses or when it loses the focus, and deletes itself when its window goes. An
// arrow key as first character opens nothing. The list draws each icon beside an empty text.
#pragma once

#include "editors/in_place_list.h"

class CInPlaceIconCombo : public CInPlaceListBase {
public:
    // With bFit and a non-empty list the icons keep the list's own size, otherwise 32 x 10.
    CInPlaceIconCombo(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                      UINT nFirstChar, CImageList* pImageList, int nSelect, BOOL bFit);

    // Icons by index; adding a plain string is refused.
    int AddIcon(int nImage);
    int InsertIcon(int nIndex, int nImage);
    int FindIcon(int nImage) const;
    BOOL SelectIcon(int nImage);
    int DeleteIcon(int nIndex);
    int AddString(LPCTSTR) { return -1; }

    int GetIconWidth() const { return m_nIconWidth; }
    int GetIconHeight() const { return m_nIconHeight; }

protected:
    void FillReport(ardeno::editors::EndReport& report) override;

private:
    int m_nIconWidth = 32;
    int m_nIconHeight = 10;
};
