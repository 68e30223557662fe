/*
 * Checks the CAD palette in both directions, through the grid's two conversion members and through
 * the free functions CadIndexToColor and CadColorToIndex. Several indexes share a colour, so an
 * index need not survive the round trip, but its colour must.
 */
#include <ardeno/gridctrl.h>

#include "pickers/cad_palette.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

TEST(CadPalette, IndexToColour)
{
    CGridCtrl grid;
    // Indexes outside 0 to 255 give white instead of failing; 256, -1 and -100000 probe both
    // sides. Entries 1 and 10 are the same red.
    const struct {
        long index;
        COLORREF colour;
    } cases[] = {
        {1, RGB(0xFF, 0, 0)},       {10, RGB(0xFF, 0, 0)},       {0, kWhite},
        {7, kWhite},                {255, kWhite},               {256, kWhite},
        {-1, kWhite},               {-100000, kWhite},           {8, RGB(0x80, 0x80, 0x80)},
        {11, RGB(0xFF, 0x66, 0x66)}, {120, RGB(0x00, 0xFF, 0xBF)}, {249, RGB(0x6A, 0x23, 0x34)},
        {250, RGB(0x2B, 0x2B, 0x2B)}, {254, RGB(0xD5, 0xD5, 0xD5)},
    };
    for (const auto& c : cases) EXPECT_EQ(grid.GetRGBFromCADColor(c.index), c.colour) << c.index;
}

TEST(CadPalette, ColourToIndexTakesTheSmallestSharedIndex)
{
    const CGridCtrl grid;
    // White belongs to 0, 7 and 255 and comes back as 0. Black comes back as 7 although 7 converts
    // to white, so that pair is not symmetrical. A colour the palette lacks gives -1, as does
    // CLR_DEFAULT.
    const struct {
        COLORREF colour;
        long index;
    } cases[] = {
        {RGB(0xFF, 0, 0), 1},          {kWhite, 0},                  {RGB(0, 0, 0), 7},
        {RGB(0x80, 0x80, 0x80), 8},    {RGB(0xFF, 0xFF, 0x66), 51},  {RGB(0x66, 0xFF, 0xFF), 131},
        {RGB(0xFF, 0x66, 0xFF), 211},  {RGB(0x12, 0x34, 0x56), -1},  {CLR_DEFAULT, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(grid.GetCADColorFromRGB(static_cast<long>(c.colour)), c.index) << c.colour;
}

TEST(CadPalette, EveryIndexRoundTripsToAnIndexOfTheSameColour)
{
    for (long index = 0; index < 256; ++index) {
        const COLORREF colour = ardeno::CadIndexToColor(index);
        const long back = ardeno::CadColorToIndex(colour);
        ASSERT_GE(back, 0) << index;
        // The way back may end on a smaller index than it started from: 10 is red and returns as
        // 1. The looser bound of 255 applies to 7 and 255, which share their white with 0.
        EXPECT_LE(back, index == 7 || index == 255 ? 255 : index) << index;
        EXPECT_EQ(ardeno::CadIndexToColor(back), colour) << index;
    }
}

} // namespace
