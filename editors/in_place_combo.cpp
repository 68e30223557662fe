// The list editor: creation over the cell, the drop width that fits the longest entry, the
// initial selection, and the end on a choice or a loss of focus.
#include "editors/in_place_combo.h"

#include <ardeno/platform/dc.h>

using namespace ardeno::editors;

namespace {

// Lists longer than this get a scroll bar, which the drop width makes room for.
constexpr int kScrollingListLength = 14;
constexpr int kScrollBarWidth = 15;
constexpr int kDropMargin = 5;

} // namespace

CInPlaceCombo::CInPlaceCombo(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                             CString sInitText, UINT nFirstChar, CImageList* pImageList, const CStringArray& list,
                             long nListStyle)
    : CInPlaceListBase(nRow, nColumn, sInitText)
{
    if (IsArrowKey(nFirstChar) || !pParent) return;
    rect.top = rect.bottom - kBoxHeight;
    rect.bottom += kDropHeight;
    const DWORD kind = nListStyle == 1 ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    // The window is the closed box; the toolkit's list drops below it by itself.
    const CRect box(rect.left, rect.top, rect.right, rect.top + kBoxHeight);
    if (!Create(dwStyle | WS_CHILD | WS_VSCROLL | WS_BORDER | CBS_AUTOHSCROLL | kind | WS_VISIBLE, box, pParent, nID))
        return;
    if (pImageList) SetImageList(pImageList);
    SetFont(pParent->GetFont());
    Fill(list);
    SetCurSel(-1);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == m_sInitText) SetCurSel(static_cast<int>(i));
    Open();
}

void CInPlaceCombo::Fill(const CStringArray& list)
{
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(GetFont());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    int widest = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const CString& text = list[i];
        widest = std::max<int>(widest, dc.GetTextExtent(text, text.GetLength()).cx + tm.tmOverhang);
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(text));
        item.iImage = static_cast<int>(i);
        item.iSelectedImage = static_cast<int>(i);
        InsertItem(&item);
    }
    if (oldFont) dc.SelectObject(oldFont);
    const int dropped = GetDroppedWidth();
    if (list.GetSize() > kScrollingListLength && widest > dropped - kScrollingListLength) widest += kScrollBarWidth;
    if (widest > dropped) SetDroppedWidth(static_cast<UINT>(widest + kDropMargin));
}

void CInPlaceCombo::FillReport(EndReport& report)
{
    report.text = m_sInitText;
    const int selected = GetCurSel();
    if (selected != CB_ERR) GetLBText(selected, report.text);
}
