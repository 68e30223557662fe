// Drawing effects: gradient bands, textures, lines and rectangles, blending, shadows, pictures
// and the colour helpers, checked by pixels at given points.
#include "tooltip_html/html_fixture.h"

#include "tooltip/draw/textures.h"

#include <ardeno/tooltip/ppdrawmanager.h>

#include <algorithm>

namespace ardeno::test {
namespace {

// Draws gradients, textures, frames, blends, shadows and pictures through a CPPDrawManager onto a
// Canvas, then reads pixels back at points where the result can be worked out by hand. A Canvas
// starts out white, so a white pixel means nothing was drawn there. Texture tests look one step
// earlier: the manager keeps the last texture it filled, and its palette indexes are read before
// colours come into play. Two of them call the ardeno::detail fill functions directly, to fix the
// palette or the noise. Within a test the draw calls build on each other, so their order matters.
TEST(DrawGradient, SixtyFourBandsOfIntegerSteps)
{
    Canvas canvas(64, 4);
    CPPDrawManager draw;
    const CRect rect(0, 0, 64, 4);
    draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_HGRADIENT, &rect, RGB(0, 0, 0), 0, RGB(255, 255, 255));
    // The canvas is 64 pixels wide, so a band is exactly one column. The division cuts down and
    // the last band is 255 × 63 / 64 = 251, so the end colour itself is never reached.
    for (int k = 0; k < 64; ++k) {
        const BYTE v = static_cast<BYTE>(255 * k / 64);
        EXPECT_EQ(canvas.At(k, 2), RGB(v, v, v)) << k;
    }
    EXPECT_EQ(canvas.At(63, 0), RGB(251, 251, 251));
}

TEST(DrawGradient, CentreAndThreeColourGradientsSplitAtTheMiddle)
{
    Canvas canvas(100, 100);
    CPPDrawManager draw;
    const CRect rect(0, 0, 100, 100);
    // One band in, red is 255 × 63 / 64 = 251 and blue is 255 × 1 / 64 = 3, both cut down.
    draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_HCGRADIENT, &rect, RGB(255, 0, 0), 0, RGB(0, 0, 255));
    // Over 50 pixels the first band is empty, so each half starts one band in.
    EXPECT_EQ(canvas.At(0, 50), RGB(251, 0, 3));
    EXPECT_EQ(canvas.At(50, 50), RGB(3, 0, 251)); // the right half starts from the end colour
    // The far end of each half is only checked loosely, as its exact value depends on how 64 bands
    // fall on 50 pixels.
    EXPECT_GT(GetBValue(canvas.At(49, 50)), 240);
    EXPECT_GT(GetRValue(canvas.At(99, 50)), 240);

    // Red runs to green over the upper 50 rows and green to blue over the lower 50, so row 50 is
    // one band past pure green.
    draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_3VGRADIENT, &rect, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(10, 0), RGB(251, 3, 0));
    EXPECT_EQ(canvas.At(10, 50), RGB(0, 251, 3));
    EXPECT_GT(GetBValue(canvas.At(10, 99)), 240);
    // The solid fill takes the first colour. The gradient drawn before it is still on the canvas,
    // so a call that did nothing would fail here.
    draw.FillEffect(&canvas.dc, 99, &rect, RGB(1, 2, 3), 0, 0); // unknown codes fill solid
    EXPECT_EQ(canvas.At(70, 70), RGB(1, 2, 3));
}

// The texture buffer as the fill left it: its palette indexes.
std::vector<int> Indexes(const CCeXDib& dib)
{
    std::vector<int> out;
    for (DWORD y = 0; y < dib.GetHeight(); ++y)
        for (DWORD x = 0; x < dib.GetWidth(); ++x) out.push_back(dib.GetPixelIndex(static_cast<long>(x), static_cast<long>(y)));
    return out;
}

