// CPPHtmlDrawer: the stored text, the style sheet, the two passes, hyperlinks and animation.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/links.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include "tooltip/draw/area_pixels.h"
#include "tooltip/draw/pixel_effects.h"
#include "tooltip/html/html_layout.h"

#include <algorithm>

namespace ardeno::detail {

// Holds the text, style sheet, fonts and line records between a measuring and a drawing pass, and
// answers mouse and animation calls from what the passes left behind. Measure prepares the text
// and fills the line records; Render then draws with the same wrap width and does nothing when no
// text was kept. Both build a short-lived HtmlLayout over the shared data. Drawing records the
// link areas that OnSetCursor and OnLButtonDown search, while AdvanceAnimation moves the frame
// numbers that the next drawing reads.
const std::string* HtmlDrawerData::Rule(std::string_view selector) const
{
    const auto it = sheet.find(LowerCase(selector));
    return it == sheet.end() ? nullptr : &it->second;
}

const char* BuiltInStyleSheet()
{
    return "body {font-size: 10pt; color:black; font-family:Verdana}\r\n"
           "p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
           "h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
           "h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
           "h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}\r\n"
           "h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
           "h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
           "h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}\r\n"
           "pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}\r\n"
           "code {color:#990000; font-family:Arial}\r\n"
           "a:link {text-decoration:none; color:blue}\r\n"
           "a:hover {text-decoration:underline; color:blue}\r\n"
           "sub {font-size:65%; vertical-align:bottom}\r\n"
           "sup {font-size:65%; vertical-align:top}\r\n"
           "big {font-size:125%}\r\n"
           "small {font-size:75%}\r\n"
           ".cpp-comment {color:green; font-style:italic}\r\n";
}

// Replaces entities first, then turns line ends and tabs into tags or drops them, and wraps the
// result in a body tag. With escapes on, a line end between a and b becomes a br tag; with escapes
// off the two letters are joined.
std::string PrepareHtml(std::string_view text, bool escapes)
{
    std::string s(text);
    // One entity after another, each replaced throughout, in the order of their names.
    for (const auto& [entity, utf8] : EntityTable()) {
        if (s.find(entity) == std::string::npos) continue;
        const std::string replacement = CodePage::FromUtf8(utf8);
        std::string out;
        out.reserve(s.size());
        size_t from = 0;
        for (size_t at; (at = s.find(entity, from)) != std::string::npos; from = at + entity.size()) {
            out.append(s, from, at - from);
            out += replacement;
        }
        out.append(s, from, std::string::npos);
        // The next entity scans this result, so characters put in by an earlier replacement can
        // take part in a later match.
        s = std::move(out);
    }
    std::string out = "<body>";
    out.reserve(s.size() + 16);
    for (const char c : s) {
        if (c == '\r') continue;
        if (c == '\n' || c == '\t') {
            if (escapes) out += c == '\n' ? "<br>" : "<t>";
            continue;
        }
        out += c;
    }
    out += "</body>";
    return out;
}

} // namespace ardeno::detail

using namespace ardeno::detail;

CPPHtmlDrawer::CPPHtmlDrawer() : m_pData(std::make_unique<HtmlDrawerData>())
{
    SetStyleSheet(nullptr);
}

CPPHtmlDrawer::~CPPHtmlDrawer() = default;

void CPPHtmlDrawer::Measure(CDC* pDC, LPCTSTR text, LPSIZE size)
{
    HtmlDrawerData& d = *m_pData;
    d.text = PrepareHtml(text ? text : "", d.escapes);
    d.pictures.clear();
    // Fonts are dropped before the pass is built, because its constructor already asks for one and
    // keeps a pointer to it.
    d.fonts.clear();
    // Kept for Render, which has to break lines where the records were made; a later SetMaxWidth
    // therefore waits for the next Measure.
    d.measureWrap = std::max(d.maxWidth, 0);
    CSize measured(0, 0);
    if (pDC) {
        HtmlLayout pass(*this, pDC, false);
        measured = pass.Run(CRect(0, 0, d.measureWrap > 0 ? d.measureWrap : kMaxLength, kMaxLength), d.measureWrap);
    }
    // Even empty input is wrapped in a body tag, so an empty result is recognised by its zero
    // size; clearing the text makes Render return at once.
    if (measured.cx == 0 && measured.cy == 0) d.text.clear();
    if (d.maxWidth > 0 && measured.cx > d.maxWidth) measured.cx = d.maxWidth;
    // One pixel more each way: with a maximum of 200, a measured width of 230 is reported as 201.
    if (size) *size = SIZE{measured.cx + 1, measured.cy + 1};
}

