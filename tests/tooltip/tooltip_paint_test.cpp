// What a shown tip looks like over its host: the body blended with what lies behind by its
// transparency, the shadow darkening the host beside it, and a link that opens on a click.
#include "tooltip_fixture.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/links.h>

namespace {

COLORREF PixelOf(CWnd& wnd, int x, int y)
{
    CClientDC dc(&wnd);
    return dc.GetPixel(x, y);
}

TEST_F(TooltipTest, BodyBlendsWithTheHostAndTheShadowDarkensIt)
{
    CPoint at(250, 250);
    host.ClientToScreen(&at);
    tip.SetColorBk(RGB(0, 0, 255));
    tip.SetTransparency(50);
    tip.SetTooltipShadow(0, 0);
    tip.ShowHelpTooltip(&at, "half transparent");
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(PumpUntil([&] { return !tip.painted.empty(); }));
    CRect body = tip.Body();
    // Over the white host: half the blue body, half white.
    const COLORREF inside = PixelOf(tip, body.left + 6, (body.top + body.bottom) / 2);
    EXPECT_NEAR(GetRValue(inside), 128, 1);
    EXPECT_NEAR(GetGValue(inside), 128, 1);
    EXPECT_EQ(GetBValue(inside), 255);
    tip.Pop();

    // Opaque, with the shadow: beside the body the white host shows darkened, in grey.
    tip.SetTransparency(0);
    tip.SetTooltipShadow(6, 6, 50);
    tip.painted.clear();
    tip.ShowHelpTooltip(&at, "with a shadow");
    ASSERT_TRUE(PumpUntil([&] { return !tip.painted.empty(); }));
    body = tip.Body();
    const COLORREF opaque = PixelOf(tip, body.left + 6, (body.top + body.bottom) / 2);
    EXPECT_EQ(opaque, RGB(0, 0, 255));
    const COLORREF shadow = PixelOf(tip, body.right + 3, (body.top + body.bottom) / 2);
    EXPECT_LT(GetRValue(shadow), 240);
    EXPECT_GT(GetRValue(shadow), 100);
    EXPECT_EQ(GetRValue(shadow), GetBValue(shadow));
    const COLORREF clear = PixelOf(tip, body.right + 3, body.top + 1); // above the shadow's reach
    EXPECT_EQ(clear, RGB(255, 255, 255));
}

TEST_F(TooltipTest, ClickOnALinkOpensItAndTheTipGoesAtOnce)
{
    std::vector<CString> opened;
    ardeno::SetOpenLinkHook([&](const CString& address) {
        opened.push_back(address);
        return true;
    });
    CPoint at(250, 250);
    host.ClientToScreen(&at);
    tip.ShowHelpTooltip(&at, "see <a href=\"https://example.com/help\">the help</a>");
    ASSERT_TRUE(PumpUntil([&] { return !tip.painted.empty(); }));
    ASSERT_FALSE(tip.HotAreas().empty());
    const CPoint link = tip.HotAreas().front().rect.CenterPoint();
    testinput::Click(tip, link);
    ardeno::SetOpenLinkHook(nullptr);
    EXPECT_EQ(opened, std::vector<CString>{CString("https://example.com/help")});
    EXPECT_FALSE(tip.IsWindowVisible());
}

} // namespace
