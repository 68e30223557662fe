// Text operations of the masked and numeric editors, without windows.
#include "editors/mask_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using ardeno::ApplyEditMask;
using ardeno::EmptyMaskDisplay;
using ardeno::FormatFloatDisplay;
using ardeno::ParseFloatDisplay;

struct MaskCase {
    const char* mask;
    const char* text;
    const char* expected;
};

TEST(MaskText, ApplyPoursTextIntoEditablePositions)
{
    const MaskCase cases[] = {
        {"##-##", "1234", "12-34"},
        {"##-##", "12", "12-__"},
        {"##-##", "", "__-__"},
        {"##-##", "123456", "12-34"},  // text beyond the mask is dropped
        {"##-##", "12-34", "12--3"},   // a literal never consumes text, so a typed hyphen shifts
        {"??##", "a1b2", "a1b2"},      // bytes are not checked against their position
        {"(###)", "7", "(7__)"},
        {"--", "12", "--"},            // no editable position: the literals alone
        {"", "12", ""},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(std::string(ApplyEditMask(c.mask, c.text)), c.expected) << c.mask << " <- " << c.text;
    }
    EXPECT_EQ(std::string(ApplyEditMask("##-##", "1", '*')), "1*-**");
}

TEST(MaskText, EmptyDisplayKeepsLiteralsAndMaskLength)
{
    EXPECT_EQ(std::string(EmptyMaskDisplay("##-##")), "__-__");
    EXPECT_EQ(std::string(EmptyMaskDisplay("##/??", '.')), "../..");
    EXPECT_EQ(std::string(EmptyMaskDisplay("")), "");
}

TEST(MaskText, DoubleByteTextIsTakenBytewiseAndMaskLiteralsStayIntact)
{
    // "가" is B0 A1 in code page 949: it fills two editable positions, byte for byte.
    const char hangul[] = "\xB0\xA1";
    EXPECT_EQ(std::string(ApplyEditMask("##", hangul)), hangul);
    EXPECT_EQ(std::string(ApplyEditMask("#-#", hangul)), "\xB0-\xA1");
    // A double-byte literal in the mask is copied whole and consumes nothing.
    const std::string mask = std::string("##") + hangul + "#";
    EXPECT_EQ(std::string(ApplyEditMask(mask.c_str(), "123")), std::string("12") + hangul + "3");
    EXPECT_EQ(std::string(EmptyMaskDisplay(mask.c_str())), std::string("__") + hangul + "_");
    // Whatever the text, the display is exactly as long as the mask.
    EXPECT_EQ(ApplyEditMask(mask.c_str(), "\xB0\xA1\xB0\xA1\xB0\xA1").GetLength(), static_cast<int>(mask.size()));
}

struct FloatCase {
    double value;
    int decimals;
    bool grouping;
    const char* expected;
};

TEST(MaskText, FloatDisplayCutsDecimalsAndGroupsTheIntegerPart)
{
    const FloatCase cases[] = {
        {1234.5, 2, true, "1,234.50"},
        {1234.5, 2, false, "1234.50"},
        {1234.567, 2, true, "1,234.56"},       // cut, not rounded
        {0.999, 2, false, "0.99"},
        {-1234567.891, 1, true, "-1,234,567.8"},
        {123456, 0, true, "123,456"},
        {12345.9, 0, true, "12,345"},          // no separator and no rounding up without decimals
        {999, 0, true, "999"},
        {1000, 0, true, "1,000"},
        {0, 2, true, "0.00"},
        {0.05, 3, false, "0.050"},
        {0.001234, 2, false, "0.00"},
        {0.001234, 5, false, "0.00123"},
        {-0.25, 2, false, "-0.25"},
        {7, -3, false, "7"},                   // a negative count shows no decimal part
        // 15 significant digits: the 16th is rounded away before cutting
        {0.1 + 0.2, 17, false, "0.30000000000000000"},
        {123456789012345678.0, 2, true, "123,456,789,012,346,000.00"},
        {1.0 / 3.0, 20, false, "0.33333333333333300000"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(std::string(FormatFloatDisplay(c.value, c.decimals, c.grouping)), c.expected)
            << c.value << " decimals " << c.decimals;
    }
}

TEST(MaskText, FloatDisplayUsesGivenSeparatorsAndBoundsItsLength)
{
    EXPECT_EQ(std::string(FormatFloatDisplay(1234567.5, 2, true, ',', '.')), "1.234.567,50");
    EXPECT_EQ(std::string(FormatFloatDisplay(-0.0, 2, false)), "-0.00");  // a typed sign survives
    EXPECT_EQ(std::string(FormatFloatDisplay(NAN, 1, false)), "0.0");
    EXPECT_EQ(std::string(FormatFloatDisplay(INFINITY, 1, false)), "0.0");
    const CString huge = FormatFloatDisplay(1.0, 1 << 30, false);
    EXPECT_EQ(huge.GetLength(), 2 + ardeno::kMaxDisplayDecimals);
    EXPECT_EQ(FormatFloatDisplay(1e308, 0, false).GetLength(), 309);
}

TEST(MaskText, ParseReadsTheLeadingNumberWithoutSeparators)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1,234.50", 1234.5},   {"-1,234,567.8", -1234567.8}, {"  +12.5", 12.5},   {"12abc", 12.0},
        {"abc", 0.0},           {"", 0.0},                    {"-", 0.0},          {"+-3", 0.0},
        {"1e3", 1000.0},        {"1e999", 0.0},               {"inf", 0.0},        {"nan", 0.0},
        {".5", 0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseFloatDisplay(c.text), c.expected) << c.text;
    EXPECT_DOUBLE_EQ(ParseFloatDisplay("1.234.567,5", '.', ','), 1234567.5);
    EXPECT_TRUE(std::signbit(ParseFloatDisplay("-0.00")));
}

TEST(MaskText, DisplayReadsBackToTheShownValue)
{
    const double values[] = {0.0, 1234.5, -98765.4321, 1e12 + 0.25, 0.07};
    for (double v : values) {
        for (int decimals : {0, 2, 4}) {
            const CString shown = FormatFloatDisplay(v, decimals, true);
            const CString again = FormatFloatDisplay(ParseFloatDisplay(shown), decimals, true);
            EXPECT_EQ(std::string(again), std::string(shown)) << v << " decimals " << decimals;
        }
    }
}

} // namespace
