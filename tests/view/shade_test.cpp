// Shaded button faces, the palettised bitmap behind them, the off-screen context and the
// library's pictures.
#include "paint_fixture.h"

#include "platform/qt/gdi_data.h"
#include "view/shade_patterns.h"

#include <climits>

using namespace painttest;
using ardeno::detail::FillShadePattern;
using ardeno::detail::ShadeNoise;

namespace {

// Tests the shading from the single noise value up to finished pictures: patterns are filled into
// an 8-bit CxDib, whose layout and palette are tested too, and buttons are then painted through a
// grid window. FillShadePattern takes its draws from a callable, so a test can pass a constant and
// get exact pixels. The button and memory context tests call Make first, and the last test loads
// bundled pictures by id without a grid.
TEST(Shade, NoiseOfGranularityZeroIsZeroExceptAtTheLargestDraw)
{
    for (int draw : {0, 1, 16383, 32766}) EXPECT_EQ(ShadeNoise(draw, 0), 0) << draw;
    // Only the very top draw reaches the next whole number; 32766 still gives 0 above.
    EXPECT_EQ(ShadeNoise(32767, 0), 1);
    // With g = 8 the noise spans -8 .. +8.
    EXPECT_EQ(ShadeNoise(0, 8), -8);
    EXPECT_EQ(ShadeNoise(32767, 8), 8);
}

TEST(Shade, SoftBumpStaysWithinGranularityBeforeNoise)
{
    for (int g : {0, 8, 40}) {
        SCOPED_TRACE(g);
        CxDib face;
        ASSERT_NE(face.Create(37, 19, 8), nullptr);
        // A draw in the middle of the range adds no noise for these granularities.
        const int quiet = 32767 / std::max(2 * g, 1) * g;
        // For g = 8 the draw is 32767 / 16 * 8 = 16376, for 40 it is 16360 and for 0 it is 0. The
        // bounds below hold only while such a draw adds nothing.
        ASSERT_EQ(ShadeNoise(quiet, g), 0);
        FillShadePattern(face, 6, g, [quiet] { return quiet; });
        for (long y = 0; y < 19; ++y)
            for (long x = 0; x < 37; ++x) {
                const int v = face.GetPixelIndex(x, y);
                // The margin of g at both ends leaves room for noise of up to g: with 40 the bump
                // stays in 40 .. 215, so noise cannot leave 0 .. 255.
                ASSERT_GE(v, g);
                ASSERT_LE(v, 255 - g);
            }
    }
}

TEST(Shade, PatternsFillEveryPixelForEveryIdAndSize)
{
    for (UINT id = 0; id <= 9; ++id)
        for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 1}, std::pair{1, 7}, std::pair{60, 20}}) {
            CxDib face;
            face.Create(static_cast<DWORD>(w), static_cast<DWORD>(h), 8);
            face.Fill(7);
            FillShadePattern(face, id, 8, ardeno::detail::ShadeRand); // no division by zero, no stray writes
        }
    // Horizontal shade without noise: rows grow lighter from the bottom row up.
    CxDib face;
    face.Create(4, 10, 8);
    FillShadePattern(face, 2, 0, [] { return 0; });
    EXPECT_EQ(face.GetPixelIndex(0, 9), 0);             // bottom row, r = 0
    // 2295 / 10 is cut to 229, so the lightest row stays short of 255.
    EXPECT_EQ(face.GetPixelIndex(0, 0), 9 * 255 / 10); // top row, r = 9
}

TEST(Shade, DibLayoutPaletteAndBlend)
{
    CxDib dib;
    struct Case {
        DWORD width;
        WORD bits;
        WORD roundedBits;
        DWORD line;
        WORD palette;
    };
    // A line is padded to a multiple of 4 bytes: 33 pixels of 1 bit need 8, and 3 pixels of 24
    // bits are 72 bits, so 12. Odd bit counts round up, 3 to 4 and 16 to 24, and 24 has no
    // palette.
    const Case cases[] = {{3, 1, 1, 4, 2}, {33, 1, 1, 8, 2}, {3, 3, 4, 4, 16}, {5, 8, 8, 8, 256}, {3, 16, 24, 12, 0}};
    for (const Case& c : cases) {
        dib.Create(c.width, 2, c.bits);
        EXPECT_EQ(dib.GetBitCount(), c.roundedBits);
        EXPECT_EQ(dib.GetLineWidth(), c.line);
        EXPECT_EQ(dib.GetPaletteSize(), c.palette);
        EXPECT_EQ(dib.GetHeader().biSize, 40u);
        EXPECT_EQ(dib.GetHeader().biSizeImage, c.line * 2);
    }
    dib.Create(4, 3, 8);
    dib.SetPixelIndex(1, 0, 9); // top row: the last row of the block
    // Columns -1 and 4 are outside the width of 4; unless they are dropped, the writes would land
    // at offsets 7 and 12 of a 12-byte block.
    dib.SetPixelIndex(-1, 0, 9);
    dib.SetPixelIndex(4, 0, 9);
    EXPECT_EQ(dib.GetBits()[2 * dib.GetLineWidth() + 1], 9);
    EXPECT_EQ(dib.GetPixelIndex(1, 0), 9);
    dib.SetPaletteIndex(0, 100, 0, 200);
    dib.BlendPalette(RGB(200, 100, 0), 150); // clamped to 100
    // At full strength the blend colour replaces the entry, whatever it held.
    EXPECT_EQ(dib.GetPaletteIndex(0).rgbRed, 200);
    EXPECT_EQ(dib.GetPaletteIndex(0).rgbBlue, 0);
    // Sides beyond the limit are cut, so a wild rectangle cannot allocate without bound.
    dib.Create(UINT_MAX, 2, 8);
    EXPECT_EQ(dib.GetWidth(), CxDib::kMaxSide);
}