TEST(DrawTexture, PaletteRunsFromEndOverMiddleToBegin)
{
    CCeXDib dib;
    // Eight bits per pixel give the 256 palette entries that the checks at 0, 128 and 255 rely on.
    dib.Create(4, 4, 8);
    ardeno::detail::FillTexturePalette(dib, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), 0);
    EXPECT_EQ(dib.GetPaletteIndex(0).rgbBlue, 255);
    EXPECT_EQ(dib.GetPaletteIndex(255).rgbRed, 255);
    EXPECT_EQ(dib.GetPaletteIndex(128).rgbGreen, 253); // (255 × 127 + 0) / 128
    // With the last argument at 100 instead of 0, entry 0 changes from the end colour to the begin
    // colour.
    ardeno::detail::FillTexturePalette(dib, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), 100);
    EXPECT_EQ(dib.GetPaletteIndex(0).rgbRed, 255); // fully coloured towards the begin colour
}

TEST(DrawTexture, NoiseShadesAndBumpsKeepTheirRanges)
{
    CPPDrawManager draw;
    {
        Canvas canvas(30, 30);
        const CRect rect(0, 0, 30, 30);
        draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_NOISE, &rect, 0xFFFFFF, 0x808080, 0, 0, 0);
        // With the last two arguments at 0 the noise has no spread, which leaves only the two
        // indexes in the middle of the palette.
        for (const int i : Indexes(draw.GetTexture())) EXPECT_TRUE(i == 128 || i == 129) << i;
    }
    {
        // At 255 rows the shade moves by about one index per row, so the first and last rows must
        // lie within a step or two of the palette's ends.
        Canvas canvas(10, 255);
        const CRect rect(0, 0, 10, 255);
        draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_HSHADE, &rect, 0xFFFFFF, 0x808080, 0, 0, 0);
        const CCeXDib& dib = draw.GetTexture();
        EXPECT_LE(dib.GetPixelIndex(3, 254), 1); // bottom row (coordinates from the top)
        EXPECT_GE(dib.GetPixelIndex(3, 0), 253);
    }
    // With the noise held at zero, a soft bump stays inside g .. 255 - g.
    for (const int g : {0, 20, 100}) {
        CCeXDib dib;
        dib.Create(50, 40, 8);
        // For g = 20 the divisor is 32767 / 40 = 819 and the draw 20 × 819 = 16380, which divides
        // back to exactly 20. The max keeps g = 0 from dividing by zero.
        const int draw0 = g * (32767 / std::max(2 * g, 1)); // n = g, so N = 0
        ardeno::detail::FillTexturePixels(dib, CPPDrawManager::EFFECT_SOFTBUMP, g, [=] { return draw0; });
        for (const int i : Indexes(dib)) {
            EXPECT_GE(i, g);
            EXPECT_LE(i, 255 - g);
        }
    }
}

TEST(DrawTexture, EveryTextureFillsNarrowAndFlatAreasWithoutFaults)
{
    CPPDrawManager draw;
    // A single pixel, a narrow column, a flat row and a very wide strip: shapes where a step
    // computed from the width or height could become zero or run past the buffer.
    for (const CSize size : {CSize(1, 1), CSize(5, 40), CSize(40, 1), CSize(3000, 2)}) {
        Canvas canvas(size.cx, size.cy);
        const CRect rect(0, 0, size.cx, size.cy);
        // The loop relies on the texture codes being consecutive from EFFECT_NOISE to
        // EFFECT_METAL. The width checked below is that of the texture the last of them left.
        for (DWORD effect = CPPDrawManager::EFFECT_NOISE; effect <= CPPDrawManager::EFFECT_METAL; ++effect)
            draw.FillEffect(&canvas.dc, effect, &rect, 0xFFFFFF, 0x808080, 0, 30, 5);
        EXPECT_LE(draw.GetTexture().GetWidth(), static_cast<DWORD>(CPPDrawManager::kMaxTextureSide));
    }
    // Left equals right, so the area has no width. The colour passed is black, so a stray column
    // at x = 5 would show against the white.
    const CRect empty(5, 5, 5, 9);
    Canvas canvas(10, 10);
    draw.FillEffect(&canvas.dc, CPPDrawManager::EFFECT_METAL, &empty, 0, 0, 0);
    EXPECT_EQ(canvas.At(5, 6), RGB(255, 255, 255));
}

