// The code page service: conversions in both directions, replacement of invalid input, and the
// byte rules (lead bytes, character lengths) for code page 949 and UTF-8.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/codepage.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using ardeno::CodePage;

// Every test leaves the process in the default code page.
class CodePageTest : public ::testing::Test {
protected:
    void TearDown() override { ardeno::SetAnsiCodePage(ardeno::kCodePageKorean); }
};

const std::string kHangulCp949 = "\xC7\xD1\xB1\xDB"; // 한글
const std::string kHangulUtf8 = "한글";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST_F(CodePageTest, KoreanTextRoundTripsThroughUtf8AndUtf16)
{
    struct Case {
        std::string cp949;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", "", u""},
        {"abc, 123", "abc, 123", u"abc, 123"},
        {kHangulCp949, kHangulUtf8, u"한글"},
        {"A" + kHangulCp949 + "!\n", "A한글!\n", u"A한글!\n"},
        {"\xA2\xE6", "€", u"€"},
        {std::string("a\0b", 3), std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(CodePage::ToUtf8(c.cp949), c.utf8);
        EXPECT_EQ(CodePage::FromUtf8(c.utf8), c.cp949);
        EXPECT_EQ(CodePage::ToUtf16(c.cp949), c.utf16);
        EXPECT_EQ(CodePage::FromUtf16(c.utf16), c.cp949);
    }
}

TEST_F(CodePageTest, InvalidCp949BytesBecomeReplacementCharactersOneByOne)
{
    struct Case {
        std::string input;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x80", kReplacement},
        {"\xFF", kReplacement},
        {"ab\xC7", "ab" + kReplacement},                // lead byte cut off at the end
        {"\xC7,x", kReplacement + ",x"},                // the ASCII after a broken lead survives
        {"\xC7\x41", kReplacement + "A"},               // a trail byte this row does not have
        {"\x80" + kHangulCp949, kReplacement + kHangulUtf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        EXPECT_EQ(CodePage::ToUtf8(c.input), c.utf8);
    }
    EXPECT_EQ(CodePage::ToUtf16("\xC7,"), std::u16string(u"\xFFFD,"));
}

TEST_F(CodePageTest, UnicodeOutsideTheCodePageOrInvalidBecomesQuestionMarks)
{
    struct Case {
        std::string utf8;
        std::string cp949;
    };
    const Case cases[] = {
        {"a😀b", "a?b"},                       // one mark per character, not per byte
        {"\xE2\x82x", "??x"},                   // truncated sequence: one mark per byte
        {"\xC0\xAF", "??"},                     // overlong slash
        {"\xED\xA0\x80", "???"},                // encoded surrogate
        {"\xFF" + kHangulUtf8, "?" + kHangulCp949},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.utf8));
        EXPECT_EQ(CodePage::FromUtf8(c.utf8), c.cp949);
    }
    EXPECT_EQ(CodePage::FromUtf16(std::u16string(u"x\xD800y")), "x?y");
    EXPECT_EQ(CodePage::FromUtf16(std::u16string(1, u'\xDC00')), "?");
}

TEST_F(CodePageTest, Utf8ModeKeepsBytesButValidatesUtf16)
{
    ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8);
    ASSERT_EQ(ardeno::GetAnsiCodePage(), 65001u);
    const std::string broken = "a\xFF\xED\x95";
    EXPECT_EQ(CodePage::ToUtf8(broken), broken);
    EXPECT_EQ(CodePage::FromUtf8(broken), broken);
    EXPECT_EQ(CodePage::ToUtf16(broken), std::u16string(u"a\xFFFD\xFFFD\xFFFD"));
    EXPECT_EQ(CodePage::ToUtf16("😀한"), std::u16string(u"😀한"));
    EXPECT_EQ(CodePage::FromUtf16(u"😀한"), "😀한");
    EXPECT_EQ(CodePage::FromUtf16(std::u16string(u"x\xD800")), "x" + kReplacement);
}

TEST_F(CodePageTest, CharacterLengthsFollowTheActiveCodePage)
{
    struct Case {
        UINT codePage;
        std::string bytes;
        size_t remaining;
        bool lead;
        size_t length;
    };
    const Case cases[] = {
        {949, "a", 1, false, 1},
        {949, kHangulCp949, 4, true, 2},
        {949, "\xC7", 1, true, 1},       // never beyond what remains
        {949, "\xC7,", 2, true, 2},      // a lead byte takes the next byte, whatever it is
        {949, "\x80", 1, false, 1},
        {949, "\xFF", 1, false, 1},
        {949, "", 0, false, 0},
        {65001, "\xED\x95\x9C", 3, true, 3},
        {65001, "😀", 4, true, 4},
        {65001, "\xED\x95", 2, true, 2},
        {65001, "\xEDx", 2, true, 1},    // continuation bytes only
        {65001, "\x80", 1, false, 1},
        {65001, "\xC0", 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes) + " in " + std::to_string(c.codePage));
        ardeno::SetAnsiCodePage(c.codePage);
        if (!c.bytes.empty()) {
            EXPECT_EQ(CodePage::IsLeadByte(static_cast<unsigned char>(c.bytes[0])), c.lead);
        }
        EXPECT_EQ(CodePage::CharLength(c.bytes.data(), c.remaining), c.length);
    }
}

TEST_F(CodePageTest, OtherCodePagesComeFromIconvAndUnknownOnesAreIgnored)
{
    EXPECT_FALSE(ardeno::SetAnsiCodePage(12345));
    EXPECT_EQ(ardeno::GetAnsiCodePage(), 949u);
    EXPECT_FALSE(ardeno::IsCodePageAvailable(12345));

    ardeno::SetAnsiCodePage(1252);
    ASSERT_EQ(ardeno::GetAnsiCodePage(), 1252u);
    EXPECT_EQ(CodePage::ToUtf8("\xE9"), "é");
    EXPECT_EQ(CodePage::FromUtf8("é한"), "\xE9?");
    EXPECT_FALSE(CodePage::IsLeadByte(0xE9));

    ardeno::SetAnsiCodePage(932);
    ASSERT_EQ(ardeno::GetAnsiCodePage(), 932u);
    EXPECT_TRUE(CodePage::IsLeadByte(0x82));
    EXPECT_FALSE(CodePage::IsLeadByte(0xA1)); // half-width katakana: one byte
    EXPECT_EQ(CodePage::ToUtf8("\x82\xA0"), "あ");
}

// A grid's texts are bytes of the code page they were made in: while a grid exists the code page
// stays, and the grid still reads its text as it was written.
TEST_F(CodePageTest, SwitchIsRefusedWhileAGridExists)
{
    const std::string hangul = CodePage::FromUtf8("한글");
    {
        CGridCtrl grid(2, 2);
        grid.SetItemText(1, 1, hangul.c_str());
        EXPECT_FALSE(ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8));
        EXPECT_EQ(ardeno::GetAnsiCodePage(), ardeno::kCodePageKorean);
        EXPECT_TRUE(ardeno::SetAnsiCodePage(ardeno::kCodePageKorean)); // the active one: nothing changes
        {
            const CGridCtrl* copyHolder = new CGridCtrl(1, 1);
            delete copyHolder;
        }
        EXPECT_FALSE(ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8)); // one grid is still there
        EXPECT_EQ(CodePage::ToUtf8(grid.GetItemText(1, 1).GetString()), "한글");
    }
    EXPECT_TRUE(ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8));
    EXPECT_EQ(ardeno::GetAnsiCodePage(), ardeno::kCodePageUtf8);
}

} // namespace
