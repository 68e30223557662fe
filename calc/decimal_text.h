// A number shown with a cell's count of decimals.
#pragma once

#include <ardeno/platform/cstring.h>

namespace ardeno::detail {

// "%.*f" with `decimals`; a negative count gives the C default of six decimals. Counts beyond
// any double's precision are capped, so a stored count cannot demand an unbounded text.
CString FormatWithDecimals(double value, long decimals);

} // namespace ardeno::detail
