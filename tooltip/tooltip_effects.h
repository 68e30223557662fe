// The tip's background fill by effect code and colours.
#pragma once

#include <ardeno/platform/types.h>

class CDC;

namespace ardeno::detail {

void FillTipBackground(CDC* dc, const CRect& rect, UINT effect, COLORREF begin, COLORREF middle, COLORREF end,
                       BYTE granularity);

} // namespace ardeno::detail
