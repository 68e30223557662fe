// The title tip. It measures the padded text in the cell's font, shows itself only when that text
// is wider than the cell's text rectangle, and repaints the same lines whenever it is exposed.
#include "view/title_tip.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/syscolors.h>

namespace {

// Registration and CreateEx must use the same name.
constexpr const char* kTitleTipClassName = "ZTitleTip";

// Going through SHORT keeps negative screen coordinates, as found on a monitor left of the primary
// one: -5 is packed as 0xFFFB and unpacks to -5 again.
LPARAM PointParam(CPoint p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y)));
}

// The grid's rectangles include their right and bottom edges.
bool InsideInclusive(const CRect& r, CPoint p)
{
    // PtInRect would leave out the right and bottom edges.
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The lines of the padded text: every piece before a line break with a blank added, and the rest
// after the last break, when there is one, likewise.
std::vector<CString> TipLines(const CString& padded)
{
    std::vector<CString> lines;
    int start = 0;
    for (int brk = padded.Find("\r\n", start); brk >= 0; brk = padded.Find("\r\n", start)) {
        lines.push_back(padded.Mid(start, brk - start) + " ");
        start = brk + 2;
    }
    // For the text "ab", a break and "cd", the padded form yields " ab " and "cd  ". The padding
    // ends in a blank, so text that ends in a break still gets a last, blank line.
    const CString rest = padded.Mid(start);
    if (!rest.IsEmpty()) lines.push_back(rest + " ");
    return lines;
}

// Used when a click lands on a frame or caption, where the receiver expects the non-client form of
// the message.
UINT NonClientCounterpart(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return WM_NCLBUTTONDOWN;
    case WM_LBUTTONDBLCLK: return WM_NCLBUTTONDBLCLK;
    case WM_RBUTTONDOWN: return WM_NCRBUTTONDOWN;
    case WM_MBUTTONDOWN: return WM_NCMBUTTONDOWN;
    default: return WM_NCMOUSEMOVE;
    }
}

} // namespace

// The window class is registered by the first tip and found by later ones. Failure to register
// throws.
CTitleTip::CTitleTip()
{
    WNDCLASS wndcls{};
    if (GetClassInfo(AfxGetInstanceHandle(), kTitleTipClassName, &wndcls)) return;
    // Without CS_DBLCLKS the window would get no double-click messages to pass on.
    wndcls.style = CS_SAVEBITS | CS_DBLCLKS;
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = AfxGetInstanceHandle();
    wndcls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Win32 takes a system colour as a class background in the form of its index plus one.
    wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_INFOBK + 1));
    wndcls.lpszClassName = kTitleTipClassName;
    if (!AfxRegisterClass(&wndcls)) throw CResourceException();
}

CTitleTip::~CTitleTip()
{
    if (GetSafeHwnd()) DestroyWindow();
}

// The parent is only remembered, not owned, and must outlive the tip's use of it: it converts
// coordinates and receives forwarded input.
BOOL CTitleTip::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    // Placed and sized by each Show; it belongs to no window, so that it may cover any.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTitleTipClassName, nullptr, WS_POPUP | WS_BORDER,
                    CRect(0, 0, 0, 0), nullptr, 0);
}

