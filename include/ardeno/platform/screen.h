// What the screen shows in an area, for pop-ups that blend with what lies behind them.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/gdi.h>
#include <ardeno/platform/types.h>

namespace ardeno {

/// A 32-bit picture of the screen area (screen coordinates): the display's own pixels where it
/// gives them, with the application's visible top-level windows (all but `except`) drawn over
/// them in their stacking order, top-most ones last. Where neither covers the area, the desktop
/// colour. False for an empty area.
ARDENO_API bool GrabScreenArea(const RECT& area, CBitmap& picture, HWND except = nullptr);

} // namespace ardeno