TEST_F(PaintTest, PressedButtonIsALighterFaceShiftedByOneAndFramedInShadow)
{
    Make(3, 3);
    Picture normal(80, 30);
    Picture pressed(80, 30);
    RECT r{0, 0, 80, 30};
    grid->DrawButton(&normal.dc, "", &r, FALSE, FALSE);
    grid->DrawButton(&pressed.dc, "", &r, TRUE, FALSE);
    EXPECT_EQ(normal.At(0, 0), RGB(255, 255, 255));   // highlight edge
    EXPECT_EQ(normal.At(79, 10), RGB(0, 0, 0));       // dark shadow at right - 1 and bottom - 1
    EXPECT_EQ(normal.At(10, 29), RGB(0, 0, 0));
    EXPECT_EQ(normal.At(78, 10), RGB(128, 128, 128)); // shadow inside it
    EXPECT_EQ(pressed.At(0, 10), RGB(128, 128, 128)); // shadow frame
    EXPECT_EQ(pressed.At(79, 10), RGB(128, 128, 128));
    // Inside, the pressed face is lighter on average.
    long sumNormal = 0;
    long sumPressed = 0;
    // The sampled area keeps clear of the frames. Both sums cover the same 1300 pixels, so
    // comparing them compares the averages.
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 70; ++x) {
            sumNormal += GetGValue(normal.At(x, y));
            sumPressed += GetGValue(pressed.At(x, y));
        }
    EXPECT_GT(sumPressed, sumNormal);
}

TEST_F(PaintTest, ButtonCellShowsItsCaptionOnAShadedFace)
{
    Make(3, 3);
    grid->SetCellType(1, 1, CT_BUTTON);
    grid->SetItemText(1, 1, "GO");
    const auto picture = Paint();
    const CRect inside = Inside(1, 1);
    // The frame is drawn dark as well and would stretch the box, so a further 3 pixels are cut
    // from each side, and the lower limit of 60 counts only the darkest ink.
    const CRect ink = picture->InkBox(CRect(inside.left + 3, inside.top + 3, inside.right - 3, inside.bottom - 3), 60);
    ASSERT_FALSE(ink.IsRectEmpty());
    const int centre = (inside.left + inside.right) / 2;
    EXPECT_LT(std::abs((ink.left + ink.right) / 2 - centre), 4);
}

TEST_F(PaintTest, MemoryContextDrawsInTargetCoordinatesAndCopiesOnDestruction)
{
    Make(2, 2);
    Picture target(50, 40);
    target.dc.FillSolidRect(0, 0, 50, 40, RGB(255, 255, 255));
    target.dc.IntersectClipRect(10, 10, 30, 30);
    {
        CQvMemDC mem(&target.dc);
        ASSERT_TRUE(mem.IsMemDC());
        EXPECT_EQ(mem.GetRect(), CRect(10, 10, 30, 30));
        // The fill uses the target's coordinates although the context covers just the clip box of
        // 20 x 20.
        mem.FillSolidRect(0, 0, 50, 40, RGB(0, 0, 255));
        EXPECT_EQ(target.At(15, 15), RGB(255, 255, 255)); // nothing reaches the target yet
    }
    // GetPixel fails outside the clip region, so the clip goes before the pixels around it are
    // read.
    target.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(target.At(15, 15), RGB(0, 0, 255));
    EXPECT_EQ(target.At(29, 29), RGB(0, 0, 255));
    EXPECT_EQ(target.At(9, 15), RGB(255, 255, 255));
    EXPECT_EQ(target.At(30, 15), RGB(255, 255, 255));
}

TEST(Resources, EveryPictureIsFoundByIdAtItsSize)
{
    struct Case {
        UINT id;
        int width;
        int height;
    };
    const Case cases[] = {{17126, 132, 11}, {17127, 175, 34}, {17128, 175, 34}, {17129, 16, 16}, {17130, 16, 16},
                          {17131, 13, 13},  {17132, 13, 13},  {17133, 13, 13},  {17134, 13, 13}, {17135, 16, 16},
                          {17136, 16, 16},  {17137, 16, 16},  {17138, 16, 16},  {17139, 16, 16}};
    for (const Case& c : cases) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(c.id)) << c.id;
        BITMAP info{};
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, c.width) << c.id;
        EXPECT_EQ(info.bmHeight, c.height) << c.id;
    }
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(17140));
    CImageList swatches;
    ASSERT_TRUE(swatches.Create(17126, 12, 0, 0x808000));
    // 132 pixels cut into pieces of 12 give 11 images.
    EXPECT_EQ(swatches.GetImageCount(), 11);
    for (UINT id : {17107u, 17118u, 17119u, 17120u}) {
        EXPECT_NE(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)), nullptr);
        EXPECT_EQ(ardeno::detail::LoadResourceImage("cursors", id).size(), QSize(32, 32)) << id;
    }
    EXPECT_EQ(ardeno::detail::LoadResourceImage("icons", 139).size(), QSize(32, 32));
}

} // namespace
