// The tooltip window: its class, creation, settings and the messages it handles.
#include <ardeno/pptooltip.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include <ardeno/platform/dc.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/tooltip/tipresources.h>
#include <ardeno/platform/syscolors.h>

#include "tooltip/tooltip_paint_cache.h"

#include <algorithm>

// Sets up the tooltip's window and holds the settings that painting and timing draw on.
// Construction registers the window class and loads default colours, border and sizes; Create then
// makes the hidden popup, resets the sizes and ties the drawer's repaint message and the animation
// timer to the new handle. Style, image and link settings go straight to the HTML drawer, while
// background, border, shadow and delays stay in members. Application deactivation and window
// destruction both go through Pop. The setters that fill members do not trigger a repaint
// themselves.
IMPLEMENT_DYNAMIC(CPPToolTip, CWnd)

namespace {

constexpr const char* kTooltipClassName = "CPPToolTip";

// Runs for every constructed tooltip; once the class exists, GetClassInfo succeeds and the
// function returns early. A failed registration throws out of the constructor, so no tooltip
// object comes into being without its class.
void RegisterTooltipClass()
{
    WNDCLASS wndcls{};
    if (GetClassInfo(AfxGetInstanceHandle(), kTooltipClassName, &wndcls)) return;
    wndcls.style = CS_SAVEBITS;
    // MFC subclasses the window during CreateEx, which is how messages still reach WindowProc
    // although the class names DefWindowProc.
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = AfxGetInstanceHandle();
    wndcls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // With no class brush, default processing does not erase the background, so painting has to
    // cover the window itself.
    wndcls.hbrBackground = nullptr;
    wndcls.lpszClassName = kTooltipClassName;
    if (!AfxRegisterClass(&wndcls)) throw CResourceException();
}

} // namespace

CPPToolTip::CPPToolTip()
    : m_pDrawer(std::make_unique<CPPHtmlDrawer>()),
      m_pPaint(std::make_unique<ardeno::detail::TooltipPaintCache>())
{
    RegisterTooltipClass();
    SetColorBk(GetSysColor(COLOR_INFOBK));
    SetBorder(GetSysColor(COLOR_INFOTEXT), 1, 1);
    SetDefaultSizes(FALSE);
}

CPPToolTip::~CPPToolTip()
{
    // Members are still alive here, so Pop can use them; after an explicit DestroyWindow the
    // handle is null and this call does nothing.
    CPPToolTip::DestroyWindow();
}

// The window starts with an empty rectangle and without WS_VISIBLE, so creating it shows nothing.
// The parent is recorded even when creation fails and FALSE is returned.
BOOL CPPToolTip::Create(CWnd* pParentWnd, BOOL bBalloon)
{
    m_pParentWnd = pParentWnd;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kTooltipClassName, nullptr, WS_POPUP, CRect(0, 0, 0, 0), pParentWnd,
                  0))
        return FALSE;
    // Overwrites the whole size table, so values given to SetSize before Create are lost.
    SetDefaultSizes(bBalloon);
    m_pDrawer->SetCallbackRepaint(GetSafeHwnd(), PPTOOLTIP_MSG_REPAINT);
    // An interval set before the window existed could only be stored, so its timer starts here; 0
    // leaves animation off.
    if (m_nTimeAnimation) SetTimer(kTimerAnimation, m_nTimeAnimation);
    return TRUE;
}

// Pop and KillTimer come first because they work on a window that must still exist.
BOOL CPPToolTip::DestroyWindow()
{
    if (!GetSafeHwnd()) return FALSE;
    Pop();
    KillTimer(kTimerAnimation);
    return CWnd::DestroyWindow();
}

BOOL CPPToolTip::IsVisible() const
{
    return (GetStyle() & WS_VISIBLE) != 0 || IsWindowVisible();
}

// ---- Messages ------------------------------------------------------------------------------

