// Preparing a tip for the screen and painting it: the record resolved against the defaults, the
// notification, the text measured, the direction and shape chosen, the background filled once;
// every paint then composes shadow, body, text and border over the picture of what lies behind.
#include <ardeno/pptooltip.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include <ardeno/platform/dc.h>
#include <ardeno/platform/screen.h>
#include <ardeno/platform/syscolors.h>

#include <ardeno/tooltip/ppdrawmanager.h>

#include "tooltip/tooltip_layout.h"
#include "tooltip/tooltip_paint_cache.h"

#include <algorithm>

using namespace ardeno::detail;

namespace {

// No tip grows past this on either side, whatever its text asks for.
constexpr int kMaxTipSide = 4096;
// How far the textures' palette moves towards the begin colour.
constexpr BYTE kBackgroundColouring = 5;

// The grey a tip's shape leaves behind it: darker with more darkening, lighter while the tip is
// more transparent.
COLORREF ShadowGrey(int darkenPercent, int transparency)
{
    // Darkening 40 gives 255 * 60 / 100 = 153, and transparency 50 lifts that to 153 + 102 * 50 /
    // 100 = 204. At transparency 100 the result is white, so the shadow vanishes together with the
    // tip.
    const int light = 255 * (100 - darkenPercent) / 100;
    const int grey = light + (255 - light) * transparency / 100;
    return RGB(static_cast<BYTE>(grey), static_cast<BYTE>(grey), static_cast<BYTE>(grey));
}

// The anchor and corners of the size table.
TipGeometry GeometryOf(const int (&sizes)[PPTTSIZE_COUNT])
{
    TipGeometry geometry;
    geometry.anchorWidth = sizes[PPTTSIZE_ANCHOR_WIDTH];
    geometry.anchorHeight = sizes[PPTTSIZE_ANCHOR_HEIGHT];
    geometry.anchorMargin = sizes[PPTTSIZE_ANCHOR_MARGIN];
    geometry.roundX = sizes[PPTTSIZE_ROUND_CX];
    geometry.roundY = sizes[PPTTSIZE_ROUND_CY];
    return geometry;
}

} // namespace

void CPPToolTip::FreeResources()
{
    m_pPaint->Clear();
}