void CTitleTip::Show(CRect rectTitle, LPCTSTR text, int xoffset, LPRECT hoverRect, const LOGFONT* font)
{
    if (!GetSafeHwnd() || !m_pParentWnd || rectTitle.IsRectEmpty()) return;
    // Updated before the visibility test, so a call while the tip is already up changes only the
    // area in which the mouse may move.
    m_rectHover = hoverRect ? CRect(*hoverRect) : rectTitle;
    m_pParentWnd->ClientToScreen(&m_rectHover);
    if (IsWindowVisible() || !CWnd::GetFocus()) return;
    m_pParentWnd->ClientToScreen(&rectTitle);

    CClientDC dc(this);
    const CString padded = CString(" ") + (text ? text : "") + " ";
    CFont created;
    CFont* chosen = nullptr;
    if (font) {
        created.CreateFontIndirect(font);
        chosen = &created;
        // The font is kept by description because `created` ends with this call, while OnPaint has
        // to build it again later.
        m_font = *font;
        m_bHasFont = true;
    } else if (CFont* parentFont = m_pParentWnd->GetFont()) {
        chosen = parentFont;
        m_bHasFont = parentFont->GetLogFont(&m_font) != 0;
    } else {
        m_bHasFont = false;
    }
    CFont* oldFont = chosen ? dc.SelectObject(chosen) : nullptr;

    std::vector<CString> lines = TipLines(padded);
    CSize widest(0, 0);
    for (const CString& line : lines) {
        CSize size;
        dc.GetTextExtentPoint32(line, line.GetLength(), &size);
        if (size.cx > widest.cx) widest = size;
    }
    CSize whole;
    // The whole text, breaks included, is measured as one line, and this width decides whether the
    // tip appears. With no offset or overhang, a title 80 wide shows no tip for text up to 80.
    dc.GetTextExtentPoint32(padded, padded.GetLength(), &whole);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int overhang = tm.tmOverhang;
    // Done before the early return below, since `created` must not be destroyed while selected.
    if (oldFont) dc.SelectObject(oldFont);

    // Shown only when the padded text is wider than the title rectangle.
    if (rectTitle.left + 2 * xoffset + whole.cx + overhang <= rectTitle.right - xoffset) return;

    m_nLineHeight = widest.cy;
    // One line keeps the height of the title rectangle; several are stacked, so three lines of 16
    // make a window 48 high.
    m_lines = lines.size() >= 2 ? lines : std::vector<CString>{padded};
    const int height = lines.size() >= 2 ? static_cast<int>(lines.size()) * widest.cy : rectTitle.Height();
    // SWP_NOACTIVATE leaves the keyboard focus where it was.
    SetWindowPos(&wndTop, rectTitle.left + xoffset, rectTitle.top, widest.cx + overhang + xoffset, height,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate(TRUE);
    UpdateWindow();
    // With the capture, mouse moves outside the tip reach it too, which is how OnMouseMove learns
    // that the pointer has left.
    SetCapture();
}

// Draws only from what Show stored, so it can run at any later exposure without the caller's text
// or font.
void CTitleTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    CFont font;
    CFont* oldFont = nullptr;
    if (m_bHasFont && font.CreateFontIndirect(&m_font)) oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    for (size_t i = 0; i < m_lines.size(); ++i)
        dc.TextOut(0, static_cast<int>(i) * m_nLineHeight, m_lines[i]);
    if (oldFont) dc.SelectObject(oldFont);
}

void CTitleTip::Hide()
{
    if (!GetSafeHwnd()) return;
    // Releases the capture only if the tip holds it, so that another window's capture is not
    // broken.
    if (CWnd::GetCapture() == this) ReleaseCapture();
    ShowWindow(SW_HIDE);
}

// Passes a mouse message on to whatever lies at the screen point, after hiding the tip. If the tip
// itself is found there, or nothing is, the parent gets it.
void CTitleTip::ForwardToWindowBelow(UINT message, WPARAM flags, CPoint screen, UINT nonClientMessage)
{
    CWnd* below = CWnd::WindowFromPoint(screen);
    if (!below || below == this) below = m_pParentWnd;
    Hide();
    if (!below) return;
    // Sent rather than posted because the answer is needed now: it decides between client
    // coordinates with the original flags, and screen coordinates with the hit code.
    const LRESULT hit = below->SendMessage(WM_NCHITTEST, 0, PointParam(screen));
    if (hit == static_cast<LRESULT>(HTCLIENT)) {
        CPoint client = screen;
        below->ScreenToClient(&client);
        below->PostMessage(message, flags, PointParam(client));
    } else {
        below->PostMessage(nonClientMessage, static_cast<WPARAM>(hit), PointParam(screen));
    }
}

void CTitleTip::OnMouseMove(UINT flags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    // The tip stays up while the pointer is inside the hover area, even where that extends beyond
    // the tip.
    if (InsideInclusive(m_rectHover, screen)) return;
    ForwardToWindowBelow(WM_MOUSEMOVE, flags, screen, WM_NCMOUSEMOVE);
}

// Clicks and keys dismiss the tip and still reach the grid or the window below. TRUE stops further
// handling here, so the input is not processed twice.
BOOL CTitleTip::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg) return FALSE;
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        CPoint screen(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ClientToScreen(&screen);
        ForwardToWindowBelow(pMsg->message, pMsg->wParam, screen, NonClientCounterpart(pMsg->message));
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (m_pParentWnd) m_pParentWnd->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        // When no window holds the focus, any other message hides the tip and is dropped.
        if (CWnd::GetFocus()) return CWnd::PreTranslateMessage(pMsg);
        Hide();
        return TRUE;
    }
}
