// The demo's showcase grid: every cell type, merged headers, subtotals and totals, formulas,
// a tree, a diagonal cell and a memo, laid out with its column widths and row heights; shown in
// the demo window, or rendered to a PNG without a display.
#pragma once

#include <ardeno/gridctrl.h>

#include <string>

namespace griddemo {

void BuildShowcase(CGridCtrl& grid);

// True when windows can be shown on a display.
bool HaveDisplay();

// Paints the showcase into `path` as a PNG; 0 on success.
int RenderShowcase(const std::string& path);

} // namespace griddemo