TEST(DrawLines, DoubleRectanglesShowTwoFramesAndStyleNoneDrawsNothing)
{
    Canvas canvas(40, 40);
    CPPDrawManager draw;
    // The right and bottom of a CRect are exclusive, so the outer frame's far edges lie at 34 and
    // the inner frame's at 34 - 2 = 32.
    const CRect rect(5, 5, 35, 35);
    draw.DrawRectangle(&canvas.dc, &rect, RGB(255, 0, 0), RGB(0, 0, 255), CPPDrawManager::PEN_DOUBLE, 1);
    EXPECT_EQ(canvas.At(5, 20), RGB(255, 0, 0));   // outer left edge
    EXPECT_EQ(canvas.At(6, 20), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(7, 20), RGB(255, 0, 0));   // inner left edge, 2 further in
    EXPECT_EQ(canvas.At(20, 5), RGB(255, 0, 0));   // top
    EXPECT_EQ(canvas.At(34, 20), RGB(0, 0, 255));  // right edge in the dark colour
    EXPECT_EQ(canvas.At(32, 20), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(20, 34), RGB(0, 0, 255));  // bottom

    Canvas blank(20, 20);
    draw.DrawRectangle(&blank.dc, CRect(2, 2, 18, 18), 0, 0, CPPDrawManager::PEN_NULL, 3);
    // Width 0 draws nothing here, unlike a plain GDI pen, where width 0 means one pixel.
    draw.DrawLine(&blank.dc, 0, 10, 20, 10, 0, CPPDrawManager::PEN_SOLID, 0);
    EXPECT_EQ(blank.At(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(blank.At(5, 10), RGB(255, 255, 255));
    draw.DrawLine(&blank.dc, 0, 10, 20, 10, 0, CPPDrawManager::PEN_DOUBLE, 1);
    EXPECT_EQ(blank.At(5, 10), RGB(0, 0, 0));
    EXPECT_EQ(blank.At(5, 12), RGB(0, 0, 0)); // the second line 2 × width further down
}

TEST(DrawBlend, OpacityMixesTheSourceIntoTheDestination)
{
    Canvas dest(10, 10);
    Canvas source(10, 10);
    source.dc.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0));
    dest.dc.FillSolidRect(0, 0, 10, 10, RGB(200, 100, 51));
    CPPDrawManager draw;
    draw.Blend(&dest.dc, 0, 0, 5, 5, &source.dc, 0, 0, 0);
    EXPECT_EQ(dest.At(2, 2), RGB(200, 100, 51));
    draw.Blend(&dest.dc, 0, 0, 5, 5, &source.dc, 0, 0, 50);
    // Black at 50 percent halves each channel: 51 becomes 25.5 and is rounded up to 26.
    EXPECT_EQ(dest.At(2, 2), RGB(100, 50, 26)); // rounded to the nearest
    EXPECT_EQ(dest.At(7, 7), RGB(200, 100, 51));
    // Only the 5 × 5 block at (5, 5) is replaced. The check before it showed that the earlier
    // blends had stayed inside their own block.
    draw.Blend(&dest.dc, 5, 5, 5, 5, &source.dc, 0, 0, 100);
    EXPECT_EQ(dest.At(7, 7), RGB(0, 0, 0));
}

TEST(DrawShadow, MaskDarkensAndTheGradientBlursItsEdges)
{
    CPPDrawManager draw;
    Canvas mask(40, 40);
    // The mask multiplies what lies below it: white under grey 128 gives 255 × 128 / 255 = 128.
    mask.dc.FillSolidRect(0, 0, 40, 40, RGB(128, 128, 128));
    {
        Canvas dest(40, 40);
        draw.DrawShadow(&dest.dc, 0, 0, 40, 40, &mask.bitmap, FALSE, 0, 0);
        EXPECT_EQ(dest.At(0, 0), RGB(128, 128, 128));
        EXPECT_EQ(dest.At(39, 39), RGB(128, 128, 128));
    }
    {
        Canvas dest(40, 40);
        draw.DrawShadow(&dest.dc, 0, 0, 40, 40, &mask.bitmap, TRUE, 8, 8); // depths become 9
        // The centre is further than 9 pixels from every edge, so the blur does not reach it.
        EXPECT_EQ(dest.At(20, 20), RGB(128, 128, 128));
        const BYTE corner = GetRValue(dest.At(0, 0));
        EXPECT_GT(corner, 200); // blurred towards white at the edge
        EXPECT_LT(corner, 255);
        // Halfway down the left side the top and bottom edges are out of reach, so only the
        // sideways blur acts and the shadow must darken inwards.
        EXPECT_LT(GetRValue(dest.At(4, 20)), GetRValue(dest.At(0, 20)));
    }
}

