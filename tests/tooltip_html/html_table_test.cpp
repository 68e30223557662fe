// Tables: the width distribution over spans, placement by alignment, excess for free columns.
#include "tooltip_html/html_fixture.h"

#include <string>

namespace ardeno::test {
namespace {

TEST(HtmlTable, FixedColumnsGiveTheTableItsWidth)
{
    CPPHtmlDrawer drawer;
    // Columns 50 + 2 × padding 1 and 70 + 2; spacing 2 × 3 gaps; one pixel between columns.
    const CSize size = MeasureHtml(drawer, "<table><tr><td width=50>a</td><td width=70>b</td></tr></table>");
    EXPECT_EQ(size.cx, 52 + 72 + 2 * 3 + 1 + 1);
    // A border adds the frame and one-pixel cell borders.
    const CSize framed =
        MeasureHtml(drawer, "<table border=2 cellspacing=0 cellpadding=0><tr><td width=50>a</td></tr></table>");
    EXPECT_EQ(framed.cx, 50 + 2 * 1 + 0 + 0 + 4 + 1);
}

TEST(HtmlTable, SpanningCellsSpreadTheirShortfallOverTheirColumns)
{
    CPPHtmlDrawer drawer;
    const char* html =
        "<table cellspacing=0 cellpadding=0>"
        "<tr><td colspan=2 width=101>a</td></tr>"
        "<tr><td width=20>b</td><td width=30>c</td></tr></table>";
    // 20 + 30 = 50 < 101: 51 more, 25 each and the remainder 1 to the last column: 45 + 56.
    EXPECT_EQ(MeasureHtml(drawer, html).cx, 45 + 56 + 1 + 1);

    // Rows likewise: the first spanned row takes the remainder.
    const char* rows =
        "<table cellspacing=0 cellpadding=0>"
        "<tr><td rowspan=2 height=41 width=5></td><td height=10 width=5></td></tr>"
        "<tr><td height=10 width=5></td></tr></table>";
    EXPECT_EQ(MeasureHtml(drawer, rows).cy, 21 + 20 + 1 + 1);
}

TEST(HtmlTable, HostileSpansAndUnclosedTablesAreBounded)
{
    CPPHtmlDrawer drawer;
    const CSize wide = MeasureHtml(drawer, "<table><tr><td colspan=100000000 width=1>x</td></tr></table>");
    EXPECT_GT(wide.cx, 1);
    EXPECT_LT(wide.cx, 256 * 4 + 100); // at most 256 columns of a few pixels
    const CSize past = MeasureHtml(drawer, "<table><tr><td rowspan=2147483647>x</td></tr><tr><td>y");
    EXPECT_GT(past.cy, 1);
    std::string many = "<table>";
    for (int i = 0; i < 3000; ++i) many += "<tr><td colspan=255>x</td><td>y</td>";
    EXPECT_GT(MeasureHtml(drawer, many).cy, 1);
}

// A table whose only column is fixed keeps its width and is placed by its alignment; a free
// column takes the excess width.
TEST(HtmlTable, DrawPassPlacesFixedTablesAndWidensFreeColumns)
{
    const struct {
        const char* html;
        int left;
        int right;
    } cases[] = {
        {"<table cellspacing=0 cellpadding=0><tr><td width=40 bgcolor=#ff0000>&nbsp;</td></tr></table>", 0, 40},
        {"<table align=center cellspacing=0 cellpadding=0><tr><td width=40 bgcolor=#ff0000>&nbsp;</td></tr></table>", 80, 120},
        {"<table align=right cellspacing=0 cellpadding=0><tr><td width=40 bgcolor=#ff0000>&nbsp;</td></tr></table>", 160, 200},
        {"<table cellspacing=0 cellpadding=0><tr><td bgcolor=#ff0000>&nbsp;</td></tr></table>", 0, 200},
    };
    for (const auto& c : cases) {
        CPPHtmlDrawer drawer;
        const CSize size = MeasureHtml(drawer, c.html);
        Canvas canvas(200, size.cy);
        const CRect rect(0, 0, 200, size.cy);
        drawer.Render(&canvas.dc, &rect);
        const int y = size.cy / 2;
        if (c.left > 0) {
            EXPECT_EQ(canvas.At(c.left - 1, y), RGB(255, 255, 255)) << c.html;
        }
        EXPECT_EQ(canvas.At(c.left, y), RGB(255, 0, 0)) << c.html;
        EXPECT_EQ(canvas.At(c.right - 1, y), RGB(255, 0, 0)) << c.html;
        if (c.right < 200) {
            EXPECT_EQ(canvas.At(c.right, y), RGB(255, 255, 255)) << c.html;
        }
    }
}

TEST(HtmlTable, CellsSitAtTheirGridPositions)
{
    CPPHtmlDrawer drawer;
    const char* html =
        "<table cellspacing=2 cellpadding=0>"
        "<tr><td width=10 height=10 bgcolor=#ff0000></td><td width=20 height=10 bgcolor=#00ff00></td></tr>"
        "<tr><td colspan=2 height=10 bgcolor=#0000ff></td></tr></table>";
    const CSize size = MeasureHtml(drawer, html);
    EXPECT_EQ(size, CSize(10 + 20 + 2 * 3 + 1 + 1, 10 + 10 + 2 * 3 + 1 + 1));
    Canvas canvas(size.cx, size.cy);
    const CRect rect(0, 0, size.cx - 1, size.cy - 1);
    drawer.Render(&canvas.dc, &rect);
    EXPECT_EQ(canvas.At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(11, 11), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(12, 5), RGB(255, 255, 255)); // spacing and the one-pixel gap
    EXPECT_EQ(canvas.At(15, 2), RGB(0, 255, 0));     // 2 + 10 + 2 + 1
    EXPECT_EQ(canvas.At(34, 11), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(2, 15), RGB(0, 0, 255)); // 2 + 10 + 2 + 1
    EXPECT_EQ(canvas.At(34, 24), RGB(0, 0, 255)); // the span covers both columns and the gap
}

} // namespace
} // namespace ardeno::test
