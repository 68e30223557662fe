// printf-style formatting of one value with a format that comes from a caller. The format is
// checked first: it must hold exactly one conversion that fits the value's type (and no '*'
// or oversized width); any other format gives the value in its plain form instead of
// handing a mismatched format to printf.
#pragma once

#include <ardeno/platform/cstring.h>

namespace ardeno {

// Floating conversions (f F e E g G a A) take the value; the plain form is "%.15g".
CString FormatDouble(const char* format, double value);
// Integer conversions (d i u o x X, with or without h, hh, l, ll) take the value converted to
// the width the modifier names; floating conversions take it as a double. Plain form "%ld".
CString FormatLong(const char* format, long value);
// Only "%s" (with flags, width and precision) takes the text; the plain form is the text.
CString FormatText(const char* format, const char* text);

} // namespace ardeno
