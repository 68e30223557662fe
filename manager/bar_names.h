// Names of reinforcing bars: a prefix chosen by the steel's yield strength, then the size.
#pragma once

#include <ardeno/platform/cstring.h>

#include <array>

namespace ardeno::detail {

inline constexpr std::array<double, 12> kStandardBarDiameters = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};

// fy within 1e-05 of -1 stands for defaultFy. Prefix "H" above 3000, "D" otherwise, the
// symbol for a round bar when fy is 0; a diameter of exactly 0 gives the empty text.
CString BarName(double diameter, double fy, double defaultFy);

// The diameter of a bar name: every prefix letter (D, H, d, h) and round-bar symbol removed,
// the rest read as a number (0 when nothing readable is left).
double BarDiameter(const CString& name);

// The round-bar symbol in the active code page.
CString RoundBarSymbol();

} // namespace ardeno::detail
