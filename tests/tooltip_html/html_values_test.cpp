// Colours, lengths, parameters, declarations and the style sheet of the HTML subset.
#include "tooltip/html/html_layout.h"
#include "tooltip/html/html_style.h"
#include "tooltip/html/html_values.h"

#include <ardeno/platform/syscolors.h>

#include <gtest/gtest.h>

namespace ardeno::detail {
namespace {

// Feeds single strings to the parsers under the HTML drawer and compares the results with fixed
// values. Colours and lengths are table-driven, each row being one input with its expected number.
// Parameters, declarations, style sheets and text preparation follow, from attribute lists up to a
// whole fragment. The functions are called directly, without a window or device context, so font
// metrics and resolution are passed in where a result depends on them. Style records and sheets
// are changed in place, so later steps of a test build on earlier ones.
TEST(HtmlColour, ReadsHexNumbersAndNames)
{
    // Differs from the colours written out in the table, so a refused value cannot pass for a
    // parsed one. A COLORREF keeps red in its low byte, which is why 255 is full red and 0x00FF00
    // full green.
    const COLORREF fallback = RGB(1, 2, 3);
    const struct {
        const char* value;
        COLORREF expected;
    } cases[] = {
        {"#ff9900", RGB(0xFF, 0x99, 0x00)},
        {"#FF9900", RGB(0xFF, 0x99, 0x00)},
        {"#fff", fallback},     // only six digits count
        {"#ff99001", fallback}, //
        {"#gg0000", fallback},
        {"255", RGB(0xFF, 0, 0)}, // a number is a colour value as it stands
        {"0x00FF00", RGB(0, 0xFF, 0)},
        {"red", RGB(0xFF, 0, 0)},
        {"Red", fallback}, // names are case-sensitive
        {"brown", RGB(0xA5, 0x2A, 0x2A)},
        {"gold", RGB(0xFF, 0xD7, 0x00)},
        {"lightgrey", RGB(0xD3, 0xD3, 0xD3)},
        {"lightgray", fallback},
        {"yellowgreen", RGB(0x9A, 0xCD, 0x32)},
        {"buttonface", GetSysColor(COLOR_BTNFACE)},
        {"infobackground", GetSysColor(COLOR_INFOBK)},
        {"", fallback},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseColour(c.value, fallback), c.expected) << c.value;
}

TEST(HtmlLength, ConvertsUnitsAgainstTheBase)
{
    // With these metrics 2em is 2 x 14 = 28 and 2ex is 2 x 7 = 14. 10pt is 10 x 96 / 72 = 13.3,
    // cut to 13, and 1cm is 96 / 2.54 = 37.8, cut to 37.
    LengthMetrics m;
    m.xHeight = 7;
    m.charHeight = 14;
    m.dpi = 96;
    const struct {
        const char* value;
        int base;
        // Chooses how a bare number is read: "3" is a font size step worth 12 when set, and three
        // pixels when not.
        bool font;
        int expected;
    } cases[] = {
        {"", 16, true, 16},
        {"65%", 16, true, 10},
        {"125%", 16, true, 20},
        {"10pt", 16, true, 13},
        {"12px", 16, false, 12},
        {"-12px", 16, false, 12}, // the sign is dropped
        {"2em", 0, false, 28},
        {"2ex", 0, false, 14},
        {"1in", 0, false, 96},
        {"1cm", 0, false, 37},
        {"10mm", 0, false, 37},
        {"2pc", 0, false, 32},
        {"3", 16, true, 12}, // HTML font size
        {"7", 16, true, 36},
        {"3", 16, false, 3},
        {"0x10", 0, false, 16},
        {"010", 0, false, 8},
        {"1000000in", 0, false, kMaxLength}, // bounded
        {"99999999999999999999px", 0, false, kMaxLength},
    };
    // Prefixes follow the C rules for number literals, so 010 is octal 8. Numbers too long for an
    // integer end at kMaxLength instead of wrapping round.
    for (const auto& c : cases) EXPECT_EQ(ParseLength(c.value, c.base, c.font, m), c.expected) << c.value;
}

TEST(HtmlParameters, ReadsQuotedAndPlainValuesAndStopsAtANameWithoutValue)
{
    const NameValues values = ParseParameters("href=\"a b\" msg='x y'  width = 5 bare colour=red");
    // The name "bare" has no equals sign and ends the reading, so colour=red after it is lost and
    // three pairs remain.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], (std::pair<std::string, std::string>("href", "a b")));
    EXPECT_EQ(values[1], (std::pair<std::string, std::string>("msg", "x y")));
    EXPECT_EQ(values[2], (std::pair<std::string, std::string>("width", "5")));
    // A quote that is not closed still yields its pair.
    EXPECT_TRUE(ParseParameters("href=\"unclosed").size() == 1);
}

TEST(HtmlDeclarations, ChangeTheStyleRecord)
{
    HtmlStyle style;
    const LengthMetrics m;
    ApplyDeclarations(style,
                      "font-size: 65%; font-family:\"Courier New\"; font-weight:bold; font-style:italic; "
                      "color:#ff0000; background-color:blue; text-decoration:underline,overline; text-align:right; "
                      "vertical-align:top; border-style:dashed; text-transform:uppercase; unknown:1",
                      m);
    EXPECT_EQ(style.fontHeight, 10);
    EXPECT_EQ(style.face, "Courier New");
    EXPECT_EQ(style.weight, 700);
    EXPECT_TRUE(style.italic);
    EXPECT_EQ(style.textColour, RGB(255, 0, 0));
    EXPECT_EQ(style.bkColour, RGB(0, 0, 255));
    // These are the Win32 background modes: 2 is OPAQUE, set by giving a colour, and 1 is
    // TRANSPARENT.
    EXPECT_EQ(style.bkMode, 2);
    EXPECT_TRUE(style.underline && style.overline && !style.strikeOut);
    EXPECT_EQ(style.align, kAlignRight);
    EXPECT_EQ(style.valign, kVAlignTop);
    EXPECT_EQ(style.borderStyle, 2);
    EXPECT_EQ(style.borderWidth, 1); // a visible style needs a width
    EXPECT_EQ(style.transform, 1);

    // Works on the record left by the first call, so each check below shows a value being taken
    // back.
    ApplyDeclarations(style, "text-decoration:none; border-width:0; background-color:transparent; font-weight:lighter", m);
    EXPECT_FALSE(style.underline || style.overline);
    EXPECT_EQ(style.borderStyle, 0); // no width, no border
    EXPECT_EQ(style.bkMode, 1);
    EXPECT_EQ(style.weight, 100);
    ApplyDeclarations(style, "font-size: 1000000in", m);
    EXPECT_EQ(style.fontHeight, kMaxFontHeight);
}

TEST(HtmlStyleSheet, LowerCasesSelectorsAndLetLaterRulesReplace)
{
    std::map<std::string, std::string> sheet;
    ParseStyleSheet("Body {color:red}\r\n.Note{font-size:9pt} body {color:blue} broken {", sheet);
    // The count comes before the lookups, because operator[] on the map adds an entry for a
    // selector that is not there.
    EXPECT_EQ(sheet.size(), 3u);
    // The second body rule replaces the whole text of the first; the declarations are not merged.
    EXPECT_EQ(sheet["body"], "color:blue");
    EXPECT_EQ(sheet["broken"], ""); // an unclosed rule runs to the end
    EXPECT_EQ(sheet[".note"], "font-size:9pt");

    // Parsing adds to the map it is given, so the sheet is emptied before the built-in rules are
    // counted.
    sheet.clear();
    ParseStyleSheet(BuiltInStyleSheet(), sheet);
    EXPECT_EQ(sheet.size(), 17u);
    EXPECT_EQ(sheet["pre"], "font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb");
    EXPECT_EQ(sheet["a:hover"], "text-decoration:underline; color:blue");
}

TEST(HtmlPrepare, ReplacesEntitiesInNameOrderAndTurnsEscapesIntoTags)
{
    // A less-than from an entity is written twice to keep it apart from the start of a tag; &gt;
    // becomes a single character. So &lt;b&gt; gives "<<b>", which is text and not a bold tag.
    EXPECT_EQ(PrepareHtml("&lt;b&gt;", true), "<body><<b></body>");
    // &amp; goes first, so "&amp;lt;" becomes an escaped less-than.
    EXPECT_EQ(PrepareHtml("&amp;lt;", true), "<body><<</body>");
    // With the flag set, a carriage return and line feed together make one br tag and a tab makes
    // a t tag. Without it they vanish and leave no blank behind.
    EXPECT_EQ(PrepareHtml("a\r\nb\tc", true), "<body>a<br>b<t>c</body>");
    EXPECT_EQ(PrepareHtml("a\r\nb\tc", false), "<body>abc</body>");
    EXPECT_EQ(PrepareHtml("&nbsp;&quot;", true), "<body> \"</body>");
}

} // namespace
} // namespace ardeno::detail
