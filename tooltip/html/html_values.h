// Reading the values of the HTML subset: numbers, colours, lengths, tag parameters, style
// declarations and style sheets. Pure functions over text, so that they are checked alone.
#pragma once

#include <ardeno/platform/types.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ardeno::detail {

// Every length is at most this many pixels: enough for any screen or page, small enough that
// sums over a table stay inside 32 bits.
constexpr int kMaxLength = 1 << 20;

using NameValues = std::vector<std::pair<std::string, std::string>>;

// The leading unsigned number: decimal, "0x" hexadecimal or leading-0 octal; 0 when nothing is
// readable; saturates at 0xFFFFFFFF.
unsigned long ReadUnsigned(std::string_view text);
// a × b / c rounded to the nearest integer; 0 when c is 0.
long long MulDiv64(long long a, long long b, long long c);
std::string LowerCase(std::string_view text);

// "#RRGGBB", a number (a colour value 0x00BBGGRR as it stands) or a colour name; `fallback`
// for an empty or unreadable value.
COLORREF ParseColour(std::string_view value, COLORREF fallback);

struct LengthMetrics {
    int xHeight = 8;     // the letter x in the current font
    int charHeight = 16; // the current font's character height
    int dpi = 96;        // vertical dots per inch of the device
};
// A length against `base` (the current value): "50%", "12px", "1.5em", "2ex", "1in", "2cm",
// "10mm", "10pt", "2pc", or a plain number (with `font`, 1 to 7 are the HTML font sizes).
int ParseLength(std::string_view value, int base, bool font, const LengthMetrics& metrics);

// name=value pairs of a tag; values may be quoted; a name without "=" ends the list.
NameValues ParseParameters(std::string_view text);
// property:value pairs of a declaration list.
NameValues ParseDeclarations(std::string_view text);
// Rules "selector {declarations}" into the map (selectors in lower case, a later rule replaces
// an earlier one).
void ParseStyleSheet(std::string_view text, std::map<std::string, std::string>& sheet);

// The value of a parameter, or null when it is absent.
const std::string* FindValue(const NameValues& values, std::string_view name);

} // namespace ardeno::detail
