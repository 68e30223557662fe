// The icon list editor: one item per image of the list, the given one selected, ended by a choice
// or a loss of focus with the chosen index.
#include "editors/in_place_icon_combo.h"

#include <ardeno/platform/imagelist.h>

#include <algorithm>

using namespace ardeno::editors;

namespace {

constexpr int kUnfittedListHeight = 200;

} // namespace

// Everything is set up here: a caller gets a window only when nFirstChar is no arrow key, pParent
// is given and Create succeeds, since each of the other paths returns early.
CInPlaceIconCombo::CInPlaceIconCombo(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                     CString sInitText, UINT nFirstChar, CImageList* pImageList, int nSelect, BOOL bFit)
    : CInPlaceListBase(nRow, nColumn, sInitText)
{
    const int count = pImageList ? pImageList->GetImageCount() : 0;
    IMAGEINFO info{};
    // The first image gives the size for the whole list. If it can't be read, the 32 x 10 defaults
    // stay.
    if (bFit && count > 0 && pImageList->GetImageInfo(0, &info)) {
        m_nIconWidth = info.rcImage.right - info.rcImage.left;
        m_nIconHeight = info.rcImage.bottom - info.rcImage.top;
    }
    if (IsArrowKey(nFirstChar) || !pParent) return;
    // This changes the caller's rect, not the window: five images 16 high give rect.top + 80. The
    // window takes its height from box, here max(16 + 2, 20) = 20.
    rect.bottom = bFit ? rect.top + m_nIconHeight * count : rect.top + kUnfittedListHeight;
    // The window is the closed box, one icon high; the list drops below it.
    const CRect box(rect.left, rect.top, rect.right, rect.top + std::max(m_nIconHeight + 2, kBoxHeight));
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST, box,
                pParent, nID))
        return;
    if (pImageList) SetImageList(pImageList);
    for (int i = 0; i < count; ++i) AddIcon(i);
    // An index outside the list selects nothing.
    SetCurSel(nSelect >= 0 && nSelect < count ? nSelect : -1);
    SetFont(pParent->GetFont());
    Open();
}

int CInPlaceIconCombo::InsertIcon(int nIndex, int nImage)
{
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = nIndex;
    item.pszText = const_cast<LPTSTR>("");
    item.iImage = nImage;
    item.iSelectedImage = nImage;
    // FindIcon compares this value, so an image is still found after InsertIcon or DeleteIcon has
    // shifted the item indexes away from the image numbers.
    item.lParam = nImage;
    return InsertItem(&item);
}

int CInPlaceIconCombo::AddIcon(int nImage)
{
    return InsertIcon(GetCount(), nImage);
}

int CInPlaceIconCombo::FindIcon(int nImage) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (static_cast<int>(GetItemData(i)) == nImage) return i;
    return CB_ERR;
}

BOOL CInPlaceIconCombo::SelectIcon(int nImage)
{
    const int index = FindIcon(nImage);
    if (index == CB_ERR) return FALSE;
    SetCurSel(index);
    return TRUE;
}

int CInPlaceIconCombo::DeleteIcon(int nIndex)
{
    return DeleteItem(nIndex);
}

void CInPlaceIconCombo::FillReport(EndReport& report)
{
    // This is the item's index, not its image number. With nothing selected, GetCurSel gives -1,
    // which goes out as 0xFFFFFFFF.
    report.reserved = static_cast<DWORD>(GetCurSel());
}
