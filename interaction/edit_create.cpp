// The editors the grid opens. Each is made with new on the grid and owns itself from then on; an
// editor that got no window is deleted here, so that none outlives its edit.
#include <ardeno/gridctrl.h>

#include "editors/in_place_edit.h"

namespace {

// The editor when its window is open; otherwise it is freed and null is returned.
CWnd* OpenedOrFreed(CWnd* editor)
{
    if (editor && editor->GetSafeHwnd()) return editor;
    delete editor;
    return nullptr;
}

} // namespace

CWnd* CGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                          int nChar)
{
    return OpenedOrFreed(new CInPlaceEdit(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar)));
}

CWnd* CGridCtrl::CreateInPlaceComboControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CImageList*,
                                           const CStringArray&, long)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceIconComboControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CImageList*, int)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceSlideControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceFileButtonControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CString)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceDirectorControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CString)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceUserButtonControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CString)
{
    return nullptr;
}

CWnd* CGridCtrl::CreateInPlaceTileControl(CRect&, DWORD, UINT, int, int, LPCTSTR, int, CString)
{
    return nullptr;
}

void CGridCtrl::RunCellUserDialog(int, int) {}