void CPPHtmlDrawer::Render(CDC* pDC, LPCRECT rect)
{
    HtmlDrawerData& d = *m_pData;
    if (!pDC || !rect || d.text.empty()) return;
    HtmlLayout pass(*this, pDC, true);
    pass.Run(CRect(*rect), d.measureWrap);
}

void CPPHtmlDrawer::SetStyleSheet(LPCTSTR text)
{
    HtmlDrawerData& d = *m_pData;
    d.sheet.clear();
    // The text is kept as given for GetStyleSheet; changes made through SetTextStyle go into the
    // parsed sheet and do not show up there.
    d.sheetText = text ? text : BuiltInStyleSheet();
    ParseStyleSheet(d.sheetText, d.sheet);
}

CString CPPHtmlDrawer::GetStyleSheet() const
{
    return CString(m_pData->sheetText.c_str());
}

void CPPHtmlDrawer::SetTextStyle(LPCTSTR selector, LPCTSTR declarations)
{
    if (!selector || !*selector) return;
    // Replaces the whole rule of the selector rather than merging. Null declarations store an
    // empty rule, which Rule still finds.
    m_pData->sheet[LowerCase(selector)] = declarations ? declarations : "";
}

CString CPPHtmlDrawer::GetTextStyle(LPCTSTR selector) const
{
    const std::string* rule = selector ? m_pData->Rule(selector) : nullptr;
    return rule ? CString(rule->c_str()) : CString();
}

// ---- Hyperlinks ----------------------------------------------------------------------------

int CPPHtmlDrawer::HitTestHotArea(POINT point) const
{
    const auto& areas = m_pData->hotAreas;
    for (size_t i = 0; i < areas.size(); ++i)
        if (areas[i].rect.PtInRect(point)) return static_cast<int>(i);
    return -1;
}

void CPPHtmlDrawer::SendHotLinkChange(int link)
{
    // The callback is copied because the handler runs inside SendMessage and may set another one.
    const PPHTML_CALLBACK callback = m_pData->repaint;
    if (!callback.hWnd || !callback.nMessage) return;
    if (CWnd* wnd = CWnd::FromHandle(callback.hWnd))
        wnd->SendMessage(callback.nMessage, static_cast<WPARAM>(static_cast<INT_PTR>(link)), callback.lParam);
}

BOOL CPPHtmlDrawer::OnSetCursor(POINT point)
{
    HtmlDrawerData& d = *m_pData;
    const int index = HitTestHotArea(point);
    if (index < 0) {
        if (d.hotLink != kLinkNone) {
            d.hotLink = kLinkNone;
            SendHotLinkChange(kLinkNone);
        }
        return FALSE;
    }
    // The callback repaints, which rebuilds the hot areas: take what is needed first.
    const int link = d.hotAreas[static_cast<size_t>(index)].nLink;
    const bool target = !d.hotAreas[static_cast<size_t>(index)].sTarget.IsEmpty();
    if (link != d.hotLink) {
        // Set before the message is sent, so that a repaint from the handler picks the hot style
        // for the new link.
        d.hotLink = link;
        SendHotLinkChange(link);
    }
    // An anchor without a target still turns hot, but it shows no hand and the result is FALSE.
    if (!target) return FALSE;
    SetCursor(LoadCursor(nullptr, IDC_HAND));
    return TRUE;
}

BOOL CPPHtmlDrawer::OnLButtonDown(POINT point)
{
    const int index = HitTestHotArea(point);
    if (index < 0) return FALSE;
    // A copy, since the handler may repaint and rebuild the list while the target's characters are
    // still in use. The receiver can rely on the pointer only while the message is being handled.
    const PPHTML_HOTAREA area = m_pData->hotAreas[static_cast<size_t>(index)];
    if (area.sTarget.IsEmpty()) return FALSE;
    if (area.nKind == kKindMessage) {
        const PPHTML_CALLBACK callback = m_pData->hyperlink;
        if (callback.hWnd && callback.nMessage)
            if (CWnd* wnd = CWnd::FromHandle(callback.hWnd))
                wnd->SendMessage(callback.nMessage, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(area.sTarget)),
                                 callback.lParam);
    } else {
        OpenUrl(area.sTarget, SW_SHOW);
    }
    return TRUE;
}

