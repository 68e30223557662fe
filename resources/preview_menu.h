// Menu 16991, the menu of the print preview frame.
#pragma once

#include <ardeno/platform/types.h>

namespace ardeno::detail {

constexpr UINT kPreviewMenuId = 16991;
// Registers the menu's template (once; later calls change nothing).
void RegisterPreviewMenu();

} // namespace ardeno::detail
