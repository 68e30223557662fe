// Unit conversion, bar-size formatting and bar names.
#include <ardeno/platform/codepage.h>
#include <ardeno/translate.h>
#include <ardeno/units.h>

#include "manager/bar_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Turns a UTF-8 literal into text of the code page active at the time of the call, which is the
// form Convert compares unit names in.
CString Ansi(const char* utf8)
{
    return CString(ardeno::CodePage::FromUtf8(utf8));
}

struct ConvertCase {
    double value;
    const char* from; // UTF-8
    const char* to;
    double expected;
};

TEST(Convert, TablesBothWaysBlanksAndUnknownPairs)
{
    // All rows use a force factor of 10. For example 1 kgf/cm² is 10 N on 1e-4 m², which is 100
    // kN/m². Blanks inside a name are ignored, and the closing rows show that a pair without a
    // rule returns the value unchanged.
    const ConvertCase cases[] = {
        {100, "kgf/cm²", "N/mm²", 10},
        {10, "N/mm²", "kgf/cm²", 100},
        {1, "kgf/cm²", "kN/m²", 100},
        {100, "kN/m²", "kgf/cm²", 1},
        {1, "kgf/m³", "kN/m³", 0.01},
        {1, "kgf/cm³", "kN/m³", 10000},
        {5, "kgf", "tonf", 0.005},
        {5, "tonf", "kgf", 5000},
        {3, "kgf", "N", 30},
        {30, "N", "kgf", 3},
        {2500, "mm", "m", 2.5},
        {2500, "m m", "m", 2.5},
        {2.5, "m", "mm", 2500},
        {25, "mm", "cm", 2.5},
        {2.5, "cm", "mm", 25},
        {3, "cm⁴", "mm⁴", 30000},
        {2e12, "mm⁴", "m⁴", 2},
        {5, "N.mm", "kN.m", 5e-6},
        {7, "N/mm", "kN/m", 7},
        {2, "kgf/mm²", "kgf/cm²", 200},
        {200, "kgf/cm²", "kgf/mm²", 2},
        {1, "kgf/mm³", "kgf/m³", 1e9},
        {7, "kgf", "kgf", 7},
        {7, "kgf", "furlong", 7},
        {7, "N.m", "kgf.cm", 7},
        {7, "kN/m²", "MPa", 7},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_DOUBLE_EQ(Convert(c.value, Ansi(c.from), Ansi(c.to), 10.0), c.expected);
    }
}

TEST(Convert, ForceFactorIsTheCallersG)
{
    EXPECT_DOUBLE_EQ(Convert(1, "kgf", "N", 9.81), 9.81);
    // The factor enters this pair twice, so 9.81 gives 96.2361, just as 10 gives 100 in the table
    // above.
    EXPECT_DOUBLE_EQ(Convert(1, Ansi("kgf/cm²"), Ansi("kN/m²"), 9.81), 9.81 * 9.81);
}

TEST(Convert, DegreesAreTheCataloguesName)
{
    const CString degree = ardeno::Tr("도");
    EXPECT_NEAR(Convert(180, degree, "rad", 10), std::numbers::pi, 1e-15);
    EXPECT_NEAR(Convert(std::numbers::pi, "rad", degree, 10), 180, 1e-12);
    EXPECT_DOUBLE_EQ(Convert(180, "deg", "rad", 10), 180);
}

TEST(Convert, SuperscriptsAreCodePageText)
{
    // Code page 949 holds the superscripts as two bytes.
    EXPECT_EQ(Ansi("cm²"), CString("cm\xA9\xF7"));
    EXPECT_DOUBLE_EQ(Convert(3, "cm\xA9\xF7", "mm\xA9\xF7", 10), 300);

    // The code page is process-wide, so it has to be set back before the test ends. EXPECT carries
    // on after a failure, so the restoring line is still reached.
    ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8);
    EXPECT_DOUBLE_EQ(Convert(3, "cm²", "mm²", 10), 300);
    // These bytes are not the UTF-8 form of the superscript, so no rule matches and 3 comes back.
    EXPECT_DOUBLE_EQ(Convert(3, "cm\xA9\xF7", "mm\xA9\xF7", 10), 3);
    ardeno::SetAnsiCodePage(ardeno::kCodePageKorean);
}

TEST(RoundHalfUp, AddsHalfOfTheLastDecimal)
{
    EXPECT_DOUBLE_EQ(RoundHalfUp(12.25, 1), 12.3);
    EXPECT_DOUBLE_EQ(RoundHalfUp(12.24, 1), 12.2);
    EXPECT_DOUBLE_EQ(RoundHalfUp(2.5, 0), 3);
    // Half is added before rounding down, so a tie moves upwards: -2.5 + 0.5 = -2.
    EXPECT_DOUBLE_EQ(RoundHalfUp(-2.5, 0), -2);
}

TEST(FormatBarSize, WholeOrOneDecimal)
{
    const struct {
        double value;
        // Sizes are rounded by magnitude, so -12.25 gives -12.3. A decimal of zero is dropped
        // (12.96 becomes 13), and only an exact 0 gives empty text.
        const char* text;
    } cases[] = {{0, ""}, {13, "13"}, {12.25, "12.3"}, {12.96, "13"}, {-13, "-13"}, {-12.25, "-12.3"}, {0.04, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatBarSize(c.value), CString(c.text)) << c.value;
}

TEST(BarNames, PrefixByStrengthAndBack)
{
    using ardeno::detail::BarName;
    const CString phi = Ansi("Φ");
    EXPECT_EQ(phi, CString("\xA5\xD5"));
    // The second argument is the bar's own strength: -1 falls back to the default in the third,
    // and 0 selects the round-bar symbol.
    EXPECT_EQ(BarName(13, -1, 1000), CString("D13"));
    EXPECT_EQ(BarName(13, -1, 4000), CString("H13"));
    EXPECT_EQ(BarName(13, 4000, 1000), CString("H13"));
    EXPECT_EQ(BarName(13, 3000, 1000), CString("D13"));
    EXPECT_EQ(BarName(13, 0, 1000), phi + "13");
    EXPECT_EQ(BarName(12.25, 3000, 1000), CString("D12.3"));
    EXPECT_EQ(BarName(0, 3000, 1000), CString());

    using ardeno::detail::BarDiameter;
    // Parsing skips a prefix letter in either case, the two-byte symbol and a blank.
    for (const CString& name : {CString("H25"), CString("d25"), phi + "25", CString("D 25")})
        EXPECT_DOUBLE_EQ(BarDiameter(name), 25) << name.GetString();
    EXPECT_DOUBLE_EQ(BarDiameter("D12.3"), 12.3);
    EXPECT_DOUBLE_EQ(BarDiameter("H"), 0);
    EXPECT_DOUBLE_EQ(BarDiameter(" "), 0);
}

TEST(BarNames, RoundBarSymbolInUtf8Mode)
{
    ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8);
    EXPECT_EQ(ardeno::detail::BarName(13, 0, 1000), CString("Φ13"));
    EXPECT_DOUBLE_EQ(ardeno::detail::BarDiameter("Φ25"), 25);
    ardeno::SetAnsiCodePage(ardeno::kCodePageKorean);
    // The literal is split because a hex escape takes in every hex digit that follows, so "13"
    // would otherwise become part of it.
    EXPECT_EQ(ardeno::detail::BarName(13, 0, 1000), CString("\xA5\xD5" "13"));
}

} // namespace
