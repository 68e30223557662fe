// Digits and punctuation stay apart in every face the library draws with: at the default size
// the period sits on the baseline of the digits and the comma reaches below it, in the regular
// weight of cells and the bold weight of header cells, so "12.50" never reads "12,50".
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/syscolors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// The lowest row with ink of one text drawn at the same place in a fresh picture, -1 for none.
int LowestInkRow(const LOGFONT& lf, const char* text)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(6, 6, text, static_cast<int>(std::strlen(text)));
    int lowest = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (GetRValue(dc.GetPixel(x, y)) < 200) lowest = y; // visible ink, not the faintest edge
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBitmap);
    return lowest;
}

TEST(FontHinting, PeriodSitsOnTheBaselineAndCommaGoesBelowItInEveryFace)
{
    // One face name of the original platform for every installed substitute.
    const char* faces[] = {"굴림", "굴림체", "바탕", "Times New Roman", "Arial", "Courier New", "Verdana"};
    for (const char* face : faces) {
        for (const LONG weight : {FW_NORMAL, LONG{600}}) {
            LOGFONT lf = ardeno::GetMessageFont();
            lf.lfWeight = weight;
            const std::string name = ardeno::CodePage::FromUtf8(face);
            std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
            std::memcpy(lf.lfFaceName, name.data(), name.size());
            const int baseline = LowestInkRow(lf, "0");
            const int period = LowestInkRow(lf, ".");
            const int comma = LowestInkRow(lf, ",");
            SCOPED_TRACE(std::string(face) + " weight " + std::to_string(weight));
            ASSERT_GT(baseline, 0);
            EXPECT_LE(period, baseline);
            EXPECT_GT(comma, baseline);
        }
    }
}

} // namespace
