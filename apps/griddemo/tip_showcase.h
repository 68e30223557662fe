// The demo's rich tooltip (a table, a gradient and a link) over the showcase.
#pragma once

#include <ardeno/pptooltip.h>

namespace griddemo {

// Shows the tooltip at the screen point; it belongs to `owner`.
void ShowTipShowcase(CPPToolTip& tip, CWnd& owner, CPoint screenPoint);

} // namespace griddemo
