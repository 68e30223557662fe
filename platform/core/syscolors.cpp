/*
 * Answers colour queries from fixed values and describes the message font, so neither follows the
 * desktop's theme. The two functions share no state and can be called in any order.
 */
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/syscolors.h>

#include <algorithm>
#include <cstring>
#include <string>

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return 0xFFFFFF;
    case COLOR_WINDOWTEXT: return 0x000000;
    // COLORREF keeps blue in the high byte, so this is dark blue and not dark red.
    case COLOR_HIGHLIGHT: return 0x800000;
    case COLOR_HIGHLIGHTTEXT: return 0xFFFFFF;
    case COLOR_3DFACE: return 0xC0C0C0;
    case COLOR_3DSHADOW: return 0x808080;
    case COLOR_GRAYTEXT: return 0x808080;
    case COLOR_BTNTEXT: return 0x000000;
    case COLOR_3DHIGHLIGHT: return 0xFFFFFF;
    case COLOR_3DDKSHADOW: return 0x000000;
    case COLOR_3DLIGHT: return 0xC0C0C0;
    case COLOR_INFOTEXT: return 0x000000;
    case COLOR_INFOBK: return 0xE1FFFF;
    default: return 0;
    }
}

namespace ardeno {

LOGFONT GetMessageFont()
{
    LOGFONT font{};
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = 129; // Hangul
    const std::string face = CodePage::FromUtf8("굴림");
    // The zeroed struct supplies the terminator, so the copy stops one byte short of the field.
    std::memcpy(font.lfFaceName, face.data(), std::min(face.size(), sizeof font.lfFaceName - 1));
    return font;
}

} // namespace ardeno
