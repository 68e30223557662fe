// Hyperlinks: hot areas per drawn piece, the hover rule, the hot-area callback, activation.
#include "tooltip_html/html_fixture.h"

#include <ardeno/platform/links.h>
#include <ardeno/platform/wnd.h>

#include <string>
#include <vector>

namespace ardeno::test {
namespace {

// Drives the HTML drawer with small fragments and mouse positions, and compares the links it
// reports with expected values. Draw measures and renders a fragment first, because the tests take
// their mouse points from the hot areas the drawer holds afterwards. What the drawer sends back
// arrives in a CallbackWindow, which sorts messages by number into vectors, or in the open-link
// hook. The two message numbers have to differ, since WindowProc tells the hot-link message from
// the activation message by nothing else.
constexpr UINT kHotMessage = 0x465;
constexpr UINT kLinkMessage = 0x8001;

// Records the messages the drawer sends back.
class CallbackWindow : public CWnd {
public:
    CallbackWindow() { CreateEx(0, nullptr, "callbacks", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    ~CallbackWindow() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // wParam is unsigned, so it goes through INT_PTR first: a negative number put into it
        // comes out negative in the int.
        if (message == kHotMessage) hot.push_back(static_cast<int>(static_cast<INT_PTR>(wParam)));
        if (message == kLinkMessage) {
            // The text is copied into a string while the message is being handled, so the test
            // keeps no pointer into the sender's memory.
            links.emplace_back(reinterpret_cast<LPCTSTR>(wParam));
            params.push_back(lParam);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> hot;
    std::vector<std::string> links;
    std::vector<LPARAM> params;
};

// Clears the process-wide hook when the test ends, also when an ASSERT returns early. Otherwise a
// later link would call a lambda whose captured vector no longer exists.
struct LinkGuard {
    ~LinkGuard() { ardeno::SetOpenLinkHook({}); }
};

class HtmlLinks : public ::testing::Test {
protected:
    void Draw(const char* html)
    {
        // The fragment gets exactly the size it measured, so the layout of the render is the one
        // the hot areas describe.
        const CSize size = MeasureHtml(drawer, html);
        rect = CRect(0, 0, size.cx, size.cy);
        Canvas canvas(size.cx, size.cy);
        drawer.Render(&canvas.dc, &rect);
    }
    static POINT Centre(const CRect& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    CPPHtmlDrawer drawer;
    CRect rect;
};

TEST_F(HtmlLinks, EveryDrawnPieceOfALinkIsAHotArea)
{
    drawer.SetMaxWidth(80);
    // Three links: number 0 with an address, 1 with a message, 2 with neither. At a maximum width
    // of 80 the first one wraps into at least two pieces, which with the other two makes the four
    // areas asked for below.
    Draw("<a href=\"https://example.org/\">one two three four five six</a> plain <a msg=\"note\">note</a><a>none</a>");
    const auto& areas = drawer.GetHotAreas();
    ASSERT_GE(areas.size(), 4u);
    int lastLink = -1;
    for (const PPHTML_HOTAREA& area : areas) {
        EXPECT_GE(area.nLink, lastLink); // numbered in text order
        lastLink = area.nLink;
        if (area.nLink == 0) {
            EXPECT_EQ(area.nKind, CPPHtmlDrawer::kKindHref);
            EXPECT_EQ(area.sTarget, "https://example.org/");
        }
    }
    EXPECT_EQ(areas.back().nLink, 2);
    EXPECT_TRUE(areas.back().sTarget.IsEmpty());
    EXPECT_EQ(areas[areas.size() - 2].nKind, CPPHtmlDrawer::kKindMessage);
    EXPECT_GT(areas[0].rect.bottom, areas[0].rect.top);
    EXPECT_GT(areas[1].rect.top, areas[0].rect.top); // the link wrapped onto a second line
    EXPECT_EQ(drawer.HitTestHotArea(Centre(areas[0].rect)), 0);
    EXPECT_EQ(drawer.HitTestHotArea(POINT{-5, -5}), -1);
}

TEST_F(HtmlLinks, MovingOnAndOffALinkSendsTheHotLinkOnce)
{
    CallbackWindow window;
    // The callback is set before drawing, so the window can receive the hot link from the first
    // mouse move on.
    drawer.SetCallbackRepaint(window.GetSafeHwnd(), kHotMessage);
    Draw("text <a href=\"https://example.org/\">link</a> <a>bare</a>");
    const CRect link = drawer.GetHotAreas()[0].rect;
    const CRect bare = drawer.GetHotAreas()[1].rect;

    EXPECT_TRUE(drawer.OnSetCursor(Centre(link)));
    EXPECT_TRUE(drawer.OnSetCursor(Centre(link))); // same link: no second message
    EXPECT_EQ(drawer.GetHotLink(), 0);
    // The return value and the notification are separate: link 1 gives FALSE here, yet its number
    // is still sent.
    EXPECT_FALSE(drawer.OnSetCursor(Centre(bare))); // a link without a target shows no hand
    EXPECT_FALSE(drawer.OnSetCursor(POINT{1, 1}));
    EXPECT_FALSE(drawer.OnSetCursor(POINT{2, 1}));
    // Five moves give three messages: link 0 once for two calls, link 1 once, and one kLinkNone
    // for the two points off the links.
    EXPECT_EQ(window.hot, (std::vector<int>{0, 1, CPPHtmlDrawer::kLinkNone}));
    EXPECT_EQ(drawer.GetHotLink(), CPPHtmlDrawer::kLinkNone);
}

TEST_F(HtmlLinks, TheHotLinkIsDrawnWithTheHoverRule)
{
    drawer.SetTextStyle("a:hover", "background-color:#00ff00");
    drawer.SetTextStyle("a:link", "background-color:#0000ff");
    const CSize size = MeasureHtml(drawer, "<a href=x>&nbsp;&nbsp;&nbsp;</a>"); // blanks: no glyph covers the background
    const CRect r(0, 0, size.cx, size.cy);
    const auto colourAtLink = [&] {
        Canvas canvas(size.cx, size.cy);
        drawer.Render(&canvas.dc, &r);
        return canvas.At(1, size.cy / 2);
    };
    EXPECT_EQ(colourAtLink(), RGB(0, 0, 255));
    // The move changes the hot link kept in the drawer. The next render picks up a:hover from that
    // state, without a new measure.
    drawer.OnSetCursor(POINT{1, size.cy / 2});
    EXPECT_EQ(colourAtLink(), RGB(0, 255, 0));
}

TEST_F(HtmlLinks, ActivationOpensAddressesAndSendsMessages)
{
    LinkGuard guard;
    std::vector<std::string> opened;
    ardeno::SetOpenLinkHook([&](const CString& address) {
        opened.emplace_back(address);
        return true;
    });
    CallbackWindow window;
    drawer.SetCallbackHyperlink(window.GetSafeHwnd(), kLinkMessage, 77);
    Draw("<a href=\"https://example.org/a b\">web</a> <a msg=\"open the bar list\">msg</a> <a href=\"\">empty</a>");
    const auto areas = drawer.GetHotAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_TRUE(drawer.OnLButtonDown(Centre(areas[0].rect)));
    EXPECT_TRUE(drawer.OnLButtonDown(Centre(areas[1].rect)));
    // An empty address counts as no target, so the click is refused and neither the hook nor the
    // window hears of it.
    EXPECT_FALSE(drawer.OnLButtonDown(Centre(areas[2].rect)));
    EXPECT_FALSE(drawer.OnLButtonDown(POINT{-1, -1}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b"}));
    EXPECT_EQ(window.links, (std::vector<std::string>{"open the bar list"}));
    // The 77 given with the callback comes back as lParam, and once only: the web link went to the
    // hook instead of the window.
    EXPECT_EQ(window.params, (std::vector<LPARAM>{77}));
}

} // namespace
} // namespace ardeno::test
