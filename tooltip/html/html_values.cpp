// Numbers, colours, lengths, parameters, declarations and style sheets.
#include "tooltip/html/html_values.h"

#include "tooltip/html/html_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ardeno::detail {

namespace {

// Reads the small text formats of the HTML subset: numbers, lengths, colours, tag parameters,
// declarations and style sheets. ParseLength and ParseColour build on the number readers and
// return the caller's value for empty input. The list parsers yield pairs in text order, and
// ParseStyleSheet keeps each rule's body as text, for ParseDeclarations to split when the rule is
// applied. The character tests cover ASCII only and do not depend on the locale.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool StartsName(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The leading decimal number with its fraction ("1.5" of "1.5em"); 0 when none.
double ReadDecimal(std::string_view text)
{
    // Digits are no longer added once the value reaches 1e12, but they are still passed over so
    // that the decimal point is found. Signs and exponents are not read.
    double value = 0;
    size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1e12) value = value * 10 + (text[i++] - '0');
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) value += (text[i] - '0') * scale;
    }
    return value;
}

int ClampLength(double value)
{
    // The negated test also catches NaN. The upper bound is checked before the cast, because
    // converting a double outside the range of int is undefined.
    if (!(value > 0)) return 0;
    return value >= kMaxLength ? kMaxLength : static_cast<int>(value);
}

} // namespace

unsigned long ReadUnsigned(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    int base = 10;
    // The prefix counts only when a hex digit follows; "0x" alone reads as 0. Any other leading
    // zero selects octal, so "010" gives 8.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && i + 2 < text.size() &&
        HexDigit(text[i + 2]) >= 0) {
        base = 16;
        i += 2;
    } else if (i < text.size() && text[i] == '0') {
        base = 8;
    }
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0 || d >= base) break;
        // Saturating at every digit keeps the value within 32 bits, so the next multiplication by
        // at most 16 cannot overflow 64 bits.
        value = std::min<unsigned long long>(value * base + d, 0xFFFFFFFFull);
    }
    return static_cast<unsigned long>(value);
}

// For non-negative input, half the divisor is added before dividing, which rounds to the nearest:
// 5 * 50 / 100 gives 3. A zero divisor gives 0. The product itself must fit in 64 bits.
long long MulDiv64(long long a, long long b, long long c)
{
    if (c == 0) return 0;
    const long long p = a * b;
    const long long half = (c < 0 ? -c : c) / 2;
    return (p >= 0) == (c > 0) ? (p + (p >= 0 ? half : -half)) / c : (p - (p >= 0 ? half : -half)) / c;
}

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

COLORREF ParseColour(std::string_view value, COLORREF fallback)
{
    if (value.empty()) return fallback;
    if (value[0] == '#') {
        // Exactly six digits are required, so the short form "#f00" returns the fallback.
        if (value.size() != 7) return fallback;
        int d[6];
        for (int i = 0; i < 6; ++i)
            if ((d[i] = HexDigit(value[static_cast<size_t>(i) + 1])) < 0) return fallback;
        return RGB(static_cast<BYTE>(d[0] * 16 + d[1]), static_cast<BYTE>(d[2] * 16 + d[3]),
                   static_cast<BYTE>(d[4] * 16 + d[5]));
    }
    // A plain number is used as a COLORREF, which holds red in its low byte: "0x0000FF" is red,
    // whereas "#0000FF" is blue.
    if (value[0] >= '0' && value[0] <= '9') return static_cast<COLORREF>(ReadUnsigned(value));
    const auto& names = NamedColours();
    const auto it = names.find(value);
    return it == names.end() ? fallback : it->second;
}

