// System colours and the default message font: fixed, documented values, so that pictures are
// identical on every machine.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

/// The classic palette: window 0xFFFFFF, window text 0x000000, 3-D face 0xC0C0C0, 3-D shadow
/// 0x808080, 3-D highlight 0xFFFFFF, 3-D light 0xC0C0C0, 3-D dark shadow 0x000000, button text
/// 0x000000, grey text 0x808080, highlight 0x800000, highlight text 0xFFFFFF, info background
/// 0xE1FFFF, info text 0x000000. Unknown indexes give 0.
ARDENO_API COLORREF GetSysColor(int index);

namespace ardeno {

/// The default message font: face "굴림" (in the active code page), height -12 (9 points at
/// 96 dpi), normal weight, Hangul character set.
ARDENO_API LOGFONT GetMessageFont();

} // namespace ardeno
