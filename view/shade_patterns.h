// The shading patterns of push-button faces, as pure functions over a CxDib so that they can be
// checked without a window. Random draws come from a caller's generator with values 0 to 32767.
#pragma once

#include <ardeno/xdib.h>

#include <functional>

namespace ardeno::detail {

using ShadeRandom = std::function<int()>;

// The random part of one pixel: (draw / (32767 / max(2g, 1))) mod 256 - g.
int ShadeNoise(int draw, int granularity);

// The face's palette: shadow to face over entries 0..128, face to highlight over 129..255.
void FillShadePalette(CxDib& face, COLORREF shadow, COLORREF faceColour, COLORREF highlight);

// Writes the pixels of pattern `shadeID` (0 and unknown values: noise) into an 8-bit face.
void FillShadePattern(CxDib& face, UINT shadeID, int granularity, const ShadeRandom& random);

// The C library's generator cut to 0 .. 32767.
int ShadeRand();

} // namespace ardeno::detail
