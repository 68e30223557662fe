// Reinforcing-bar names: prefix by steel strength, then the size.
#include "manager/bar_names.h"

#include <ardeno/platform/codepage.h>
#include <ardeno/units.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace ardeno::detail {

CString RoundBarSymbol()
{
    return CString(CodePage::FromUtf8("Φ"));
}

CString BarName(double diameter, double fy, double defaultFy)
{
    // The replacement comes before both prefix tests, so a defaultFy of 0 still gives the
    // round-bar symbol. With fy -1 and defaultFy 4000 the prefix is "H".
    if (std::fabs(fy + 1.0) <= 1e-05) fy = defaultFy;
    CString prefix = fy > 3000 ? "H" : "D";
    if (std::fabs(fy) <= 1e-05) prefix = RoundBarSymbol();
    if (diameter == 0.0) return CString();
    return prefix + FormatBarSize(diameter);
}

double BarDiameter(const CString& name)
{
    const std::string symbol = RoundBarSymbol().Str();
    const std::string& text = name.Str();
    std::string rest;
    rest.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The symbol can take several bytes, so it is matched as a whole before the text is looked
        // at character by character.
        if (!symbol.empty() && text.compare(i, symbol.size(), symbol) == 0) {
            i += symbol.size();
            continue;
        }
        // Stepping by whole characters keeps the second byte of a double-byte character from being
        // mistaken for a prefix letter. "H25" leaves "25", which reads as 25.
        const size_t length = CodePage::CharLength(text.data() + i, text.size() - i);
        const char ch = text[i];
        if (!(length == 1 && (ch == 'D' || ch == 'H' || ch == 'd' || ch == 'h'))) rest.append(text, i, length);
        i += length;
    }
    return std::atof(rest.c_str());
}

} // namespace ardeno::detail
