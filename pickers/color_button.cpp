// The colour button over a colour cell: it opens the pop-up at once, reports the colour to the
// grid and goes; and the archive form of the pop-up's twenty colours.
#include <ardeno/colorpickers.h>

#include "pickers/recent_colors.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/syscolors.h>

CColorBtn::CColorBtn()
{
    CreateDrawingTools();
}

CColorBtn::CColorBtn(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString,
                     UINT, COLORREF crColor)
    : m_color(crColor), m_nRow(nRow), m_nColumn(nColumn), m_dlg(pParent)
{
    CreateDrawingTools();
    if (!Create("", dwStyle | WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, pParent, nID)) return;
    m_bAutoDelete = true;
    PickColor();
}

void CColorBtn::CreateDrawingTools()
{
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_penWhite.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    m_penGrey.CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    m_penNull.CreatePen(PS_NULL, 0, 0);
    m_brushFace.CreateSolidBrush(GetSysColor(COLOR_3DFACE));
    m_brushNull.CreateStockObject(NULL_BRUSH);
}

CColorBtn::~CColorBtn() = default;

void CColorBtn::Serialize(CArchive& ar)
{
    ardeno::detail::SharedRecentColors().Serialize(ar);
}

void CColorBtn::PickColor()
{
    HWND self = GetSafeHwnd();
    m_dlg.m_pButton = this;
    m_dlg.m_color = m_color;
    const INT_PTR answer = m_dlg.DoModal();
    // The host may have taken the grid, and this button with it, down meanwhile.
    if (!::IsWindow(self)) return;
    if (answer == IDOK) {
        m_color = m_dlg.m_color;
        Invalidate();
    }
    if (CWnd* target = GetOwner()) target->SendMessage(WM_COLORBTN_CHANGE, m_color, 0);
    if (::IsWindow(self)) PostMessage(WM_CLOSE);
}

BOOL CColorBtn::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == GetSafeHwnd()) {
        PickColor();
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CColorBtn::OnKillFocus(CWnd*)
{
    // The pop-up ends the edit, not the focus.
}

void CColorBtn::PostNcDestroy()
{
    if (m_bAutoDelete) delete this;
}

void CColorBtn::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    if (!dc) return;
    CRect rect(drawItem->rcItem);
    dc->FillRect(&rect, &m_brushFace);
    const bool pressed = (drawItem->itemState & ODS_SELECTED) != 0;
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    CPen* oldPen = dc->SelectObject(pressed ? &m_penBlack : &m_penWhite);
    // Raised: white on the top and left inside black and grey on the bottom and right; pressed,
    // the other way round.
    dc->MoveTo(rect.left, bottom);
    dc->LineTo(rect.left, rect.top);
    dc->LineTo(right, rect.top);
    dc->SelectObject(pressed ? &m_penWhite : &m_penBlack);
    dc->MoveTo(right, rect.top);
    dc->LineTo(right, bottom);
    dc->LineTo(rect.left - 1, bottom);
    dc->SelectObject(&m_penGrey);
    if (pressed) {
        dc->MoveTo(rect.left + 1, bottom - 1);
        dc->LineTo(rect.left + 1, rect.top + 1);
        dc->LineTo(right - 1, rect.top + 1);
    } else {
        dc->MoveTo(right - 1, rect.top + 1);
        dc->LineTo(right - 1, bottom - 1);
        dc->LineTo(rect.left, bottom - 1);
    }
    dc->SelectObject(oldPen);
    if (!(drawItem->itemState & ODS_DISABLED)) {
        CRect swatch(rect);
        swatch.DeflateRect(5, 4);
        dc->FillSolidRect(&swatch, m_color);
    }
    if (drawItem->itemState & ODS_FOCUS) {
        // A dotted frame, every second pixel black.
        CRect focus(rect);
        focus.DeflateRect(3, 3);
        for (int x = focus.left; x < focus.right; x += 2) {
            dc->SetPixel(x, focus.top, RGB(0, 0, 0));
            dc->SetPixel(x, focus.bottom - 1, RGB(0, 0, 0));
        }
        for (int y = focus.top; y < focus.bottom; y += 2) {
            dc->SetPixel(focus.left, y, RGB(0, 0, 0));
            dc->SetPixel(focus.right - 1, y, RGB(0, 0, 0));
        }
    }
}
