// Composing a tip over what lies behind it: its shadow darkens the picture of the screen, and its
// body is blended onto it with the tip's opacity. Pixels are colour values (0x00BBGGRR).
#pragma once

#include <ardeno/platform/gdi.h>
#include <ardeno/platform/types.h>

#include <cstdint>
#include <vector>

namespace ardeno::detail {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colour;
    COLORREF& At(int x, int y) { return colour[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    COLORREF At(int x, int y) const { return colour[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// Light that passes a shadow mask: 255 lets everything through, 0 nothing.
struct ShadowMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> light;
};

Pixels ReadPixels(const CBitmap& bitmap);
bool WritePixels(const Pixels& pixels, CBitmap& bitmap);

// The grey a tip's shape leaves behind it: darker with more darkening, lighter while the tip is
// more transparent.
std::uint8_t ShadowGrey(int darkenPercent, int transparency);

// Darkens `dest` by the mask placed at (x, y); with `gradient`, the mask is first shrunk by half
// the blur depths on each side and softened by a box filter of those depths.
void DrawShadow(Pixels& dest, int x, int y, const ShadowMask& mask, bool gradient, int depthX, int depthY);

// source × opacity + dest × (1 − opacity) for every pixel where `inside` is set.
void BlendInside(Pixels& dest, const Pixels& source, const std::vector<bool>& inside, int opacityPercent);

} // namespace ardeno::detail
