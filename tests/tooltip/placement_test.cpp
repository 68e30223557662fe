// Where a tip goes against the screen's edges: the flips of its direction, the anchor on the
// point and the window kept on the screen, and the shape of a balloon.
#include "tooltip/tooltip_layout.h"

#include <ardeno/pptooltip.h>

#include <gtest/gtest.h>

using ardeno::detail::MakeTipRegion;
using ardeno::detail::PlaceTip;
using ardeno::detail::TipGeometry;

namespace {

const CRect kScreen(0, 0, 800, 600);

TipGeometry Balloon()
{
    TipGeometry g;
    g.anchorWidth = 12;
    g.anchorHeight = 16;
    g.anchorMargin = 16;
    g.roundX = 16;
    g.roundY = 16;
    return g;
}

struct FlipCase {
    const char* what;
    DWORD requested;
    CPoint point;
    CSize content;
    DWORD expected;
};

TEST(TipPlacement, FlipsAtEachScreenEdge)
{
    const FlipCase cases[] = {
        {"room everywhere", 0x00, {400, 300}, {100, 50}, 0x00},
        {"right edge: towards the left", 0x00, {750, 300}, {100, 50}, 0x01},
        {"neither side fits: centred", 0x00, {400, 300}, {700, 50}, 0x02},
        {"bottom edge: above the point", 0x00, {400, 580}, {100, 50}, 0x10},
        {"top edge: below the point", 0x10, {400, 20}, {100, 50}, 0x00},
        {"left edge: towards the right", 0x01, {30, 300}, {100, 50}, 0x00},
        {"left edge, too wide to the right: centred", 0x01, {30, 300}, {790, 50}, 0x02},
        {"centred near the left edge", 0x02, {10, 300}, {100, 50}, 0x00},
        {"centred near the right edge", 0x12, {795, 300}, {100, 50}, 0x11},
        {"right of the point at the right edge", 0x22, {750, 300}, {100, 50}, 0x32},
        {"left of the point at the left edge", 0x32, {50, 300}, {100, 50}, 0x22},
        {"side tip near the bottom: anchor low", 0x20, {300, 590}, {100, 50}, 0x21},
        {"side tip near the top: anchor high", 0x31, {300, 5}, {100, 50}, 0x30},
        {"both flips at the bottom-right corner", 0x00, {790, 590}, {100, 50}, 0x11},
    };
    for (const FlipCase& c : cases) {
        const auto place = PlaceTip(c.requested, c.point, c.content, Balloon(), kScreen);
        EXPECT_EQ(place.direction, c.expected) << c.what;
        // The window lies on the screen and its anchor on the point.
        const CRect window(CPoint(c.point.x - place.anchor.x, c.point.y - place.anchor.y), place.window);
        EXPECT_GE(window.left, kScreen.left) << c.what;
        EXPECT_GE(window.top, kScreen.top) << c.what;
        EXPECT_LE(window.right, kScreen.right) << c.what;
        EXPECT_LE(window.bottom, kScreen.bottom) << c.what;
    }
}

TEST(TipPlacement, AnchorSitsOnItsEdgeAtTheMargin)
{
    const CSize content(100, 50);
    auto below = PlaceTip(0x00, {400, 300}, content, Balloon(), kScreen);
    EXPECT_EQ(below.window, CSize(100, 66)); // the anchor's 16 pixels added above the body
    EXPECT_EQ(below.anchor, CPoint(16, 0));
    EXPECT_EQ(below.body, CRect(0, 16, 100, 66));
    EXPECT_EQ(below.text.TopLeft(), CPoint(0, 16));

    auto above = PlaceTip(0x11, {400, 300}, content, Balloon(), kScreen);
    EXPECT_EQ(above.anchor, CPoint(84, 66));
    EXPECT_EQ(above.body, CRect(0, 0, 100, 50));

    auto right = PlaceTip(0x22, {400, 300}, content, Balloon(), kScreen);
    EXPECT_EQ(right.window, CSize(116, 50));
    EXPECT_EQ(right.anchor, CPoint(0, 25));
    EXPECT_EQ(right.text.TopLeft(), CPoint(16, 0));

    // Centred, but close enough to the right edge that the window must move left of centre.
    auto centred = PlaceTip(0x02, {760, 300}, CSize(100, 50), Balloon(), kScreen);
    EXPECT_EQ(centred.direction, 0x02u);
    EXPECT_EQ(760 - centred.anchor.x + 100, 800);

    // Without an anchor the window is just the content.
    auto plain = PlaceTip(0x10, {400, 300}, content, TipGeometry{}, kScreen);
    EXPECT_EQ(plain.window, content);
    EXPECT_EQ(plain.anchor, CPoint(0, 50));
}

TEST(TipPlacement, BalloonShapeHasRoundCornersAndAPointedAnchor)
{
    const auto place = PlaceTip(0x00, {400, 300}, CSize(100, 50), Balloon(), kScreen);
    CRgn region;
    MakeTipRegion(region, place, Balloon());
    EXPECT_TRUE(region.PtInRegion(50, 40));   // the body
    EXPECT_FALSE(region.PtInRegion(0, 16));   // a rounded corner
    EXPECT_FALSE(region.PtInRegion(99, 65));
    EXPECT_TRUE(region.PtInRegion(17, 12));   // inside the anchor, near its base
    EXPECT_FALSE(region.PtInRegion(40, 8));   // beside the anchor
    EXPECT_FALSE(region.PtInRegion(60, 2));
}

} // namespace
