// Declarations of the style sheet and of "style" parameters.
#include "tooltip/html/html_style.h"

#include <algorithm>

namespace ardeno::detail {

// Turns declaration text such as "font-size: 10pt; color: red" into changes of one HtmlStyle
// record. ApplyDeclarations lets ParseDeclarations split the text into pairs and hands them in
// order to ApplyOne, so a later declaration sees, and can override, what an earlier one set.
// Relative values are resolved against the field they replace, which makes the record both input
// and result. An unknown property changes nothing. Border keywords become the codes that the table
// attributes share, with -1 for a word that is not one.
int BorderStyleCode(std::string_view value)
{
    if (value.empty() || value == "none") return 0;
    if (value == "solid") return 1;
    if (value == "dashed") return 2;
    if (value == "dotted") return 3;
    if (value == "QVDOUBLE") return 6;
    return -1;
}

namespace {

// Words are applied from left to right and add up, while "none" clears all three lines:
// "none,underline" leaves only the underline. An unquoted value ends at a blank in
// ParseDeclarations, so several words arrive here joined by commas or in quotes.
void ApplyTextDecoration(HtmlStyle& style, std::string_view value)
{
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == ',')) ++i;
        const size_t start = i;
        while (i < value.size() && value[i] != ' ' && value[i] != ',') ++i;
        const std::string_view word = value.substr(start, i - start);
        if (word == "none") style.underline = style.strikeOut = style.overline = false;
        else if (word == "underline") style.underline = true;
        else if (word == "line-through") style.strikeOut = true;
        else if (word == "overline") style.overline = true;
    }
}

void ApplyOne(HtmlStyle& style, const std::string& property, const std::string& value, const LengthMetrics& metrics)
{
    if (property == "font-size") {
        // A percentage refers to the height in force so far: 150% of 16 gives 24. The lower bound
        // of 1 keeps a zero or unreadable size from becoming a font height of 0.
        style.fontHeight = std::clamp(ParseLength(value, style.fontHeight, true, metrics), 1, kMaxFontHeight);
    } else if (property == "font-family") {
        // Windows face names hold 31 characters and a terminator, so longer names are cut. An
        // empty value keeps the inherited face.
        if (!value.empty()) style.face = value.substr(0, 31);
    } else if (property == "font-style") {
        if (value.empty() || value == "normal") style.italic = false;
        else if (value == "italic" || value == "oblique") style.italic = true;
    } else if (property == "font-weight") {
        if (value.empty() || value == "normal") style.weight = 400;
        else if (value == "bold") style.weight = 700;
        else if (value == "bolder") style.weight = 900;
        else if (value == "lighter") style.weight = 100;
        else style.weight = static_cast<int>(std::min<unsigned long>(ReadUnsigned(value), 1000));
    } else if (property == "text-align") {
        if (value.empty() || value == "left") style.align = kAlignLeft;
        else if (value == "center") style.align = kAlignCenter;
        else if (value == "right") style.align = kAlignRight;
    } else if (property == "text-transform") {
        if (value.empty() || value == "none") style.transform = 0;
        else if (value == "uppercase") style.transform = 1;
        else if (value == "lowercase") style.transform = 2;
        else if (value == "capitalize") style.transform = 3;
    } else if (property == "color") {
        style.textColour = ParseColour(value, style.textColour);
    } else if (property == "background-color") {
        if (value == "transparent") {
            style.bkMode = 1;
        } else {
            style.bkColour = ParseColour(value, style.bkColour);
            // ReadBox takes a sheet's background for a table or cell only when it finds mode 2
            // here.
            style.bkMode = 2;
        }
    } else if (property == "text-decoration") {
        ApplyTextDecoration(style, value);
    } else if (property == "vertical-align") {
        if (value.empty() || value == "baseline") style.valign = kVAlignBaseline;
        else if (value == "middle" || value == "vcenter") style.valign = kVAlignMiddle;
        else if (value == "top") style.valign = kVAlignTop;
        else if (value == "bottom") style.valign = kVAlignBottom;
    } else if (property == "border-color") {
        style.borderLight = style.borderDark = ParseColour(value, style.borderLight);
    } else if (property == "border-width" || property == "size") {
        // The keywords scale the current width in whole pixels: from 4, "thin" gives 3 and "thick"
        // 5, while "medium" keeps 4.
        int width = style.borderWidth;
        if (value == "thin") width = style.borderWidth * 75 / 100;
        else if (value == "thick") width = style.borderWidth * 125 / 100;
        else if (value != "medium") width = ParseLength(value, style.borderWidth, false, metrics);
        style.borderWidth = std::min(width, kMaxBoxWidth);
        // Width and style are kept in step: a zero width removes the style, and a width without a
        // style becomes solid. The "border-style" branch does the reverse by giving a visible
        // style at least one pixel.
        if (style.borderWidth == 0) style.borderStyle = 0;
        else if (style.borderStyle == 0) style.borderStyle = 1;
    } else if (property == "border-style") {
        const int code = BorderStyleCode(value);
        if (code < 0) return;
        style.borderStyle = code;
        if (code != 0 && style.borderWidth == 0) style.borderWidth = 1;
    } else if (property == "margin") {
        style.margin = std::min(ParseLength(value, style.margin, false, metrics), kMaxBoxWidth);
    } else if (property == "padding") {
        style.padding = std::min(ParseLength(value, style.padding, false, metrics), kMaxBoxWidth);
    }
}

} // namespace

void ApplyDeclarations(HtmlStyle& style, std::string_view declarations, const LengthMetrics& metrics)
{
    for (const auto& [property, value] : ParseDeclarations(declarations)) ApplyOne(style, property, value, metrics);
}

} // namespace ardeno::detail