void CPPHtmlDrawer::OpenUrl(LPCTSTR url, int)
{
    if (!url || !*url) return;
    ardeno::OpenLink(CString(url));
}

int CPPHtmlDrawer::GetHotLink() const
{
    return m_pData->hotLink;
}

const std::vector<PPHTML_HOTAREA>& CPPHtmlDrawer::GetHotAreas() const
{
    // The reference stays bound to the list, but a new pass clears the list, so elements must not
    // be held across Measure or Render.
    return m_pData->hotAreas;
}

const std::vector<PPHTML_LINE>& CPPHtmlDrawer::GetLines() const
{
    return m_pData->lines;
}

// ---- Animation and settings ----------------------------------------------------------------

BOOL CPPHtmlDrawer::AdvanceAnimation()
{
    BOOL changed = FALSE;
    for (HtmlAnimation& a : m_pData->animations) {
        // With speed 3, two calls just count and the third moves the frame on.
        if (++a.ticks < a.speed) continue;
        a.ticks = 0;
        if (a.frames <= 1) continue;
        a.frame = (a.frame + 1) % a.frames;
        changed = TRUE;
    }
    return changed;
}

void CPPHtmlDrawer::SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId)) {
        SetImageList(static_cast<HBITMAP>(nullptr), 0, 0, 0, mask);
        return;
    }
    SetImageList(static_cast<HBITMAP>(bitmap.GetSafeHandle()), cx, cy, count, mask);
}

void CPPHtmlDrawer::SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask)
{
    HtmlDrawerData& d = *m_pData;
    QImage strip = bitmap ? BitmapImage(CBitmap::FromHandle(bitmap)) : QImage();
    if (strip.isNull() || cx <= 0 || cy <= 0) {
        d.strip = QImage();
        d.stripCx = d.stripCy = d.stripCount = 0;
        return;
    }
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked out on both sides, so a pixel matches by colour alone; a match is set to 0,
    // which is fully transparent in ARGB32.
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask)) & 0x00FFFFFF;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key) line[x] = 0;
    }
    d.stripCx = cx;
    d.stripCy = cy;
    // Only whole cells count: a strip 100 wide with cells of 16 holds 6, so a count of 10 is cut
    // to 6 and a count of 0 or less also gives 6.
    const int available = strip.width() / cx;
    d.stripCount = count > 0 ? std::min(count, available) : available;
    d.strip = std::move(strip);
}

void CPPHtmlDrawer::SetImageShadow(int offsetX, int offsetY, BYTE darkenPercent, BOOL gradient, int depthX, int depthY)
{
    HtmlDrawerData& d = *m_pData;
    const auto bounded = [](int v) { return std::clamp(v, -kMaxBlurDepth, kMaxBlurDepth); };
    d.shadowX = bounded(offsetX);
    d.shadowY = bounded(offsetY);
    d.shadowDepthX = std::clamp(depthX, 0, kMaxBlurDepth);
    d.shadowDepthY = std::clamp(depthY, 0, kMaxBlurDepth);
    d.shadowDarken = std::min<BYTE>(darkenPercent, 100);
    // The grey level falls as the percentage rises: 30 gives 255 - 76 = 179, 0 gives 255 and 100
    // gives 0.
    d.shadowGrey = static_cast<BYTE>(255 - 255 * d.shadowDarken / 100);
    d.shadowGradient = gradient != FALSE;
}

void CPPHtmlDrawer::EnableEscapeSequences(BOOL enable)
{
    m_pData->escapes = enable != FALSE;
}

void CPPHtmlDrawer::SetMaxWidth(int width)
{
    // 0 means no wrapping, and negative widths are turned into it.
    m_pData->maxWidth = std::clamp(width, 0, kMaxLength);
}

int CPPHtmlDrawer::GetMaxWidth() const
{
    return m_pData->maxWidth;
}

void CPPHtmlDrawer::SetCallbackHyperlink(HWND hWnd, UINT message, LPARAM lParam)
{
    m_pData->hyperlink = PPHTML_CALLBACK{hWnd, message, lParam};
}

void CPPHtmlDrawer::SetCallbackRepaint(HWND hWnd, UINT message, LPARAM lParam)
{
    m_pData->repaint = PPHTML_CALLBACK{hWnd, message, lParam};
}

CPPDrawManager* CPPHtmlDrawer::GetDrawManager()
{
    return &m_pData->draw;
}
