// Until the drawing effects are in, every effect fills with its first colour.
#include "tooltip/tooltip_effects.h"

#include <ardeno/platform/dc.h>

namespace ardeno::detail {

void FillTipBackground(CDC* dc, const CRect& rect, UINT, COLORREF begin, COLORREF, COLORREF, BYTE)
{
    if (dc) dc->FillSolidRect(&rect, begin);
}

} // namespace ardeno::detail
