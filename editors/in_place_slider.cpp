// The slider editor: the position goes into the cell while it moves; leaving ends it.
#include "editors/in_place_slider.h"

#include <ardeno/gridctrl.h>

#include <cstdlib>

using namespace ardeno::editors;

namespace {

constexpr const char* kSliderClass = "MySlideCtrl";
constexpr DWORD TBS_ENABLESELRANGE = 0x0020;

} // namespace

CInPlaceSlider::CInPlaceSlider(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                               CString sInitText, UINT)
    : m_nRow(nRow), m_nColumn(nColumn)
{
    const int height = rect.Height();
    rect.top = rect.bottom;
    rect.bottom = rect.top + height;
    RegisterContainerClass(kSliderClass);
    if (!pParent || !Create(kSliderClass, nullptr, WS_CHILD | WS_VISIBLE, rect, pParent, 0)) return;
    CRect client;
    GetClientRect(&client);
    m_Slider.Create(dwStyle | WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_ENABLESELRANGE, client, this, nID);
    m_Slider.SetRange(0, kMaxPosition);
    m_Slider.SetPos(std::atoi(sInitText));
    SetFocus();
}

void CInPlaceSlider::WritePosition()
{
    CGridCtrl* grid = GridOf(*this);
    // The cell may have gone or moved while the slider was open.
    CGridCell* cell = grid ? grid->GetCell(m_nRow, m_nColumn) : nullptr;
    if (!cell || !cell->GetEditing()) return;
    CString text;
    text.Format("%d", m_Slider.GetPos());
    grid->SetTextMatrix(m_nRow, m_nColumn, text, 1, 0);
    grid->RedrawCell(m_nRow, m_nColumn);
}

void CInPlaceSlider::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (reinterpret_cast<CWnd*>(pScrollBar) == &m_Slider) {
        WritePosition();
        return;
    }
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CInPlaceSlider::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // A click on the slider itself must not end it: the container keeps the focus so that a click
    // elsewhere is always seen.
    if (pNewWnd == &m_Slider) {
        SetFocus();
        return;
    }
    if (CGridCtrl* grid = GridOf(*this)) {
        if (CGridCell* cell = grid->GetCell(m_nRow, m_nColumn); cell && cell->GetEditing()) {
            cell->SetExtra(&CGridCell::Extra::editing, 0);
            grid->SendMessageToParent(m_nRow, m_nColumn, static_cast<int>(GVN_CELLCHANGED));
        }
    }
    DestroyWindow();
}

void CInPlaceSlider::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    delete this;
}
