// Colour helpers and the generator of the textures.
#include <ardeno/tooltip/ppdrawmanager.h>

#include "view/shade_patterns.h"

#include <algorithm>
#include <cmath>

// Computes grey, darker and lighter versions of a colour channel by channel, and passes on the
// random numbers that the textures use.
COLORREF CPPDrawManager::GrayColor(COLORREF colour)
{
    const double l = 0.299 * GetRValue(colour) + 0.587 * GetGValue(colour) + 0.114 * GetBValue(colour);
    const BYTE v = static_cast<BYTE>(std::clamp(std::lround(l), 0L, 255L));
    return RGB(v, v, v);
}

COLORREF CPPDrawManager::DarkenColor(COLORREF colour, double factor)
{
    // Written as a negated range test so that NaN also returns the colour unchanged. Factor 0.75
    // turns 200 into 150.
    if (!(factor >= 0.0 && factor < 1.0)) return colour;
    const auto channel = [factor](BYTE c) { return static_cast<BYTE>(std::lround(c * factor)); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

COLORREF CPPDrawManager::LightenColor(COLORREF colour, double factor)
{
    if (!(factor > 0.0 && factor <= 1.0)) return colour;
    // Factor 0.25 turns 100 into 125, while 220 would reach 275 and stops at 255.
    const auto channel = [factor](BYTE c) { return static_cast<BYTE>(std::min(255.0, c * (1.0 + factor))); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

int CPPDrawManager::Random()
{
    return ardeno::detail::ShadeRand();
}
