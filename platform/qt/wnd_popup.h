// What pop-up windows (tips) rely on: showing without activation, owned top-most windows kept
// above their owner, and the default hit test.
#pragma once

#include <ardeno/platform/wnd.h>

class QWidget;

namespace ardeno::detail {

// Shows the widget without making it the active window and without moving the focus.
void ShowWithoutActivating(QWidget* widget);
// Raises the visible top-most windows that `owner` owns above it (after `owner` was raised).
void RaiseOwnedTopmost(HWND owner);
// Sends WM_ACTIVATEAPP to the top-level windows whenever the application gains or loses the
// activation (once installed, for the rest of the process).
void WatchApplicationActivation();
// WM_NCHITTEST's default answer for a screen point.
LRESULT DefaultHitTest(HWND peer, POINT screen);

} // namespace ardeno::detail