LRESULT CPPToolTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATEAPP: OnActivateApp(static_cast<BOOL>(wParam)); return 0;
    case PPTOOLTIP_MSG_REPAINT: return OnRepaintWindow(wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

// RelayEvent sees the message before the base class, which may consume it.
BOOL CPPToolTip::PreTranslateMessage(MSG* pMsg)
{
    RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CPPToolTip::OnPaint()
{
    // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    OnRedrawTooltip(&dc, m_nCurrentTransparency);
}

BOOL CPPToolTip::OnSetCursor(CWnd*, UINT, UINT)
{
    CPoint pt;
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    // The drawer shows the hand over a link (and follows the hot link); the arrow elsewhere.
    if (m_bHyperlinkEnabled && m_pDrawer->OnSetCursor(pt)) return TRUE;
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CPPToolTip::OnActivateApp(BOOL active)
{
    if (!active) Pop();
}

// The drawer's request for a new frame. Transparency drops to 0 so that the next OnPaint draws at
// that value, and Invalidate(FALSE) skips the background erase.
LRESULT CPPToolTip::OnRepaintWindow(WPARAM, LPARAM)
{
    if (m_bHyperlinkEnabled && IsVisible()) {
        m_nCurrentTransparency = 0;
        Invalidate(FALSE);
    }
    return 0;
}

// ---- Appearance ----------------------------------------------------------------------------

void CPPToolTip::SetColorBk(COLORREF begin, COLORREF middle, COLORREF end)
{
    m_clrBegin = begin;
    m_clrMid = middle;
    m_clrEnd = end;
}

void CPPToolTip::SetEffectBk(UINT effect, BYTE granularity)
{
    m_nEffect = effect;
    m_nGranularity = granularity;
}

void CPPToolTip::SetBorder(COLORREF color, int width, int height)
{
    auto brush = std::make_unique<CBrush>();
    brush->CreateSolidBrush(color);
    // Detach gives up the handle, so the local CBrush does not delete it before the other overload
    // takes it over.
    HBRUSH handle = static_cast<HBRUSH>(brush->Detach());
    SetBorder(handle, width, height);
}

// Takes ownership of the brush: it is deleted when the border is replaced or hidden, or at once
// when either dimension is 0. The caller must not delete it afterwards.
void CPPToolTip::SetBorder(HBRUSH brush, int width, int height)
{
    HideBorder();
    if (!brush) return;
    auto owned = std::make_unique<CBrush>();
    owned->Attach(brush);
    if (width == 0 || height == 0) return; // the brush goes with `owned`
    m_pBorderBrush = std::move(owned);
    m_nBorderWidth = width;
    m_nBorderHeight = height;
}

void CPPToolTip::HideBorder()
{
    m_pBorderBrush.reset();
    m_nBorderWidth = 0;
    m_nBorderHeight = 0;
}

// Values above 100 are ignored rather than clamped: 150 leaves the old transparency, whereas the
// shadow setters turn a darkness of 150 into 100.
void CPPToolTip::SetTransparency(BYTE transparency)
{
    if (transparency <= 100) m_nTransparency = transparency;
}

void CPPToolTip::SetTooltipShadow(int offsetX, int offsetY, BYTE darkenPercent, BOOL gradient, int depthX, int depthY)
{
    m_nShadowOffsetX = offsetX;
    m_nShadowOffsetY = offsetY;
    m_nShadowDarkness = std::min<BYTE>(darkenPercent, 100);
    m_bShadowGradient = gradient;
    m_nShadowDepthX = depthX;
    m_nShadowDepthY = depthY;
}

void CPPToolTip::SetImageShadow(int offsetX, int offsetY, BYTE darkenPercent, BOOL gradient, int depthX, int depthY)
{
    m_pDrawer->SetImageShadow(offsetX, offsetY, std::min<BYTE>(darkenPercent, 100), gradient, depthX, depthY);
}

void CPPToolTip::SetSize(int index, int value)
{
    if (index >= 0 && index < PPTTSIZE_COUNT) m_nSizes[index] = value;
}

int CPPToolTip::GetSize(int index) const
{
    return index >= 0 && index < PPTTSIZE_COUNT ? m_nSizes[index] : 0;
}

// Both tables follow the order of the PPTTSIZE indexes, so a new index needs its value at the same
// place in each.
void CPPToolTip::SetDefaultSizes(BOOL balloon)
{
    static constexpr int kBalloon[PPTTSIZE_COUNT] = {16, 16, 12, 12, 12, 16, 16, 0, 0};
    static constexpr int kRectangle[PPTTSIZE_COUNT] = {0, 0, 3, 1, 0, 0, 0, 0, 0};
    std::copy(std::begin(balloon ? kBalloon : kRectangle), std::end(balloon ? kBalloon : kRectangle), m_nSizes);
}

void CPPToolTip::SetDelayTime(UINT kind, UINT milliseconds)
{
    switch (kind) {
    case TTDT_AUTOPOP: m_nTimeAutoPop = milliseconds; break;
    case TTDT_INITIAL: m_nTimeInitial = milliseconds; break;
    case PPTOOLTIP_TIME_FADEIN: m_nTimeFadeIn = milliseconds; break;
    case PPTOOLTIP_TIME_FADEOUT: m_nTimeFadeOut = milliseconds; break;
    case PPTOOLTIP_TIME_ANIMATION:
        m_nTimeAnimation = milliseconds;
        // Without a window the interval is just stored, and Create starts the timer later.
        if (!GetSafeHwnd()) break;
        if (milliseconds) SetTimer(kTimerAnimation, milliseconds);
        else KillTimer(kTimerAnimation);
        break;
    default: break;
    }
}

UINT CPPToolTip::GetDelayTime(UINT kind) const
{
    switch (kind) {
    case TTDT_AUTOPOP: return m_nTimeAutoPop;
    case TTDT_INITIAL: return m_nTimeInitial;
    case PPTOOLTIP_TIME_FADEIN: return m_nTimeFadeIn;
    case PPTOOLTIP_TIME_FADEOUT: return m_nTimeFadeOut;
    default: return 0;
    }
}

void CPPToolTip::SetMaxTipWidth(int width) { m_pDrawer->SetMaxWidth(width); }

void CPPToolTip::SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask)
{
    m_pDrawer->SetImageList(bitmapId, cx, cy, count, mask);
}

void CPPToolTip::SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask)
{
    m_pDrawer->SetImageList(bitmap, cx, cy, count, mask);
}

void CPPToolTip::EnableEscapeSequences(BOOL enable) { m_pDrawer->EnableEscapeSequences(enable); }

void CPPToolTip::SetCssStyles(LPCTSTR styles) { m_pDrawer->SetStyleSheet(styles); }

void CPPToolTip::SetCssStyles(UINT resourceId, LPCTSTR libraryPath)
{
    // From the strings the host registered under that library's name; no library is loaded.
    CString sheet;
    if (ardeno::LoadSourceString(libraryPath, resourceId, sheet)) m_pDrawer->SetStyleSheet(sheet);
}

CString CPPToolTip::GetCssStyles() const { return m_pDrawer->GetStyleSheet(); }

void CPPToolTip::SetTextStyle(LPCTSTR selector, LPCTSTR declarations) { m_pDrawer->SetTextStyle(selector, declarations); }

// ---- Notification and links ----------------------------------------------------------------

void CPPToolTip::SetNotify(HWND hWnd) { m_hNotifyWnd = hWnd; }

// Resolves the parent's handle at the time of the call, so it belongs after Create or SetParent; a
// later change of parent does not move the notifications.
void CPPToolTip::SetNotify(BOOL parent)
{
    m_hNotifyWnd = parent && m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
}

// Changes the stored parent that SetNotify(BOOL) reads; the window itself is not reparented.
void CPPToolTip::SetParent(HWND hWnd)
{
    m_pParentWnd = CWnd::FromHandle(hWnd);
}

void CPPToolTip::SetCallbackHyperlink(HWND hWnd, UINT message, LPARAM lParam)
{
    m_pDrawer->SetCallbackHyperlink(hWnd, message, lParam);
}
