/*
 * Checks the text helpers of copy and paste without a grid: counting the rows and columns of a
 * text, reading its lines, splitting a line into trimmed fields and writing a copied field. Lines
 * and fields come back as string views, so the text they point into has to outlive them.
 */
#include "editing/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using ardeno::detail::CountPasteCols;
using ardeno::detail::CountPasteRows;
using ardeno::detail::PasteLineReader;
using ardeno::detail::SplitPasteLine;

TEST(ClipboardText, PasteSizes)
{
    struct Case {
        std::string_view text;
        int rows;
        int cols;
    };
    // The rows are the line feeds, plus one if the text does not end in one: "a\nb\nc" gives 2 + 1
    // and "a\nb\nc\n" gives 3. The columns are the tabs of the first line plus one.
    const Case cases[] = {
        {"", 1, 1},
        {"a", 1, 1},
        {"a\tb\tc", 1, 3},
        {"a\n", 1, 1},
        {"a\nb\nc\n", 3, 1},
        {"a\nb\nc", 3, 1},
        {"\n\n", 2, 1},
        {"\ta\n\t\t\t", 2, 2},    // only the first line counts for the columns
        {"a\r\nb\r\n", 2, 1},     // a carriage return is no line end
        {"a\rb\rc", 1, 1},        // lone carriage returns keep one line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountPasteRows(c.text), c.rows) << c.text;
        EXPECT_EQ(CountPasteCols(c.text), c.cols) << c.text;
    }
}

TEST(ClipboardText, SplitPasteLine)
{
    struct Case {
        std::string_view line;
        std::vector<std::string_view> fields;
    };
    // Tabs are not trimmed as blanks are, so "a\t" has a second, empty field and " \t " has two. A
    // line with nothing left and no tab has no fields at all. The cut at "//" comes before the
    // split, so "ef" behind a tab goes too.
    const Case cases[] = {
        {"a\tb\tc", {"a", "b", "c"}},
        {"  a \t b\r", {"a", "b"}},
        {"a\t\tc", {"a", "", "c"}},           // empty fields keep their column
        {"\ta", {"", "a"}},
        {"a\t", {"a", ""}},
        {"", {}},
        {"   ", {}},
        {"ab//cd\tef", {"ab"}},              // everything from "//" on goes
        {"//a\tb", {}},
        {"a/b\tc", {"a/b", "c"}},
        {" \t ", {"", ""}},
    };
    // One vector serves all cases, so each call has to replace what the last one left and not
    // append to it.
    std::vector<std::string_view> fields;
    for (const Case& c : cases) {
        SplitPasteLine(c.line, fields);
        EXPECT_EQ(fields, c.fields) << c.line;
    }
    // Bytes that are not valid in the code page are kept as they are.
    const std::string odd = "\xff\xfe\t\x81";
    SplitPasteLine(odd, fields);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], "\xff\xfe");
    EXPECT_EQ(fields[1], "\x81");
}

TEST(ClipboardText, LinesEndAtLineFeedsAndEmptyLinesReadAsABlank)
{
    struct Case {
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    // A line feed at the end yields one more, empty line: "a\nb\n" reads as three lines although
    // it counts as two rows. An empty line closed by a line feed reads as a blank, which tells the
    // two apart.
    const Case cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\n\nb", {"a", " ", "b"}},
        {"", {""}},
        {"\n", {" ", ""}},
        {"a\r\nb", {"a\r", "b"}},
    };
    for (const Case& c : cases) {
        PasteLineReader reader(c.text);
        std::vector<std::string_view> lines;
        std::string_view line;
        while (reader.Next(line)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(ClipboardText, CopyFields)
{
    // The bars make empty output visible. A selected empty cell gives a blank and its number 7 is
    // ignored; an empty user-image cell gives its number 42; a cell that is not selected adds
    // nothing, whatever its text.
    std::string out;
    ardeno::detail::AppendCopyField(out, true, "abc", false, 0);
    out += '|';
    ardeno::detail::AppendCopyField(out, true, "", false, 7);
    out += '|';
    ardeno::detail::AppendCopyField(out, true, "", true, 42);
    out += '|';
    ardeno::detail::AppendCopyField(out, true, "x", true, 42); // a user-image cell with text gives its text
    out += '|';
    ardeno::detail::AppendCopyField(out, false, "hidden", false, 0);
    EXPECT_EQ(out, "abc| |42|x|");
}

} // namespace
