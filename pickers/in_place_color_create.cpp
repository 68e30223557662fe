// The colour editors of the grid: the colour list and the colour button. Each owns itself once
// its window is open; one that got no window is freed here.
#include <ardeno/colorpickers.h>
#include <ardeno/gridctrl.h>

#include "pickers/in_place_combo_color.h"

CWnd* CGridCtrl::CreateInPlaceColorComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                                int nChar)
{
    auto* editor = new CInPlaceComboColor(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar));
    if (editor->GetSafeHwnd()) return editor;
    delete editor;
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceColorButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                                 int nChar)
{
    // The button has shown its pop-up and reported by now; its window goes with the close it posted.
    auto* button = new CColorBtn(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                 GetItemBkColour(nRow, nCol));
    if (button->GetSafeHwnd()) return button;
    delete button;
    return nullptr;
}
