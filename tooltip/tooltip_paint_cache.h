// What a shown tip keeps for its repaints: the background filled once per display and the
// picture of the screen behind the window.
#pragma once

#include <ardeno/platform/gdi.h>

namespace ardeno::detail {

struct TooltipPaintCache {
    CBitmap background; // the body's fill, as large as the window without its shadow
    CBitmap behind;     // the screen under the whole window, taken when it was shown
    bool hasBehind = false;
    void Clear()
    {
        background.DeleteObject();
        behind.DeleteObject();
        hasBehind = false;
    }
};

} // namespace ardeno::detail
