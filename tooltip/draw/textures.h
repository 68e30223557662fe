// The texture effects of the tooltip backgrounds as pure functions over an 8-bit CCeXDib, so
// that they can be checked without a window. Random draws come from a caller's generator with
// values 0 to 32767.
#pragma once

#include <ardeno/tooltip/ppdrawmanager.h>

#include "view/shade_patterns.h"

namespace ardeno::detail {

// The 256-entry palette: end → middle over entries 0..127, middle → begin over 128..255, then
// every entry moved towards the begin colour by `coloring` percent (at most 100).
void FillTexturePalette(CCeXDib& dib, COLORREF begin, COLORREF middle, COLORREF end, int coloring);

// Writes the palette indexes of texture `effect` (7 to 15) into the 8-bit buffer.
void FillTexturePixels(CCeXDib& dib, DWORD effect, int granularity, const ShadeRandom& random);

} // namespace ardeno::detail