// Lets the host change the tip before it is measured. SendMessage returns only after the host has
// handled the notification, so its changes to `ti` are in place for the caller. The structure and
// the record it points to live on the stack, so the host must not keep either pointer.
void CPPToolTip::SendNotify(LPPOINT pt, PPTOOLTIP_INFO& ti)
{
    if (!GetSafeHwnd() || !m_hNotifyWnd) return;
    CWnd* target = CWnd::FromHandle(m_hNotifyWnd);
    if (!target) return;
    NM_PPTOOLTIP_DISPLAY notify{};
    notify.hdr.hwndFrom = GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = PPTOOLTIP_NOTIFY_DISPLAY;
    notify.hwndTool = m_tiNext.hWnd;
    notify.pt = pt;
    notify.ti = &ti;
    target->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// `windowRect` comes in with the size of the content and leaves as the whole window, moved to the
// origin. `textRect` is shifted by where the body starts and so keeps its margins.
DWORD CPPToolTip::GetTooltipDirection(DWORD direction, const CPoint& pt, CPoint& anchor, CRect& windowRect,
                                      CRect& textRect)
{
    const TipGeometry geometry = GeometryOf(m_nSizes);
    const TipPlacement place = PlaceTip(direction, pt, windowRect.Size(), geometry, TipScreenArea());
    anchor = place.anchor;
    windowRect = CRect(CPoint(0, 0), place.window);
    textRect.OffsetRect(place.text.TopLeft());
    return place.direction;
}

// Rebuilds just enough of a placement from the given values to shape m_rgnTooltip. The handle
// returned still belongs to that member and changes with the next display.
HRGN CPPToolTip::GetTooltipRgn(DWORD direction, int x, int y, int width, int height)
{
    const TipGeometry geometry = GeometryOf(m_nSizes);
    TipPlacement place;
    place.direction = direction;
    place.anchor = CPoint(x, y);
    place.window = CSize(width, height);
    place.body = TipBody(direction, place.window, geometry.HasAnchor() ? geometry.anchorHeight : 0);
    MakeTipRegion(m_rgnTooltip, place, geometry);
    return m_rgnTooltip.GetSafeHandle();
}

void CPPToolTip::PrepareDisplayTooltip(LPPOINT pt)
{
    FreeResources();
    // 1. The pending record with the tooltip's defaults where its mask leaves a field open.
    PPTOOLTIP_INFO ti = m_tiNext.info;
    if (!(ti.mask & PPTOOLTIP_MASK_STYLES)) ti.styles = m_nStyles;
    // One mask bit covers the effect together with its granularity, as the colour bit covers all
    // three colours. A record that sets the bit has to fill in the whole group.
    if (!(ti.mask & PPTOOLTIP_MASK_EFFECT)) {
        ti.effect = m_nEffect;
        ti.granularity = m_nGranularity;
    }
    if (!(ti.mask & PPTOOLTIP_MASK_COLORS)) {
        ti.colorBegin = m_clrBegin;
        ti.colorMiddle = m_clrMid;
        ti.colorEnd = m_clrEnd;
    }
    if (!(ti.mask & PPTOOLTIP_MASK_DIRECTION)) ti.direction = m_nDirection;
    if (!(ti.mask & PPTOOLTIP_MASK_BEHAVIOUR)) ti.behaviour = m_nBehaviour;
    if (!(ti.mask & PPTOOLTIP_MASK_TRANSPARENCY)) ti.transparency = m_nTransparency;
    ti.transparency = std::min<BYTE>(ti.transparency, 100);
    // 2. The host may still change it.
    SendNotify(pt, ti);
    // Read before the next lines overwrite the displayed record, because it concerns the previous
    // tip. OutputTooltipOnScreen uses it to choose the window flags.
    m_bLastWasMenu = m_tiDisplayed.type == PPTOOLTIP_TOOL_MENU;
    m_tiDisplayed.hWnd = m_tiNext.hWnd;
    m_tiDisplayed.type = m_tiNext.type;
    // Stored after the notification, so the host's changes are included; the pending record in
    // m_tiNext keeps its original fields.
    m_tiDisplayed.info = ti;

    // 3. The text and the content around it.
    CClientDC dc(this);
    CSize text(0, 0);
    // Render takes no text when painting, so the drawer has to be given the text here first.
    m_pDrawer->Measure(&dc, ti.text, &text);
    const int marginX = std::clamp(m_nSizes[PPTTSIZE_MARGIN_CX], 0, kMaxTipSide / 4);
    const int marginY = std::clamp(m_nSizes[PPTTSIZE_MARGIN_CY], 0, kMaxTipSide / 4);
    // Text of 200 by 50 with margins of 10 gives a text area of (10, 10)-(210, 60) and, below, a
    // tip of (0, 0)-(220, 70).
    m_rcTipArea = CRect(marginX, marginY, marginX + std::min<int>(text.cx, kMaxTipSide), marginY + std::min<int>(text.cy, kMaxTipSide));
    m_rcTooltip = CRect(0, 0, m_rcTipArea.right + marginX, m_rcTipArea.bottom + marginY);

    // 4. Direction and anchor; 5. the shape.
    m_dwShownDirection = GetTooltipDirection(ti.direction, *pt, m_ptAnchor, m_rcTooltip, m_rcTipArea);
    // Needs the anchor and the final window size, which the call above has just written.
    GetTooltipRgn(m_dwShownDirection, m_ptAnchor.x, m_ptAnchor.y, m_rcTooltip.Width(), m_rcTooltip.Height());

    // 6. The background, filled once for the whole display.
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    // Made compatible with the window's DC, not memDC: a new memory DC holds a monochrome bitmap
    // and would yield another one.
    m_pPaint->background.CreateCompatibleBitmap(&dc, m_rcTooltip.Width(), m_rcTooltip.Height());
    CBitmap* old = memDC.SelectObject(&m_pPaint->background);
    m_pDrawer->GetDrawManager()->FillEffect(&memDC, ti.effect, &m_rcTooltip, ti.colorBegin, ti.colorMiddle, ti.colorEnd,
                                            ti.granularity, kBackgroundColouring);
    // A bitmap can be selected into only one DC at a time, and OnRedrawTooltip selects this one
    // for each paint.
    memDC.SelectObject(old);

    // 7. Where the fade starts.
    m_nCurrentTransparency = (m_bFadeInEnabled && m_nTimeFadeIn) ? 100 : ti.transparency;

    // 8. The window's shape: the tip and its shadow.
    m_rgnShadow.DeleteObject();
    // CopyRgn and CombineRgn write into a region that already exists, so an empty one is created
    // first.
    m_rgnShadow.CreateRectRgn(0, 0, 0, 0);
    m_rgnShadow.CopyRgn(&m_rgnTooltip);
    if (m_nShadowOffsetX > 0 || m_nShadowOffsetY > 0) {
        CRgn shifted;
        shifted.CreateRectRgn(0, 0, 0, 0);
        shifted.CopyRgn(&m_rgnTooltip);
        // Negative offsets count as 0 here, in the window size and in the painting; the three have
        // to agree or the shadow is cut off.
        shifted.OffsetRgn(std::max(m_nShadowOffsetX, 0), std::max(m_nShadowOffsetY, 0));
        m_rgnShadow.CombineRgn(&m_rgnShadow, &shifted, RGN_OR);
    }
    // 9. On the screen.
    OutputTooltipOnScreen(pt);
}

// Places the window so that its anchor lies on `pt`, using the anchor, shape and size that
// PrepareDisplayTooltip has worked out.
void CPPToolTip::OutputTooltipOnScreen(LPPOINT pt)
{
    if (!pt || !GetSafeHwnd()) return;
    // The window is larger than the body by the shadow offsets, which leaves room for the shadow
    // on the right and below.
    const int width = m_rcTooltip.Width() + std::max(m_nShadowOffsetX, 0);
    const int height = m_rcTooltip.Height() + std::max(m_nShadowOffsetY, 0);
    // With `pt` at (500, 300) and the anchor at (30, 80), the window starts at (470, 220).
    const CPoint topLeft(pt->x - m_ptAnchor.x, pt->y - m_ptAnchor.y);
    m_rcBoundsTooltip = CRect(topLeft, CSize(width, height));
    // Taken before the window is shown or moved, so that the picture matches the new bounds. If it
    // fails, painting falls back to a plain colour.
    m_pPaint->hasBehind = ardeno::GrabScreenArea(m_rcBoundsTooltip, m_pPaint->behind, GetSafeHwnd());
    SetWindowRgn(static_cast<HRGN>(m_rgnShadow.GetSafeHandle()), FALSE);
    // The tip must not take the focus from the window being used. After a menu tip the stacking
    // order is left alone, and wndTop is then ignored.
    const UINT flags = SWP_SHOWWINDOW | SWP_NOACTIVATE | (m_bLastWasMenu ? SWP_NOZORDER : 0);
    SetWindowPos(&wndTop, topLeft.x, topLeft.y, width, height, flags);
    // No erasing is needed, because each paint covers the whole client area; erasing first would
    // flicker.
    Invalidate(FALSE);
}

void CPPToolTip::OnDrawBorder(CDC* pDC, CRgn* pRgn)
{
    if (pDC && pRgn && m_pBorderBrush) pDC->FrameRgn(pRgn, m_pBorderBrush.get(), m_nBorderWidth, m_nBorderHeight);
}

// Composes the tip off screen and copies it to `pDC` in one step, so no half-drawn state shows.
// `transparency` applies to this paint alone, 0 being opaque and 100 invisible, so a tip can be
// painted at different strengths without being prepared again.
void CPPToolTip::OnRedrawTooltip(CDC* pDC, BYTE transparency)
{
    // Until a background has been prepared there is nothing to paint.
    if (!pDC || !m_pPaint->background.GetSafeHandle()) return;
    const int bodyW = m_rcTooltip.Width();
    const int bodyH = m_rcTooltip.Height();
    CRect client;
    GetClientRect(&client);

    // 1. The body: background, text, border.
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap content;
    content.CreateCompatibleBitmap(pDC, bodyW, bodyH);
    CBitmap* old = memDC.SelectObject(&content);
    CDC bgDC;
    bgDC.CreateCompatibleDC(pDC);
    CBitmap* oldBg = bgDC.SelectObject(&m_pPaint->background);
    // Text and border go onto a copy, so the stored background can serve the next paint without
    // being filled again.
    memDC.BitBlt(0, 0, bodyW, bodyH, &bgDC, 0, 0, SRCCOPY);
    bgDC.SelectObject(oldBg);
    m_pDrawer->Render(&memDC, m_rcTipArea);
    if (m_pBorderBrush && m_nBorderWidth && m_nBorderHeight) OnDrawBorder(&memDC, &m_rgnTooltip);
    // Released here because contentDC selects the same bitmap for the blending below.
    memDC.SelectObject(old);

    // 2, 3. What lies behind, darkened by the shadow.
    CPPDrawManager* draw = m_pDrawer->GetDrawManager();
    CDC resultDC;
    resultDC.CreateCompatibleDC(pDC);
    CBitmap result;
    result.CreateCompatibleBitmap(pDC, client.Width(), client.Height());
    CBitmap* oldResult = resultDC.SelectObject(&result);
    if (m_pPaint->hasBehind) {
        CDC behindDC;
        behindDC.CreateCompatibleDC(pDC);
        CBitmap* oldBehind = behindDC.SelectObject(&m_pPaint->behind);
        // The grabbed picture has its origin at the window's top left, so it is copied without an
        // offset.
        resultDC.BitBlt(0, 0, client.Width(), client.Height(), &behindDC, 0, 0, SRCCOPY);
        behindDC.SelectObject(oldBehind);
    } else {
        resultDC.FillSolidRect(&client, GetSysColor(COLOR_3DSHADOW));
    }
    if (m_nShadowOffsetX > 0 || m_nShadowOffsetY > 0) {
        CDC maskDC;
        maskDC.CreateCompatibleDC(pDC);
        CBitmap mask;
        mask.CreateCompatibleBitmap(pDC, bodyW, bodyH);
        CBitmap* oldMask = maskDC.SelectObject(&mask);
        // White lets all light through, so only the tip's shape, filled with grey below, darkens
        // what lies behind.
        maskDC.FillSolidRect(0, 0, bodyW, bodyH, RGB(255, 255, 255));
        // Uses the transparency of this paint, so the shadow fades along with the body.
        CBrush grey(ShadowGrey(m_nShadowDarkness, transparency));
        maskDC.FillRgn(&m_rgnTooltip, &grey);
        maskDC.SelectObject(oldMask);
        // The mask is the size of the body alone; the offset is applied here by moving where it
        // lands.
        draw->DrawShadow(&resultDC, std::max(m_nShadowOffsetX, 0), std::max(m_nShadowOffsetY, 0), bodyW, bodyH, &mask,
                         m_bShadowGradient, static_cast<DWORD>(std::max(m_nShadowDepthX, 0)),
                         static_cast<DWORD>(std::max(m_nShadowDepthY, 0)));
    }
    // 4. The body blended on, inside its shape.
    CDC contentDC;
    contentDC.CreateCompatibleDC(pDC);
    CBitmap* oldContent = contentDC.SelectObject(&content);
    // Keeps the blending inside the tip's shape, so that the shadow and the screen picture stay
    // visible around rounded corners and the anchor.
    resultDC.SelectClipRgn(&m_rgnTooltip);
    // Blend is given opacity, the reverse of transparency: 30 becomes 70.
    draw->Blend(&resultDC, 0, 0, bodyW, bodyH, &contentDC, 0, 0, 100 - transparency);
    resultDC.SelectClipRgn(nullptr);
    contentDC.SelectObject(oldContent);
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &resultDC, 0, 0, SRCCOPY);
    // `result` is declared after resultDC and so destroyed before it; it must be out of the DC by
    // then.
    resultDC.SelectObject(oldResult);
}
