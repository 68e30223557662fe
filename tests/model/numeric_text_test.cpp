/*
 * Covers the path from a value to cell text and back. Writers format a value, store the text with
 * an alignment and optionally record the old text; readers parse a number from the stored text.
 * The last test calls the formatting functions directly, without a grid, to pin down which printf
 * formats are accepted and what replaces a rejected one.
 */
#include <ardeno/gridctrl.h>

#include "model/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumericText, FormattedWriteStoresTextFormatAndHistory)
{
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetItemTextOnly(1, 1, "old");
    // The final TRUE asks for an undo record, which holds the text from before the write, "old".
    ASSERT_TRUE(grid.SetTextMatrix(1, 1, "%.2f", 3.14159, 0, TRUE));
    EXPECT_EQ(grid.GetItemText(1, 1), "3.14");
    EXPECT_EQ(grid.GetItemFormat(1, 1), 0x24u);
    ASSERT_EQ(grid.GetHistoryCount(), 1);
    EXPECT_EQ(grid.GetHistoryRecord(0)->m_nKind, HISTORY_TEXT);
    EXPECT_EQ(grid.GetHistoryRecord(0)->m_strText, "old");
    EXPECT_TRUE(grid.GetModified(1, 1));

    // The alignment is combined with 0x24: passing 0 above leaves 0x24, and DT_RIGHT, which is 2,
    // gives 0x26. FALSE skips the record, so the history count stays at 1.
    ASSERT_TRUE(grid.SetTextMatrixFormat(1, 2, "%05ld", 42L, DT_RIGHT, FALSE));
    EXPECT_EQ(grid.GetItemText(1, 2), "00042");
    EXPECT_EQ(grid.GetItemFormat(1, 2), 0x26u);
    EXPECT_EQ(grid.GetHistoryCount(), 1);
    EXPECT_FALSE(grid.SetTextMatrix(5, 5, "x"));
}

TEST(NumericText, ConvenienceWritersCentreWithoutHistory)
{
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetTextMatrixEx(1, 1, "t");
    EXPECT_EQ(grid.GetItemFormat(1, 1), 0x25u);
    EXPECT_EQ(grid.GetHistoryCount(), 0);
    // The flag works both ways: TRUE sets the read-only state and a later FALSE removes it.
    grid.SetTextMatrixEx(1, 2, "r", TRUE);
    EXPECT_TRUE(grid.GetItemState(1, 2) & GVS_READONLY);
    grid.SetTextMatrixEx(1, 2, "r", FALSE);
    EXPECT_FALSE(grid.GetItemState(1, 2) & GVS_READONLY);
}

TEST(NumericText, WriteMergesABlock)
{
    CGridCtrl grid(5, 5, 0, 0);
    // One extra row and two extra columns make a block from (1, 1) to (2, 3); (3, 3) just below it
    // stays its own head.
    grid.SetTextMatrixEx(1, 1, "block", 1, 2, 0, TRUE);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(grid.GetCellMergeHead(r, c), CCellID(1, 1)) << r << "," << c;
            EXPECT_EQ(grid.GetCellMergeTail(r, c), CCellID(2, 3)) << r << "," << c;
        }
    EXPECT_EQ(grid.GetCellMergeHead(3, 3), CCellID(3, 3));
}

TEST(NumericText, ReadersTakeTheLeadingNumber)
{
    CGridCtrl grid(2, 2, 0, 0);
    // Parsing stops at the first character that cannot continue the number, so "1,234" reads as 1.
    // Text without a leading number gives 0, and the integer readers cut towards zero: -2.75
    // becomes -2.
    const struct {
        const char* text;
        double asDouble;
        long asLong;
    } cases[] = {{"12kg", 12, 12}, {"1,234", 1, 1}, {"", 0, 0}, {"abc", 0, 0}, {"-2.75", -2.75, -2}, {" 8", 8, 8}};
    for (const auto& c : cases) {
        grid.SetItemTextOnly(1, 1, c.text);
        EXPECT_DOUBLE_EQ(grid.GetTextMatrixDouble(1, 1), c.asDouble) << c.text;
        EXPECT_EQ(grid.GetTextMatrixLong(1, 1), c.asLong) << c.text;
        EXPECT_EQ(grid.GetTextMatrixInt(1, 1), static_cast<int>(c.asLong)) << c.text;
    }
    EXPECT_EQ(grid.GetTextMatrixDouble(7, 7), 0);
}

// Host formats are checked before they reach printf: a mismatched one gives the plain value.
TEST(NumberFormat, OnlyAMatchingSingleConversionIsUsed)
{
    // A literal %% is not counted as a conversion, so "100%% %.0f" still qualifies. "%*f" would
    // need an extra int argument and "%s" would take the double for a pointer, so both give the
    // plain value. A text with no conversion is also dropped in favour of the value.
    const struct {
        const char* format;
        double value;
        const char* text;
    } doubles[] = {
        {"%.2f", 3.14159, "3.14"},  {"%8.3e", 1234.5, "1.234e+03"}, {"%g mm", 2.5, "2.5 mm"},
        {"%lf", 1.5, "1.500000"},   {"100%% %.0f", 7, "100% 7"},     {"%s", 2.5, "2.5"},
        {"%d", 2.5, "2.5"},         {"%f %f", 1, "1"},               {"no conversion", 4, "4"},
        {"%*f", 1, "1"},            {"%1$f", 1, "1"},                {"%99999f", 1, "1"},
        {"%n", 1, "1"},             {"%", 1, "1"},
    };
    for (const auto& c : doubles) EXPECT_EQ(ardeno::FormatDouble(c.format, c.value), c.text) << c.format;
    EXPECT_EQ(ardeno::FormatDouble(nullptr, 0.5), "0.5");

    // This value needs more than 32 bits, so the expectation relies on a 64-bit long.
    EXPECT_EQ(ardeno::FormatLong("%ld", 1234567890123L), "1234567890123");
    EXPECT_EQ(ardeno::FormatLong("%d", 12L), "12");
    EXPECT_EQ(ardeno::FormatLong("%04x", 255L), "00ff");
    // A floating conversion is accepted for a long, whose value is then converted: 3 prints as
    // "3.0".
    EXPECT_EQ(ardeno::FormatLong("%.1f", 3L), "3.0");
    EXPECT_EQ(ardeno::FormatLong("%s", 3L), "3");
    EXPECT_EQ(ardeno::FormatText("[%-4s]", "ab"), "[ab  ]");
    EXPECT_EQ(ardeno::FormatText("%d", "ab"), "ab");
    EXPECT_EQ(ardeno::FormatText("%s%s", "ab"), "ab");
}

} // namespace
