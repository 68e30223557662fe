// The CAD colour index: 256 indexes, each with a colour; 0, 7 and 255 (and every value outside
// 0 to 255) stand for white.
#pragma once

#include <ardeno/platform/types.h>

namespace ardeno {

COLORREF CadIndexToColor(long index);
// The smallest index with exactly this colour, −1 when none; white gives 0 and black 7.
long CadColorToIndex(COLORREF colour);

} // namespace ardeno
