// Drawing contexts over QPainter: the platform's pixel rules, objects and saved states, the
// mapping, text measuring with the substituted faces, bitmaps and PNG output.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/imagelist.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include <QDir>
#include <QImage>

#include "core/write_failure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Gives each test a memory context with a white picture of 40 by 30 pixels, so any other colour
// found in it was drawn by the test.
class MemoryDC : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 40, 30));
        // The bitmap selected before is kept because TearDown has to put it back.
        old = dc.SelectObject(&bitmap);
        ASSERT_NE(old, nullptr);
        dc.FillSolidRect(0, 0, 40, 30, kWhite);
    }
    // Members are destroyed in reverse order, the bitmap before the context. Selecting the old
    // bitmap first means the context no longer holds this one when it goes.
    void TearDown() override { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(MemoryDC, ShapesLeaveOutTheirRightAndBottomEdges)
{
    CBrush red(RGB(255, 0, 0));
    const RECT fill{1, 1, 4, 4};
    dc.FillRect(&fill, &red);
    CPen pen(PS_SOLID, 1, kBlack);
    CBrush grey(RGB(128, 128, 128));
    dc.SelectObject(&pen);
    dc.SelectObject(&grey);
    // The outline takes columns 10 and 15 and rows 2 and 5, which leaves columns 11 to 14 and rows
    // 3 and 4 for the brush.
    dc.Rectangle(10, 2, 16, 6);
    dc.MoveTo(0, 20);
    dc.LineTo(5, 20);
    struct Probe {
        int x, y;
        COLORREF colour;
    } probes[] = {
        {3, 3, RGB(255, 0, 0)}, {4, 3, kWhite}, {3, 4, kWhite},          // FillRect
        {10, 2, kBlack}, {15, 5, kBlack}, {16, 5, kWhite}, {15, 6, kWhite}, // outline inside the rectangle
        {11, 3, RGB(128, 128, 128)}, {14, 4, RGB(128, 128, 128)},          // brush inside the outline
        {0, 20, kBlack}, {4, 20, kBlack}, {5, 20, kWhite},                 // LineTo leaves its end point
    };
    for (const Probe& p : probes) EXPECT_EQ(dc.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // The position moves to the end point even though that pixel is not painted, so a following
    // line would start there.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 20));
    EXPECT_EQ(dc.GetPixel(40, 0), CLR_INVALID);
}

TEST_F(MemoryDC, EdgesUseTheSystemColours)
{
    RECT r{0, 0, 10, 10};
    // A raised edge is two rings, each light at the top left and dark at the bottom right.
    // BF_ADJUST then shrinks the rectangle to what lies inside them, from 0..10 to 2..8.
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    EXPECT_EQ(dc.GetPixel(0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(dc.GetPixel(1, 1), GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(dc.GetPixel(9, 9), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(dc.GetPixel(8, 8), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(CRect(r), CRect(2, 2, 8, 8));
    const RECT inv{20, 0, 22, 2};
    dc.InvertRect(&inv);
    EXPECT_EQ(dc.GetPixel(21, 1), kBlack);
}

TEST_F(MemoryDC, SavedStatesObjectsAndTheMapping)
{
    CPen pen(PS_DOT, 0, RGB(1, 2, 3));
    // Selecting returns the object that was selected before, by address, so the caller can put it
    // back. The checks below rely on getting these same pointers again.
    CPen* stock = dc.SelectObject(&pen);
    ASSERT_NE(stock, nullptr);
    dc.SetTextColor(RGB(9, 9, 9));
    const int saved = dc.SaveDC();
    EXPECT_EQ(dc.SelectObject(stock), &pen);
    dc.SetTextColor(RGB(7, 7, 7));
    // With the origin at 10,10 the logical point 10,12 is the device pixel 0,2. Restoring the
    // state brings the old origin back, and the same pixel is then read as 0,2.
    dc.SetWindowOrg(10, 10);
    dc.SetPixel(10, 12, RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(10, 12), RGB(0, 255, 0));
    ASSERT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    EXPECT_EQ(dc.GetPixel(0, 2), RGB(0, 255, 0)); // drawn through the window origin
    // Restoring used up the one saved state, so there is none left to go back to.
    EXPECT_FALSE(dc.RestoreDC(-1));
    // The pen is a local and goes before the fixture's context does, so it must not stay selected.
    dc.SelectObject(stock);

    // The mode comes first because the extents count only in the scalable modes. 100 logical units
    // then span 20 pixels across and 10 down, so 50,50 becomes 50*20/100 = 10 and 50*10/100 = 5.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(20, 10);
    POINT p{50, 50};
    dc.LPtoDP(&p);
    EXPECT_EQ(CPoint(p), CPoint(10, 5));
    dc.IntersectClipRect(0, 0, 100, 100);
    RECT box;
    // The clip box is reported in logical units, so it reads 100 by 100 although it covers 20 by
    // 10 pixels.
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(0, 0, 100, 100));
}

TEST_F(MemoryDC, TextIsMeasuredAndPlacedByItsFlags)
{
    LOGFONT lf{};
    // A negative height asks for the height of the characters, without the internal leading.
    lf.lfHeight = -14;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* before = dc.SelectObject(&font);
    EXPECT_NE(before, nullptr);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmOverhang, 0);
    EXPECT_GE(tm.tmExternalLeading, 0);
    const CSize extent = dc.GetTextExtent("Wg", 2);
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(extent.cy, tm.tmHeight);

    // DT_CALCRECT draws nothing and writes the size needed into the rectangle, so the zero height
    // going in does not matter.
    RECT calc{0, 0, 1000, 0};
    EXPECT_EQ(dc.DrawText("Wg", -1, &calc, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
    EXPECT_EQ(calc.right, extent.cx);
    EXPECT_EQ(calc.bottom, tm.tmHeight);
    // Wide enough for one "Wg" and two pixels more, so each of the three words needs a line of its
    // own.
    RECT wrap{0, 0, extent.cx + 2, 0};
    dc.DrawText("Wg Wg Wg", -1, &wrap, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(wrap.bottom, 3 * tm.tmHeight);

    // Right-aligned and vertically centred: the ink is at the right, the left stays white.
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    RECT cell{0, 0, 40, 30};
    dc.DrawText("I", 1, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    bool inkRight = false;
    bool inkLeft = false;
    // Any pixel that is not pure white counts as ink, smoothed edges included. The letter must
    // stay within the rightmost ten columns.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (dc.GetPixel(x, y) != kWhite) (x >= 30 ? inkRight : inkLeft) = true;
    EXPECT_TRUE(inkRight);
    EXPECT_FALSE(inkLeft);
    dc.SelectObject(before);
}

TEST(Fonts, FacesOfTheOriginalPlatformAreSubstituted)
{
    struct Case {
        const char* face;
        const char* installed;
    } cases[] = {
        {"굴림", "NanumGothic"},     {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"}, {"MS Sans Serif", "DejaVu Sans"},        {"DejaVu Serif", "DejaVu Serif"},
    };
    // A face that is itself installed, as in the last case, maps to its own name.
    for (const Case& c : cases) EXPECT_STREQ(ardeno::SubstituteFontFace(c.face), c.installed) << c.face;

    // A font description in the code page reaches the substitute.
    LOGFONT lf = ardeno::GetMessageFont();
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    char face[LF_FACESIZE];
    // The context names the face really used, while GetLogFont further down must return the
    // description as it was asked for, byte for byte.
    dc.GetTextFace(LF_FACESIZE, face);
    EXPECT_STREQ(face, "NanumGothic");
    EXPECT_GT(dc.GetTextExtent(ardeno::CodePage::FromUtf8("한글").c_str(), -1).cx, 0);
    LOGFONT back;
    ASSERT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);
}

TEST(Bitmaps, CopiesBetweenContextsAndPngOutput)
{
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap a;
    a.CreateCompatibleBitmap(&source, 8, 8);
    source.SelectObject(&a);
    EXPECT_EQ(source.GetPixel(3, 3), kBlack); // a new bitmap is black
    source.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 255));

    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap b;
    b.CreateCompatibleBitmap(&target, 8, 8);
    target.SelectObject(&b);
    target.FillSolidRect(0, 0, 8, 8, kWhite);
    // The blue square fills 0..3 of the source and lands on 4..7 of the target, so 3,3 stays
    // white.
    target.BitBlt(4, 4, 4, 4, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(target.GetPixel(4, 4), RGB(0, 0, 255));
    EXPECT_EQ(target.GetPixel(3, 3), kWhite);
    // Shrinks the 4 by 4 blue square into 2 by 2 pixels at the corner.
    target.StretchBlt(0, 0, 2, 2, &source, 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(target.GetPixel(1, 1), RGB(0, 0, 255));

    // The environment variable chooses the folder for the picture; without it the system's
    // temporary folder is used.
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::string folder = dir ? dir : QDir::tempPath().toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    const std::string path = folder + "/dc_test_copy.png";
    ASSERT_TRUE(ardeno::SaveBitmapPng(b, path.c_str()));
    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
    CBitmap empty;
    EXPECT_FALSE(ardeno::SaveBitmapPng(empty, path.c_str()));

    // A write that cannot complete says so and leaves the previous picture whole.
    EXPECT_FALSE(ardeno::SaveBitmapPng(b, "/dev/full"));
    {
        WriteFailureAbove limit(16);
        EXPECT_FALSE(ardeno::SaveBitmapPng(b, path.c_str()));
    }
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

} // namespace

namespace {

TEST(ImageLists, ImagesAreCutFromAStripAndDrawnWithTheirMask)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap strip;
    strip.CreateCompatibleBitmap(&dc, 24, 11);
    CBitmap* old = dc.SelectObject(&strip);
    dc.FillSolidRect(0, 0, 12, 11, RGB(255, 0, 0));
    dc.FillSolidRect(12, 0, 12, 11, RGB(0, 0x80, 0x80)); // the mask colour
    // Within the second image this square starts at 2,2, since that image begins at column 12 of
    // the strip.
    dc.FillSolidRect(14, 2, 2, 2, RGB(0, 0, 255));
    // The strip is taken out of the context before the image list reads it.
    dc.SelectObject(old);

    CImageList list;
    ASSERT_TRUE(list.Create(12, 11, ILC_MASK | ILC_COLOR24, 0, 1));
    // Add cuts the 24 pixel strip into two images of the list's width and returns the index of the
    // first, so one call brings the count to 2.
    EXPECT_EQ(list.Add(&strip, RGB(0, 0x80, 0x80)), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(info.rcImage), CRect(12, 0, 24, 11));
    EXPECT_FALSE(list.GetImageInfo(2, &info));

    CBitmap target;
    target.CreateCompatibleBitmap(&dc, 20, 20);
    dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 20, 20, kWhite);
    // Drawn at 5,5, the image's blue square appears from 7,7, and its corner, which has the mask
    // colour, leaves the white below untouched.
    ASSERT_TRUE(list.Draw(&dc, 1, CPoint(5, 5), ILD_NORMAL));
    EXPECT_EQ(dc.GetPixel(5, 5), kWhite);            // masked pixels leave the picture
    EXPECT_EQ(dc.GetPixel(7, 7), RGB(0, 0, 255));    // the image's own pixels
    EXPECT_FALSE(list.Draw(&dc, 5, CPoint(0, 0), ILD_NORMAL));
    dc.SelectObject(old);
}

} // namespace

namespace {

TEST(Devices, AContextDrawsOnAnAttachedDevice)
{
    QImage page(50, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        CDC dc;
        ardeno::detail::AttachDevice(dc, &page, true);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 50);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), page.logicalDpiX());
        dc.FillSolidRect(10, 10, 5, 5, RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(12, 12), CLR_INVALID); // a device is written, not read
    }
    // The fill covers 10 to 14 both ways, so 12,12 is red and 15,15 is the first pixel past its
    // corner.
    EXPECT_EQ(page.pixelColor(12, 12), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(15, 15), QColor(255, 255, 255));
}

} // namespace
