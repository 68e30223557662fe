// Layout of the HTML subset: lines, breaks, wrapping, alignment, styles and tabulation, checked
// through the line records and the hot areas of links rather than glyph shapes.
#include "tooltip_html/html_fixture.h"

#include <ardeno/tooltip/pphtmldrawer.h>

#include <string>

namespace ardeno::test {
namespace {

// The line height and the width of a text in the drawer's face at that pixel height.
struct FontProbe {
    int height = 0;
    int width = 0;
};
FontProbe Probe(int pixels, const char* text = "x", int weight = 400)
{
    Canvas canvas(8, 8);
    LOGFONT log{};
    log.lfHeight = pixels;
    log.lfWeight = weight;
    log.lfCharSet = 1;
    std::snprintf(log.lfFaceName, sizeof log.lfFaceName, "%s", "Verdana");
    CFont font;
    font.CreateFontIndirect(&log);
    canvas.dc.SelectObject(&font);
    TEXTMETRIC tm{};
    canvas.dc.GetTextMetrics(&tm);
    FontProbe probe;
    probe.height = tm.tmHeight;
    probe.width = canvas.dc.GetTextExtent(text, -1).cx;
    canvas.dc.SelectObject(static_cast<CFont*>(nullptr));
    return probe;
}

// Measures and draws the text into a rectangle of that width; the hot areas then hold the
// pieces of every link.
struct Rendered {
    CPPHtmlDrawer drawer;
    CSize size;
    Rendered(const std::string& html, int maxWidth = 0, int rectWidth = 0)
    {
        drawer.SetMaxWidth(maxWidth);
        size = MeasureHtml(drawer, html);
        Canvas canvas(rectWidth > 0 ? rectWidth : std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
        const CRect rect(0, 0, rectWidth > 0 ? rectWidth : size.cx, size.cy);
        drawer.Render(&canvas.dc, &rect);
    }
    size_t Lines() const { return drawer.GetLines().size(); }
};

TEST(HtmlLines, BreaksRulesAndEscapesMakeLines)
{
    const struct {
        const char* html;
        size_t lines;
    } cases[] = {
        {"one line", 1},
        {"a<br>b", 2},
        {"a<br>", 1}, // an empty last line takes no room
        {"a<br><br>b", 3},
        {"a<br=3>b", 4},
        {"a\nb\nc", 3}, // line feeds are breaks
        {"<b></b>", 0},
        {"a<hr>b", 1},
        {"a<unknown tag>b", 1},
        {"<br=99999999>", 1000}, // bounded
    };
    for (const auto& c : cases) EXPECT_EQ(Rendered(c.html).Lines(), c.lines) << c.html;

    CPPHtmlDrawer drawer;
    drawer.EnableEscapeSequences(FALSE);
    MeasureHtml(drawer, "a\nb\nc");
    EXPECT_EQ(drawer.GetLines().size(), 1u);
}

TEST(HtmlLines, HeightsFollowTheFontAndRules)
{
    const int body = Probe(13).height; // 10pt at 96 dpi
    Rendered plain("x<br>y");
    ASSERT_EQ(plain.Lines(), 2u);
    EXPECT_EQ(plain.drawer.GetLines()[0].nHeight, body);
    EXPECT_EQ(plain.size, CSize(std::max(Probe(13, "x").width, Probe(13, "y").width) + 1, 2 * body + 1));

    Rendered rule("<hr size=20 width=50%>");
    ASSERT_EQ(rule.Lines(), 1u);
    EXPECT_EQ(rule.drawer.GetLines()[0].nHeight, 28);
    EXPECT_EQ(rule.drawer.GetLines()[0].nPercent, 50);

    EXPECT_EQ(Rendered("<font size=3>x</font>").drawer.GetLines()[0].nHeight, Probe(12).height);
    EXPECT_EQ(Rendered("<h6>x</h6>").drawer.GetLines()[0].nHeight, Probe(8).height); // 65 % of 13
}

TEST(HtmlWrap, LongSentenceWrapsAtBlanksWithinTheMaximumWidth)
{
    const std::string sentence = "The quick brown fox jumps over the lazy dog, again and again, until the line is long.";
    Rendered r(sentence, 200);
    ASSERT_GT(r.Lines(), 1u);
    EXPECT_LE(r.size.cx, 201);
    const auto& lines = r.drawer.GetLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].nWidth, 200) << i;
        EXPECT_EQ(lines[i].bWrapped, i + 1 < lines.size() ? TRUE : FALSE) << i;
    }
    // Without a maximum nothing wraps.
    EXPECT_EQ(Rendered(sentence).Lines(), 1u);
}

