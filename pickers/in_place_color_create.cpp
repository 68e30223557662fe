// The colour editors of the grid: the colour list and the colour button.
#include <ardeno/gridctrl.h>

CWnd* CGridCtrl::CreateInPlaceColorComboControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceColorButtonControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int)
{
    return nullptr;
}
