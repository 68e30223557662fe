// The colour list: its items, the initial choice, and the CAD colour dialog behind
// "Select Color...".
#include "pickers/in_place_combo_color.h"

#include "pickers/cad_color_text.h"
#include "pickers/cad_palette.h"

#include <ardeno/colorpickers.h>

#include <cstdlib>

using namespace ardeno::detail;

namespace {

constexpr UINT kSwatchBitmap = 17126;
constexpr int kSwatchWidth = 12;
constexpr COLORREF kSwatchMask = RGB(0x00, 0x80, 0x80);

} // namespace

CInPlaceComboColor::CInPlaceComboColor(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                       CString sInitText, UINT)
    : CInPlaceListBase(nRow, nColumn, sInitText)
{
    if (!pParent) return;
    rect.bottom = rect.top + kDropHeight;
    // The window is the closed box on the cell; the toolkit drops the list below it.
    const CRect box(rect.left, rect.top, rect.right, rect.top + kBoxHeight);
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST, box, pParent,
                nID))
        return;
    if (m_ImageList.Create(kSwatchBitmap, kSwatchWidth, 0, kSwatchMask)) SetImageList(&m_ImageList);
    SetFont(pParent->GetFont());
    for (int i = 0; i < kColorListItemCount; ++i) {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = const_cast<LPTSTR>(ColorListItemText(i));
        item.iImage = i;
        item.iSelectedImage = i;
        InsertItem(&item);
    }
    for (int i = 0; i < kColorListItemCount && m_nInitSel < 0; ++i)
        if (m_sInitText == ColorListItemText(i)) m_nInitSel = i;
    if (m_nInitSel < 0) {
        // A colour the list does not name ("Color 34") is an item of its own.
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = kColorListItemCount;
        item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(m_sInitText));
        item.iImage = kSelectColorItem;
        item.iSelectedImage = kSelectColorItem;
        m_nInitSel = InsertItem(&item);
    }
    SetCurSel(m_nInitSel);
    Open();
}

void CInPlaceComboColor::FillReport(ardeno::editors::EndReport& report)
{
    int selected = GetCurSel();
    CString text = selected >= 0 && selected < kColorListItemCount ? ColorListItemText(selected) : "";
    if (selected == kSelectColorItem) RunCadDialog(text, selected);
    if (selected > kSelectColorItem) selected = kSelectColorItem;
    report.text = text.IsEmpty() ? m_sInitText : text;
    report.image = selected;
}

void CInPlaceComboColor::RunCadDialog(CString& text, int& selected)
{
    // The dialog starts on the cell's colour: the index of "Color n", or else the item it had.
    const int named = m_sInitText.Find("Color");
    const long start = named >= 0 ? std::atol(m_sInitText.Mid(named + 6)) : m_nInitSel;
    CCadSelColorDlg dialog(GetParent());
    dialog.m_color = ardeno::CadIndexToColor(start);
    if (dialog.DoModal() != IDOK) {
        selected = m_nInitSel;
        SetCurSel(selected);
        GetLBText(selected, text);
        return;
    }
    const CString& field = dialog.m_strColor;
    if (IsLogicalColorText(field)) {
        selected = 0;
    } else if (const long index = std::atol(field); index >= 0 && index <= 9) {
        selected = static_cast<int>(index);
    } else {
        text = "Color " + field;
        return;
    }
    SetCurSel(selected);
    text = ColorListItemText(selected);
}
