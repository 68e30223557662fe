// Unit conversion of bound values and the number format of reinforcing-bar names.
//
// Unit names are text in the active code page ("kgf/cm²" holds the code page's superscript);
// blanks in a name are ignored. g is the factor between kilogram-force and newton: with
// g = 10.0 one kgf is exactly 10 N.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>

namespace ardeno {
inline constexpr double kRadiansPerDegree = 0.017453292519943295; // pi / 180
} // namespace ardeno

/// value expressed in from, converted to to; a pair without a rule passes the value unchanged.
ARDENO_API double Convert(double value, CString from, CString to, double g);

/// A bar size with at most one decimal: 13 gives "13", 12.25 gives "12.3", 0 the empty text.
ARDENO_API CString FormatBarSize(double value);

/// floor((value + 5 * 10^(-1-decimals)) * 10^decimals) / 10^decimals: half a unit of the last
/// kept decimal is added before cutting.
ARDENO_API double RoundHalfUp(double value, int decimals);
