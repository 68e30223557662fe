// Where a navigation key takes the focus: pure steps over the grid's rows and columns that skip
// hidden (zero-size) rows and columns and step past merged blocks.
#pragma once

#include <ardeno/gridctrl.h>

namespace ardeno::detail {

CCellID StepDown(CGridCtrl& grid, const CCellID& focus);
CCellID StepUp(CGridCtrl& grid, const CCellID& focus);
CCellID StepRight(CGridCtrl& grid, const CCellID& focus);
CCellID StepLeft(CGridCtrl& grid, const CCellID& focus);
// Tab: past the block's last column, wrapping to the first non-fixed column of the next row.
CCellID StepTab(CGridCtrl& grid, const CCellID& focus, bool& wrapped);
// Shift+Tab: one column left, wrapping to the last column of the row above.
CCellID StepBackTab(CGridCtrl& grid, const CCellID& focus, bool& wrapped);
CCellID StepEnd(CGridCtrl& grid, const CCellID& focus);

// The cell types whose focus cell Tab and Delete work on, and that typed characters edit.
bool IsEditLike(UINT type);

} // namespace ardeno::detail
