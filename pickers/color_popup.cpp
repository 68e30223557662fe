// The colour pop-up: the twenty recently used colours, "Other..." and "Cad Colors...". It holds
// the mouse while open, so a click anywhere outside it closes it as a pop-up menu would.
#include <ardeno/colorpickers.h>

#include "pickers/recent_colors.h"
#include "resources/color_dialogs.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/syscolors.h>

#include <algorithm>

using namespace ardeno::detail;

CColorBtnDlg::CColorBtnDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    EnsureColorPopupTemplate();
}

CRect CColorBtnDlg::Placement(const CRect& button, CSize size, const CRect& screen)
{
    // Below the button, or above it where the screen ends; moved left to end at the right edge.
    CRect place(CPoint(button.left, button.bottom), size);
    if (place.bottom > screen.bottom) place = CRect(CPoint(button.left, button.top - size.cy), size);
    if (place.right > screen.right) place.OffsetRect(screen.right - place.right, 0);
    // A pop-up larger than the room on either side still starts on the screen.
    if (place.top < screen.top) place.OffsetRect(0, screen.top - place.top);
    if (place.left < screen.left) place.OffsetRect(screen.left - place.left, 0);
    return place;
}

BOOL CColorBtnDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect own;
    GetWindowRect(&own);
    if (m_pButton && m_pButton->GetSafeHwnd()) {
        CRect button;
        m_pButton->GetWindowRect(&button);
        const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        MoveWindow(Placement(button, own.Size(), screen), FALSE);
    } else {
        CenterWindow();
    }
    Capture();
    return TRUE;
}

void CColorBtnDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The pointer can only be held by a window on the screen.
    if (show) Capture();
}

void CColorBtnDlg::Capture()
{
    if (GetSafeHwnd()) SetCapture();
}

void CColorBtnDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Without a title bar the pop-up's edge is its only frame.
    dc.Draw3dRect(&client, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
}

void CColorBtnDlg::OnLButtonDown(UINT flags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        ReleaseCapture();
        OnCancel();
        return;
    }
    // While the pop-up holds the mouse its buttons see nothing themselves: the press and the
    // release are handed on to the control under the pointer.
    CWnd* child = ChildWindowFromPoint(point);
    m_pPressed = child != this ? child : nullptr;
    CDialog::OnLButtonDown(flags, point);
}

void CColorBtnDlg::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd* pressed = m_pPressed;
    m_pPressed = nullptr;
    CWnd* child = ChildWindowFromPoint(point);
    if (pressed && child == pressed) {
        pressed->SendMessage(BM_CLICK);
        return;
    }
    CDialog::OnLButtonUp(flags, point);
}

BOOL CColorBtnDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const UINT id = LOWORD(wParam);
        if (const int k = PopupColorIndex(id); k >= 0) {
            ChooseEntry(k);
            return TRUE;
        }
        if (id == kOtherColorButtonId) {
            OnOtherColor();
            return TRUE;
        }
        if (id == kCadColorsButtonId) {
            OnCadColors();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CColorBtnDlg::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem)
{
    const int k = PopupColorIndex(static_cast<UINT>(idCtl));
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    if (k < 0 || !dc) {
        CDialog::OnDrawItem(idCtl, drawItem);
        return;
    }
    const COLORREF colour = SharedRecentColors().colours[static_cast<size_t>(k)];
    CRect rect(drawItem->rcItem);
    dc->FillSolidRect(&rect, GetSysColor(COLOR_3DFACE));
    // The entry of the current colour and a pressed one sit sunken.
    const bool sunken = (drawItem->itemState & ODS_SELECTED) || colour == m_color;
    dc->DrawEdge(&rect, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect swatch(rect);
    swatch.DeflateRect(3, 3);
    if (sunken) swatch.OffsetRect(1, 1);
    dc->FillSolidRect(&swatch, GetSysColor(COLOR_3DSHADOW));
    swatch.DeflateRect(1, 1);
    dc->FillSolidRect(&swatch, colour);
    if (drawItem->itemState & ODS_FOCUS) {
        CRect focus(rect);
        focus.DeflateRect(2, 2);
        dc->DrawFocusRect(&focus);
    }
}

void CColorBtnDlg::ChooseEntry(int k)
{
    RecentColors& palette = SharedRecentColors();
    palette.Use(k);
    m_color = palette.colours[static_cast<size_t>(k)];
    ReleaseCapture();
    EndDialog(IDOK);
}

void CColorBtnDlg::OnOtherColor()
{
    ReleaseCapture();
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::Color;
    request.color = m_color;
    request.style = CC_RGBINIT | CC_FULLOPEN;
    if (ardeno::RunModal(request) != IDOK) {
        Capture();
        return;
    }
    ChooseEntry(SharedRecentColors().Adopt(request.color & 0x00FFFFFF));
}

void CColorBtnDlg::OnCadColors()
{
    ReleaseCapture();
    CCadSelColorDlg dialog(this);
    dialog.m_color = m_color;
    if (dialog.DoModal() != IDOK) {
        EndDialog(IDCANCEL);
        return;
    }
    m_color = dialog.m_color;
    EndDialog(IDOK);
}
