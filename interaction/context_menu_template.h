// The grid's context menu resource (menu 16992).
#pragma once

#include <ardeno/platform/types.h>

namespace ardeno::detail {

// Registers the menu once; later calls do nothing.
void RegisterContextMenu();

// The separator between the clipboard items and the row and column items of popup 0.
constexpr UINT kStructureSeparatorPosition = 7;

} // namespace ardeno::detail