int ParseLength(std::string_view value, int base, bool font, const LengthMetrics& metrics)
{
    if (value.empty()) return base;
    if (value[0] == '+' || value[0] == '-') value.remove_prefix(1);
    // The percentage loses its fraction before it is applied, so "12.5%" counts as 12 percent of
    // the base.
    if (!value.empty() && value.back() == '%')
        return ClampLength(static_cast<double>(MulDiv64(base, static_cast<long long>(ReadDecimal(value)), 100)));
    if (value.size() >= 2) {
        const std::string_view unit = value.substr(value.size() - 2);
        const double number = ReadDecimal(value);
        if (unit == "px") return ClampLength(number);
        if (unit == "ex") return ClampLength(number * metrics.xHeight);
        if (unit == "em") return ClampLength(number * metrics.charHeight);
        // Physical units go through the dots per inch and are cut to whole pixels: at 96 dpi,
        // "10pt" is 960 / 72, which gives 13.
        const double dots = number * metrics.dpi;
        if (unit == "in") return ClampLength(dots);
        if (unit == "cm") return ClampLength(dots / 2.54);
        if (unit == "mm") return ClampLength(dots / 25.4);
        if (unit == "pt") return ClampLength(dots / 72);
        if (unit == "pc") return ClampLength(dots / 6);
    }
    const unsigned long number = ReadUnsigned(value);
    // Sizes with a unit have already returned, so only a bare number is looked up: for a font "3"
    // gives 12, but "3px" gives 3. Numbers above 7 are pixels.
    if (font && number >= 1 && number <= 7) {
        static const int sizes[] = {8, 10, 12, 14, 18, 24, 36};
        return sizes[number - 1];
    }
    return ClampLength(static_cast<double>(number));
}

NameValues ParseParameters(std::string_view text)
{
    NameValues out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && !StartsName(text[i])) ++i;
        if (i >= n) break;
        const size_t nameStart = i;
        while (i < n && !IsBlank(text[i]) && text[i] != '=') ++i;
        std::string name(text.substr(nameStart, i - nameStart));
        while (i < n && IsBlank(text[i])) ++i;
        // A name without "=" ends the list; the pairs before it are kept.
        if (i >= n || text[i] != '=') break;
        ++i;
        while (i < n && IsBlank(text[i])) ++i;
        std::string value;
        if (i < n && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i++];
            const size_t close = text.find(quote, i);
            // A quoted value may hold blanks and ends at the same kind of quote. Without a closing
            // one it runs to the end of the text.
            const size_t stop = close == std::string_view::npos ? n : close;
            value = text.substr(i, stop - i);
            i = stop < n ? stop + 1 : n;
        } else {
            const size_t start = i;
            while (i < n && !IsBlank(text[i])) ++i;
            value = text.substr(start, i - start);
        }
        out.emplace_back(std::move(name), std::move(value));
    }
    return out;
}

// Works like ParseParameters but with ":" after the name, and an unquoted value ends at a
// semicolon or blank. A face name of several words therefore needs double quotes.
NameValues ParseDeclarations(std::string_view text)
{
    NameValues out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && !StartsName(text[i])) ++i;
        if (i >= n) break;
        const size_t start = i;
        while (i < n && !IsBlank(text[i]) && text[i] != ':') ++i;
        std::string property(text.substr(start, i - start));
        while (i < n && IsBlank(text[i])) ++i;
        // Leftover words without a colon are skipped. The loop still advances, because the name
        // just read has at least one character.
        if (i >= n || text[i] != ':') continue;
        ++i;
        while (i < n && IsBlank(text[i])) ++i;
        std::string value;
        if (i < n && text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            const size_t stop = close == std::string_view::npos ? n : close;
            value = text.substr(i + 1, stop - i - 1);
            i = stop < n ? stop + 1 : n;
        } else {
            const size_t vstart = i;
            while (i < n && text[i] != ';' && !IsBlank(text[i])) ++i;
            value = text.substr(vstart, i - vstart);
        }
        out.emplace_back(std::move(property), std::move(value));
    }
    return out;
}

void ParseStyleSheet(std::string_view text, std::map<std::string, std::string>& sheet)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && !StartsName(text[i])) ++i;
        if (i >= n) break;
        const size_t start = i;
        while (i < n && !IsBlank(text[i]) && text[i] != '{') ++i;
        const std::string selector = LowerCase(text.substr(start, i - start));
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open + 1);
        const size_t stop = close == std::string_view::npos ? n : close;
        // A later rule for the same selector replaces the earlier one as a whole. A missing
        // closing brace makes the body run to the end of the text.
        sheet[selector] = std::string(text.substr(open + 1, stop - open - 1));
        i = stop < n ? stop + 1 : n;
    }
}

// The first match wins and case matters. The pointer refers into `values` and is valid only while
// that list is unchanged.
const std::string* FindValue(const NameValues& values, std::string_view name)
{
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

} // namespace ardeno::detail
