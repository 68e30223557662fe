/*
 * Prints a double in fixed notation by measuring the text first and then writing it into a buffer
 * of that size.
 */
#include "calc/decimal_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ardeno::detail {

namespace {
// The smallest double needs 1074 decimals to be written out exactly.
constexpr long kMaxDecimals = 1074;
} // namespace

CString FormatWithDecimals(double value, long decimals)
{
    const int precision = decimals < 0 ? 6 : static_cast<int>(std::min(decimals, kMaxDecimals));
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length <= 0) return CString();
    // One byte more than the length holds snprintf's terminating zero: "1.50" has length 4 and
    // needs 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    text.resize(static_cast<std::size_t>(length));
    return CString(text.c_str());
}

} // namespace ardeno::detail