TEST(HtmlWrap, WordWiderThanTheLineBreaksBetweenCharactersOnlyAtTheStartOfALine)
{
    const std::string word(60, 'W');
    Rendered alone(word, 50);
    ASSERT_GT(alone.Lines(), 1u);
    for (const PPHTML_LINE& line : alone.drawer.GetLines()) {
        EXPECT_LE(line.nWidth, 50);
        EXPECT_GT(line.nWidth, 0);
    }
    // After other text the word moves to the next line whole first.
    Rendered after("a " + word, 50);
    ASSERT_GT(after.Lines(), 2u);
    EXPECT_EQ(after.drawer.GetLines()[0].nWidth, Probe(13, "a").width); // the trailing blank is not counted
    EXPECT_EQ(after.drawer.GetLines()[0].nBlanks, 0);
    // Blanks split over pieces by tags are all trailing blanks.
    Rendered split("a <b> </b>" + word, 50);
    EXPECT_EQ(split.drawer.GetLines()[0].nWidth, Probe(13, "a").width);
    EXPECT_EQ(split.drawer.GetLines()[0].nBlanks, 0);
}

// Found by fuzzing: a very long word or an escaped run made every line measure the rest of it.
TEST(HtmlWrap, VeryLongWordsBreakIntoManyLinesInProportionToTheirLength)
{
    Rendered word(std::string(100000, 'W'), 100);
    EXPECT_GT(word.Lines(), 5000u);
    for (const PPHTML_LINE& line : word.drawer.GetLines()) ASSERT_LE(line.nWidth, 100);
    Rendered escaped(std::string(20000, '<'), 200);
    EXPECT_GT(escaped.Lines(), 100u);
}

TEST(HtmlAlign, LinesArePlacedByTheirAlignmentAndJustifiedLinesFillTheWidth)
{
    const int w = Probe(13, "abc").width;
    Rendered centre("<center><a href=x>abc</a></center>", 0, 301);
    ASSERT_EQ(centre.drawer.GetHotAreas().size(), 1u);
    EXPECT_EQ(centre.drawer.GetHotAreas()[0].rect.left, (301 - w) / 2);
    Rendered right("<right><a href=x>abc</a></right>", 0, 301);
    EXPECT_EQ(right.drawer.GetHotAreas()[0].rect.left, 301 - w);

    Rendered justified("<justify><a href=x>aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk lll</a></justify>", 120, 120);
    const auto& areas = justified.drawer.GetHotAreas();
    ASSERT_GT(areas.size(), 1u);
    EXPECT_EQ(areas[0].rect.left, 0);
    // The wrapped line's text reaches the right edge; its trailing blank lies beyond.
    EXPECT_EQ(areas[0].rect.right, 120 + Probe(13, " ").width);
    EXPECT_LT(areas.back().rect.right, 120); // the last line is not justified
}

TEST(HtmlTabs, StopsLieEvery32Pixels)
{
    EXPECT_EQ(Rendered("<t><a href=x>b</a>").drawer.GetHotAreas()[0].rect.left, 32);
    EXPECT_EQ(Rendered("<t=2><a href=x>b</a>").drawer.GetHotAreas()[0].rect.left, 64);
    // From between stops the next stop counts as the first.
    EXPECT_EQ(Rendered("a<t=2><a href=x>b</a>").drawer.GetHotAreas()[0].rect.left, 64);
    EXPECT_EQ(Rendered("a\t<a href=x>b</a>").drawer.GetHotAreas()[0].rect.left, 32);
    EXPECT_LE(Rendered("<t=4000000000>x").size.cx, 32 * 1000 + 100);
}