TEST(DrawPicture, MaskColourIsLeftOutAndEffectsChangeThePixels)
{
    Canvas picture(4, 4);
    picture.dc.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 255));
    // The left two columns are the picture and the right two keep the mask colour. Stretched to 8
    // × 8 at (2, 2), they cover x = 2 to 5 and 6 to 9.
    picture.dc.FillSolidRect(0, 0, 2, 4, RGB(200, 0, 0));
    CPPDrawManager draw;
    Canvas dest(20, 20);
    dest.dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 255));
    draw.DrawBitmap(&dest.dc, 2, 2, 8, 8, &picture.bitmap, TRUE, RGB(255, 0, 255));
    EXPECT_EQ(dest.At(3, 5), RGB(200, 0, 0));  // stretched to 8 × 8
    EXPECT_EQ(dest.At(8, 5), RGB(0, 0, 255));  // masked: the background shows
    draw.DrawBitmap(&dest.dc, 12, 2, 4, 4, &picture.bitmap, TRUE, RGB(255, 0, 255), CPPDrawManager::IMAGE_EFFECT_GRAYEN);
    EXPECT_EQ(dest.At(12, 2), CPPDrawManager::GrayColor(RGB(200, 0, 0)));
    // The 4 × 4 shadow is moved by 3 and covers 15 to 18 both ways, while the picture ends at 15.
    // So (18, 18) is shadow alone and row 19 is already outside.
    draw.DrawBitmap(&dest.dc, 12, 12, 4, 4, &picture.bitmap, FALSE, 0,
                    CPPDrawManager::IMAGE_EFFECT_SHADOW, TRUE, 3, 3, 1, 1);
    EXPECT_EQ(dest.At(18, 18), RGB(0, 0, 128)); // the shadow (grey 0x80) halves the blue
    EXPECT_EQ(dest.At(18, 19), RGB(0, 0, 255));
}

TEST(DrawColours, GreyDarkenAndLighten)
{
    // The channels carry different weights: full red gives 76, full blue only 29.
    EXPECT_EQ(CPPDrawManager::GrayColor(RGB(255, 0, 0)), RGB(76, 76, 76));
    EXPECT_EQ(CPPDrawManager::GrayColor(RGB(0, 0, 255)), RGB(29, 29, 29));
    // The factor is the share that is kept, so 1.0 changes nothing.
    EXPECT_EQ(CPPDrawManager::DarkenColor(RGB(200, 100, 51), 0.5), RGB(100, 50, 26));
    EXPECT_EQ(CPPDrawManager::DarkenColor(RGB(200, 100, 51), 1.0), RGB(200, 100, 51));
    // Here the factor is the share that is added: 200 × 1.25 = 250, and 62.5 comes out as 62. Each
    // channel stops at 255 on its own, so 240 doubled is capped while 100 still becomes 200.
    EXPECT_EQ(CPPDrawManager::LightenColor(RGB(200, 100, 50), 0.25), RGB(250, 125, 62));
    EXPECT_EQ(CPPDrawManager::LightenColor(RGB(240, 100, 50), 1.0), RGB(255, 200, 100));
    EXPECT_EQ(CPPDrawManager::LightenColor(RGB(240, 100, 50), 0.0), RGB(240, 100, 50));
    // The soft bump test above works out its fixed draw from the same upper limit, 32767.
    for (int i = 0; i < 1000; ++i) {
        const int r = CPPDrawManager::Random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

} // namespace
} // namespace ardeno::test
