// The parts of a cell that a click or the pointer acts on: its check box, radio button or push
// button, the tree toggle at its left and the button strip at its right.
#pragma once

#include <ardeno/gridctrl.h>

namespace ardeno::detail {

enum class CellControl { None, CheckBox, Radio, PushButton };

// The control of the merged block's head at the cell, when the user may use it: a check box or
// radio button that is not read-only or is header-like (non-zero fixType), a push button that is
// not read-only.
CellControl UsableControl(CGridCtrl& grid, const CCellID& cell);

// The leftmost 16 pixels of a cell with child rows.
bool InTreeToggle(CGridCtrl& grid, const CCellID& cell, const CRect& merged, CPoint point);

// The rightmost 16 pixels of a cell that shows a drop-down or browse button there.
bool InButtonZone(CGridCtrl& grid, const CCellID& cell, const CRect& merged, CPoint point);

} // namespace ardeno::detail
