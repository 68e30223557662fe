// QString in and out through the bridge, in both code pages: what the code page holds comes back
// unchanged, what it cannot hold becomes '?' and says so.
#include <ardeno/platform/codepage.h>
#include <ardeno/qt.h>

#include <gtest/gtest.h>

namespace {

class BridgeText : public ::testing::TestWithParam<UINT> {
protected:
    void SetUp() override { ASSERT_TRUE(ardeno::SetAnsiCodePage(GetParam())); }
    void TearDown() override { ardeno::SetAnsiCodePage(ardeno::kCodePageKorean); }
};

TEST_P(BridgeText, UnicodeRoundTripsAndTheUnmappableIsReported)
{
    const bool utf8 = GetParam() == ardeno::kCodePageUtf8;
    struct Case {
        QString text;
        bool completeIn949;
        const char* bytesIn949; // null: not checked
    };
    const Case cases[] = {
        {QString(), true, ""},
        {QStringLiteral("Qty 12.50"), true, "Qty 12.50"},
        {QStringLiteral("철근 D13 ×2"), true, nullptr},
        {QStringLiteral("한글, 漢字 and ASCII"), true, nullptr},
        {QStringLiteral("café"), false, "caf?"},
        {QStringLiteral("€ 5 😀"), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool complete = false;
        const CString bytes = ardeno::FromQString(c.text, &complete);
        const bool expectComplete = utf8 || c.completeIn949;
        EXPECT_EQ(complete, expectComplete);
        if (expectComplete) {
            EXPECT_EQ(ardeno::ToQString(bytes), c.text);
            EXPECT_EQ(ardeno::ToQString(bytes.GetString(), bytes.GetLength()), c.text);
        } else {
            EXPECT_GE(bytes.Find('?'), 0);
        }
        if (utf8) {
            EXPECT_EQ(std::string(bytes.GetString()), c.text.toStdString());
        } else if (c.bytesIn949) {
            EXPECT_STREQ(bytes.GetString(), c.bytesIn949);
        }
    }
    // Bytes that are no character of the code page become U+FFFD, and the rest survives.
    const QString broken = ardeno::ToQString("A\xFF" "B");
    EXPECT_EQ(broken, QStringLiteral("A") + QChar(0xFFFD) + QStringLiteral("B"));
    EXPECT_TRUE(ardeno::ToQString(nullptr).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CodePages, BridgeText, ::testing::Values(ardeno::kCodePageKorean, ardeno::kCodePageUtf8));

} // namespace
