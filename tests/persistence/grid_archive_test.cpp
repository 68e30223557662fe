/*
 * Checks the binary archive form of a grid by writing it to bytes and reading those bytes into
 * another grid. Store and LoadInto wrap Serialize around an in-memory file, so a test can inspect,
 * patch or cut the bytes between the two calls. Several tests depend on fixed offsets: two 4-byte
 * counts, then 12 bytes of cell data, which puts the text of the first cell at offset 20. The
 * damaged inputs must end in CArchiveException and leave the grid usable. The last test repeats
 * the wide-text patching under the Utf8Mode fixture.
 */
#include <ardeno/gridctrl.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/file.h>

#include <gtest/gtest.h>

#include "utf8_mode.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns a copy because the bytes belong to the local file and go away with it.
std::vector<BYTE> Store(CGridCtrl& grid)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        grid.Serialize(ar);
        // Closing flushes what the archive still buffers. Without it the file's length and data
        // could miss the tail of the grid.
        ar.Close();
    }
    return std::vector<BYTE>(file.GetData(), file.GetData() + static_cast<size_t>(file.GetLength()));
}

// The bytes come by value because the file works directly on the vector's memory and takes a
// non-const pointer. The parameter outlives both file and archive, and an exception from Serialize
// passes on to the caller.
void LoadInto(CGridCtrl& grid, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

TEST(GridArchive, RoundTripKeepsCellsButNotTheOtherGridsLayout)
{
    CGridCtrl grid(3, 2, 1, 1);
    grid.SetItemText(0, 0, "title");
    // Two double-byte Korean characters, so the text crosses the archive as four bytes.
    grid.SetItemText(2, 1, "\xC7\xD1\xB1\xDB");
    grid.SetItemFormat(1, 1, 0x25);
    grid.SetItemBkColour(1, 0, RGB(1, 2, 3));
    grid.SetItemFgColour(2, 1, RGB(9, 8, 7));
    grid.SetCellType(2, 0, CT_CHECKBOX);
    LOGFONT font = *grid.GetItemFont(1, 1);
    font.lfWeight = 700;
    std::strcpy(font.lfFaceName, "Verdana");
    grid.SetItemFont(1, 1, &font);
    const std::vector<BYTE> bytes = Store(grid);
    // Rows come before columns, each as four bytes with the low byte first: 3 and 2.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8), (std::vector<BYTE>{3, 0, 0, 0, 2, 0, 0, 0}));

    // Starts larger and with different fixed counts, so the checks below can tell what loading
    // replaces (size and cells) from what it leaves alone (fixed rows, fixed columns, row height).
    CGridCtrl other(5, 5, 2, 0);
    other.SetRowHeight(0, 41);
    LoadInto(other, bytes);
    EXPECT_EQ(other.GetRowCount(), 3);
    EXPECT_EQ(other.GetColumnCount(), 2);
    EXPECT_EQ(other.GetFixedRowCount(), 2);
    EXPECT_EQ(other.GetFixedColumnCount(), 0);
    EXPECT_EQ(other.GetRowHeight(0), 41);
    EXPECT_EQ(other.GetItemText(0, 0), "title");
    EXPECT_EQ(other.GetItemText(2, 1), "\xC7\xD1\xB1\xDB");
    EXPECT_EQ(other.GetItemFormat(1, 1), 0x25u);
    EXPECT_EQ(other.GetItemBkColour(1, 0), RGB(1, 2, 3));
    EXPECT_EQ(other.GetItemFgColour(2, 1), RGB(9, 8, 7));
    EXPECT_EQ(other.GetCellType(2, 0), static_cast<UINT>(CT_CHECKBOX));
    EXPECT_EQ(other.GetItemFont(1, 1)->lfWeight, 700);
    EXPECT_STREQ(other.GetItemFont(1, 1)->lfFaceName, "Verdana");
    // The two grids still differ in fixed counts and in the height of row 0, so equal bytes show
    // that neither is part of the archive.
    EXPECT_EQ(Store(other), bytes);
}

TEST(GridArchive, ReadsTextsStoredInTheWideForm)
{
    CGridCtrl grid(1, 1);
    grid.SetItemText(0, 0, "a");
    std::vector<BYTE> bytes = Store(grid);
    // Counts (8 bytes), state, format and line type (12 bytes), then the text "a": 01 'a'.
    ASSERT_EQ(bytes[20], 1);
    ASSERT_EQ(bytes[21], 'a');
    // The same text as two UTF-16 characters, U+D55C U+0041, in the wide form.
    const std::vector<BYTE> wide{0xFF, 0xFE, 0xFF, 2, 0x5C, 0xD5, 0x41, 0x00};
    // Only the count and the letter are replaced. The bytes before and after them stay, so the
    // rest of the cell must still be read correctly after the longer text.
    bytes.erase(bytes.begin() + 20, bytes.begin() + 22);
    bytes.insert(bytes.begin() + 20, wide.begin(), wide.end());

    CGridCtrl other;
    LoadInto(other, bytes);
    // The literal is split because A is a hex digit and would otherwise be taken into the \xD1
    // escape.
    EXPECT_EQ(other.GetItemText(0, 0), "\xC7\xD1" "A");
}

TEST(GridArchive, AShortArchiveThrowsAndKeepsTheCellsRead)
{
    CGridCtrl grid(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid.SetItemText(r, c, CString(std::string(1, static_cast<char>('a' + r * 3 + c))));
    std::vector<BYTE> bytes = Store(grid);
    bytes.resize(bytes.size() / 2);

    CGridCtrl other;
    // The exception leaves LoadInto, but the grid lives out here and can still be examined.
    EXPECT_THROW(LoadInto(other, bytes), CArchiveException);
    EXPECT_EQ(other.GetColumnCount(), 3);
    // The cut falls inside the cell data. The row of the last checked cell must exist, while the
    // exact number of rows is left open.
    EXPECT_GE(other.GetRowCount(), 2);
    EXPECT_EQ(other.GetItemText(0, 0), "a");
    EXPECT_EQ(other.GetItemText(1, 1), "e");
}

TEST(GridArchive, CountsTheBytesCannotBackEndWithTheArchiveError)
{
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    // 0x7FFFFFFF is the largest positive 32-bit count and FF FF FF FF reads as -1. The second case
    // has no columns, so no cell data would ever run out to stop a loop over its rows. The last
    // case ends inside the first count.
    const Case cases[] = {
        {"huge counts", {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0}},
        {"huge rows without columns", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"negative rows", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}},
        {"no counts", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridCtrl grid;
        EXPECT_THROW(LoadInto(grid, c.bytes), CArchiveException);
        // Bounds what a false count may leave behind. The product is formed in 64 bits because two
        // large int counts would overflow.
        EXPECT_LE(static_cast<long long>(grid.GetRowCount()) * grid.GetColumnCount(), 64 * 64);
    }

    CGridCtrl empty(3, 3);
    // Zero rows need no cell bytes, so this archive is complete: it loads without an exception and
    // keeps its 7 columns.
    LoadInto(empty, {0, 0, 0, 0, 7, 0, 0, 0});
    EXPECT_EQ(empty.GetRowCount(), 0);
    EXPECT_EQ(empty.GetColumnCount(), 7);
}

using GridArchiveInUtf8 = Utf8Mode;

TEST_F(GridArchiveInUtf8, WideStringsLoadAsUtf8Text)
{
    struct Case {
        const char* name;
        std::u16string wide;
        std::string text;
    };
    std::u16string longWide;
    std::string longText;
    // Each character is one UTF-16 unit but three UTF-8 bytes, so 300 units become 900 bytes and
    // both directions need the 16-bit count.
    for (int i = 0; i < 300; ++i) {
        longWide += u'\uAC00';
        longText += "가";
    }
    const Case cases[] = {
        {"Korean and ASCII", u"\uD55CA", "한A"},
        {"a surrogate pair", u"x\U0001F600", "x😀"},
        {"an unpaired surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "a\xEF\xBF\xBD" "b"},
        {"empty", u"", ""},
        {"300 characters behind the 16-bit count", longWide, longText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridCtrl grid(1, 1);
        grid.SetItemText(0, 0, "a");
        std::vector<BYTE> bytes = Store(grid);
        ASSERT_EQ(bytes[20], 1);
        std::vector<BYTE> wide{0xFF, 0xFE, 0xFF};
        // 0xFF in the count byte announces a 16-bit count, so 254 is the largest count that fits
        // in one byte. For 300 units the bytes are FF 2C 01.
        if (c.wide.size() < 0xFF) {
            wide.push_back(static_cast<BYTE>(c.wide.size()));
        } else {
            wide.push_back(0xFF);
            wide.push_back(static_cast<BYTE>(c.wide.size() & 0xFF));
            wide.push_back(static_cast<BYTE>(c.wide.size() >> 8));
        }
        for (const char16_t unit : c.wide) {
            wide.push_back(static_cast<BYTE>(unit & 0xFF));
            wide.push_back(static_cast<BYTE>(unit >> 8));
        }
        bytes.erase(bytes.begin() + 20, bytes.begin() + 22);
        bytes.insert(bytes.begin() + 20, wide.begin(), wide.end());

        CGridCtrl other;
        LoadInto(other, bytes);
        EXPECT_EQ(other.GetItemText(0, 0).Str(), c.text);
        // Stored again, the text takes the single-byte form counting its UTF-8 bytes.
        const std::vector<BYTE> again = Store(other);
        const size_t length = c.text.size();
        if (length < 0xFF) {
            // Stops the test before the range below could run past the end of the vector.
            ASSERT_GT(again.size(), 21u + length);
            EXPECT_EQ(again[20], length);
            EXPECT_EQ(std::string(again.begin() + 21, again.begin() + 21 + static_cast<long>(length)), c.text);
        } else {
            // For 900 bytes, 0x384, these are FF 84 03.
            EXPECT_EQ(std::vector<BYTE>(again.begin() + 20, again.begin() + 23),
                      (std::vector<BYTE>{0xFF, static_cast<BYTE>(length & 0xFF), static_cast<BYTE>(length >> 8)}));
        }
    }
}

} // namespace