TEST(HtmlStyles, SheetRulesApplyByTagAndClassAndAHostSheetReplacesTheBuiltIn)
{
    CPPHtmlDrawer drawer;
    drawer.SetTextStyle("BODY", "font-size:20px");
    drawer.SetTextStyle(".big", "font-size:30px");
    MeasureHtml(drawer, "x<br><span class=big>y</span><br><span class=none>z</span>");
    ASSERT_EQ(drawer.GetLines().size(), 3u);
    EXPECT_EQ(drawer.GetLines()[0].nHeight, Probe(20).height);
    EXPECT_EQ(drawer.GetLines()[1].nHeight, Probe(30).height);
    EXPECT_EQ(drawer.GetLines()[2].nHeight, Probe(20).height);

    drawer.SetStyleSheet("p {color:red}");
    EXPECT_EQ(drawer.GetTextStyle("h2"), "");
    EXPECT_EQ(drawer.GetTextStyle("P"), "color:red");
    EXPECT_EQ(drawer.GetStyleSheet(), "p {color:red}");
    MeasureHtml(drawer, "x");
    EXPECT_EQ(drawer.GetLines()[0].nHeight, Probe(16).height); // no body rule: the 16-pixel default
    drawer.SetStyleSheet(nullptr);
    EXPECT_EQ(drawer.GetTextStyle("h2"), "font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold");
}

TEST(HtmlStyles, EscapedTagsAreTextAndUnmatchedClosingTagsAreIgnored)
{
    // "&lt;b&gt;" shows the three characters and starts no bold text.
    EXPECT_EQ(Rendered("&lt;b&gt;x").size.cx, Probe(13, "<b>x").width + 1);
    EXPECT_EQ(Rendered("a<<b").size.cx, Probe(13, "a<b").width + 1);
    // Bold doubles the weight (400 → 800); inside bold it stops at 900.
    EXPECT_EQ(Rendered("<b>x</b>").size.cx, Probe(13, "x", 800).width + 1);
    EXPECT_EQ(Rendered("<b><b>x</b></b>").size.cx, Probe(13, "x", 900).width + 1);
    // A closing tag that is not the innermost open one changes nothing: the text stays bold.
    EXPECT_EQ(Rendered("<b>x</i>y</b>").size.cx, Probe(13, "xy", 800).width + 1);
    // Upper case through the transform.
    CPPHtmlDrawer drawer;
    drawer.SetTextStyle(".up", "text-transform:uppercase");
    EXPECT_EQ(MeasureHtml(drawer, "<span class=up>abc</span>").cx, Probe(13, "ABC").width + 1);
}

TEST(HtmlBounds, HostileTextIsLaidOutWithinBounds)
{
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<b><span class=x><table><tr><td>";
    deep += "x";
    Rendered nested(deep);
    EXPECT_GT(nested.size.cy, 1);
    std::string unclosed(20000, '<');
    Rendered escapes(unclosed + "<" + "b");
    EXPECT_GT(escapes.size.cx, 1);
    std::string fonts; // every font a new face and size: at most 256 are made
    for (int i = 0; i < 1000; ++i)
        fonts += "<font size=" + std::to_string(i % 400 + 1) + "px face=F" + std::to_string(i) + ">x</font><br>";
    EXPECT_EQ(Rendered(fonts).Lines(), 1000u);
    Rendered huge("<font size=1000000in>x</font><hr size=99999999 width=99999999>");
    EXPECT_LE(huge.size.cy, 2000);
    EXPECT_EQ(Rendered("<bmp srcdll=/lib/x86_64-linux-gnu/libc.so.6 iddll=1>").Lines(), 0u);
    EXPECT_EQ(Rendered("<bmp handle=0x12345678><icon handle=99>").Lines(), 0u);
}

} // namespace
} // namespace ardeno::test
