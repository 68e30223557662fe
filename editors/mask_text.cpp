/*
 * Builds and reads the texts of masked and numeric editors, with no state kept between calls. The
 * mask functions walk the mask once and put out one byte for each of its bytes. For numbers,
 * SignificantDigits rounds once into a fixed digit array, and FormatFloatDisplay then only picks
 * digits from it through DigitAt. ParseFloatDisplay goes the other way, turning the separators
 * into plain decimal text before it converts.
 */
#include "editors/mask_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace ardeno {

CString EmptyMaskDisplay(const CString& mask, char prompt)
{
    std::string display = mask.Str();
    for (char& ch : display) {
        if (IsMaskEditable(ch)) ch = prompt;
    }
    return CString(std::move(display));
}

CString ApplyEditMask(const CString& mask, const CString& text, char prompt)
{
    const std::string_view source = text.View();
    std::string display;
    display.reserve(mask.Str().size());
    size_t next = 0;
    for (char ch : mask.View()) {
        if (IsMaskEditable(ch)) {
            // Mask "##-##" with text "123" gives "12-3_": the dash uses up no text, and the last
            // place finds none left.
            display += next < source.size() ? source[next++] : prompt;
        } else {
            display += ch;
        }
    }
    return CString(std::move(display));
}

namespace {

constexpr int kSignificantDigits = 15;

// The first 15 significant digits of |value| and the count of digits before the decimal point
// (zero or negative when the value is below 1).
struct Digits {
    char digit[kSignificantDigits];
    int pointPosition;
};

// 1234.5 prints as 1.23450000000000e+03, so pointPosition is 4; 0.05 has exponent -2, so it is -1.
Digits SignificantDigits(double magnitude)
{
    // "d.dddddddddddddde±x": scientific notation with 14 digits after the point, correctly
    // rounded and independent of the C locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                      kSignificantDigits - 1);
    Digits d{};
    std::fill(std::begin(d.digit), std::end(d.digit), '0');
    if (result.ec != std::errc()) return d;
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    int count = 0;
    for (size_t i = 0; i < e && i < text.size() && count < kSignificantDigits; ++i) {
        if (text[i] >= '0' && text[i] <= '9') d.digit[count++] = text[i];
    }
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* first = text.data() + e + 1;
        // from_chars accepts a minus sign but no plus, so "+03" would otherwise fail and leave the
        // exponent 0.
        if (first < text.data() + text.size() && *first == '+') ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
    }
    d.pointPosition = magnitude == 0.0 ? 1 : exponent + 1;
    return d;
}

char DigitAt(const Digits& d, int index)
{
    // Places outside the array read as zero. For 0.05 with three decimals the indexes are -1, 0
    // and 1, giving "050".
    return index >= 0 && index < kSignificantDigits ? d.digit[index] : '0';
}

} // namespace

CString FormatFloatDisplay(double value, int decimals, bool grouping, char decimalSep, char thousandsSep)
{
    if (!std::isfinite(value)) value = 0.0;
    decimals = std::clamp(decimals, 0, kMaxDisplayDecimals);
    const Digits d = SignificantDigits(std::fabs(value));

    std::string integerPart;
    if (d.pointPosition <= 0) {
        integerPart.push_back('0');
    } else {
        integerPart.reserve(static_cast<size_t>(d.pointPosition));
        for (int i = 0; i < d.pointPosition; ++i) integerPart += DigitAt(d, i);
    }

    std::string out;
    out.reserve(integerPart.size() * 4 / 3 + static_cast<size_t>(decimals) + 3);
    if (std::signbit(value)) out += '-';
    for (size_t i = 0; i < integerPart.size(); ++i) {
        // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (grouping && i > 0 && (integerPart.size() - i) % 3 == 0) out += thousandsSep;
        out += integerPart[i];
    }
    if (decimals > 0) {
        out += decimalSep;
        // Cutting works because the digits are already rounded: 0.29 is stored slightly below its
        // value, yet shows as 0.29 and not 0.28.
        for (int k = 0; k < decimals; ++k) out += DigitAt(d, d.pointPosition + k);
    }
    return CString(std::move(out));
}

double ParseFloatDisplay(const CString& text, char thousandsSep, char decimalSep)
{
    std::string plain;
    plain.reserve(text.Str().size());
    for (char ch : text.View()) {
        if (ch == thousandsSep) continue;
        // With "." for thousands and "," for decimals, "1.234,5" becomes "1234.5".
        plain += ch == decimalSep ? '.' : ch;
    }

    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    while (first < last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
    if (first < last && *first == '+') {
        ++first;
        if (first < last && *first == '-') return 0.0; // one sign only, as atof
    }
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

} // namespace ardeno
