/*
 * Turns one value into text with a caller's printf format, or with a fixed plain form when the
 * format does not suit the value. Each public function has Inspect parse the format, then compares
 * the reported letter and length with the argument type it can pass. Only on a match does Print
 * hand both to snprintf, so the check must stay ahead of Print.
 */
#include "model/number_format.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace ardeno {
namespace {

constexpr int kMaxWidth = 512;

enum class Length { None, Hh, H, L, Ll, BigL, Other };

struct Conversion {
    bool valid = false;
    char type = 0;
    Length length = Length::None;
};

// Finds the single conversion of a format; invalid when there are none, several, '*' fields,
// positional arguments or widths beyond kMaxWidth.
Conversion Inspect(const char* format)
{
    Conversion found;
    if (!format) return found;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        // "%%" prints a percent sign and takes no argument, so "%d%%" still counts as one
        // conversion.
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        int width = 0;
        while (*p >= '0' && *p <= '9') {
            width = width * 10 + (*p++ - '0');
            // Testing after each digit keeps width from overflowing: it is at most 512 before a
            // digit and so at most 5129 after it.
            if (width > kMaxWidth) return Conversion{};
        }
        if (*p == '$' || *p == '*') return Conversion{};
        if (*p == '.') {
            ++p;
            int precision = 0;
            while (*p >= '0' && *p <= '9') {
                precision = precision * 10 + (*p++ - '0');
                if (precision > kMaxWidth) return Conversion{};
            }
            if (*p == '*' || *p == '$') return Conversion{};
        }
        Length length = Length::None;
        // The doubled letters are tested first; otherwise "%lld" would be read as length l with
        // conversion letter l.
        if (p[0] == 'h' && p[1] == 'h') { length = Length::Hh; p += 2; }
        else if (p[0] == 'l' && p[1] == 'l') { length = Length::Ll; p += 2; }
        else if (*p == 'h') { length = Length::H; ++p; }
        else if (*p == 'l') { length = Length::L; ++p; }
        else if (*p == 'L') { length = Length::BigL; ++p; }
        else if (*p && std::strchr("jztq", *p)) { length = Length::Other; ++p; }
        // A format that ends inside a conversion, such as "%5", stops here; going on would let the
        // loop step past the terminator.
        if (!*p) return Conversion{};
        ++conversions;
        found.type = *p;
        found.length = length;
    }
    found.valid = conversions == 1;
    return found;
}

bool IsFloating(char c) { return c && std::strchr("fFeEgGaA", c); }
bool IsInteger(char c) { return c && std::strchr("diuoxX", c); }

template <typename T>
CString Print(const char* format, T value)
{
    // The format was checked by Inspect; the value's type matches its conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    char small[128];
    const int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0) return CString();
    // n leaves out the terminator: 127 characters still fit small, while 128 need the second pass
    // with a buffer of 129.
    if (static_cast<size_t>(n) < sizeof small) return CString(small, n);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, value);
#pragma GCC diagnostic pop
    big.resize(static_cast<size_t>(n));
    return CString(std::move(big));
}

CString PlainDouble(double value)
{
    CString s;
    s.Format("%.15g", value);
    return s;
}

} // namespace

CString FormatDouble(const char* format, double value)
{
    const Conversion c = Inspect(format);
    // An l changes nothing for floating conversions, so "%lf" passes; "%Lf" would read a long
    // double and gets the plain form.
    if (!c.valid || !IsFloating(c.type) || (c.length != Length::None && c.length != Length::L)) return PlainDouble(value);
    return Print(format, value);
}

CString FormatLong(const char* format, long value)
{
    const Conversion c = Inspect(format);
    if (c.valid && IsFloating(c.type) && (c.length == Length::None || c.length == Length::L))
        return Print(format, static_cast<double>(value));
    if (c.valid && IsInteger(c.type)) {
        switch (c.length) {
        case Length::None:
        case Length::H:
        // Variadic arguments narrower than int travel as int, and printf narrows them itself:
        // "%hhd" with 300 prints 44.
        case Length::Hh: return Print(format, static_cast<int>(value));
        case Length::L: return Print(format, value);
        case Length::Ll: return Print(format, static_cast<long long>(value));
        default: break;
        }
    }
    CString s;
    s.Format("%ld", value);
    return s;
}

CString FormatText(const char* format, const char* text)
{
    const Conversion c = Inspect(format);
    if (!c.valid || c.type != 's' || c.length != Length::None) return CString(text);
    // printf's %s needs a real string, so a null text is formatted as an empty one.
    return Print(format, text ? text : "");
}

} // namespace ardeno
