// Feeds arbitrary HTML and a style sheet to the tooltip renderer: measure and draw into a
// memory context, then move over and click the first hot areas and advance the animation. The bytes
// before the first NUL are the style sheet (none: the built-in one); the first byte picks the
// maximum width.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/links.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool setUp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ardeno::SetOpenLinkHook([](const CString&) { return true; });
        return true;
    }();
    (void)setUp;

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    CPPHtmlDrawer drawer;
    std::string html = input;
    if (nul != std::string::npos) {
        drawer.SetStyleSheet(input.substr(0, nul).c_str());
        html = input.substr(nul + 1);
    }
    drawer.SetMaxWidth(size ? (data[0] % 4) * 100 : 0);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 300, 200);
    CBitmap* old = dc.SelectObject(&bitmap);
    SIZE measured{};
    drawer.Measure(&dc, html.c_str(), &measured);
    const CRect rect(0, 0, measured.cx, measured.cy);
    drawer.Render(&dc, &rect);
    // Hovering redraws the whole text; a few links show every path.
    auto areas = drawer.GetHotAreas();
    if (areas.size() > 4) areas.resize(4);
    for (const PPHTML_HOTAREA& area : areas) {
        const POINT p{area.rect.left, area.rect.top};
        drawer.OnSetCursor(p);
        drawer.Render(&dc, &rect);
        drawer.OnLButtonDown(p);
    }
    for (int i = 0; i < 3; ++i) drawer.AdvanceAnimation();
    drawer.Render(&dc, &rect);
    dc.SelectObject(old);
    return 0;
}
