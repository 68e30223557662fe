// The style record of one nesting level of the HTML subset, and the declarations that change it.
#pragma once

#include <ardeno/platform/types.h>

#include "tooltip/html/html_values.h"

#include <string>

namespace ardeno::detail {

enum HtmlAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2, kAlignJustify = 3 };
enum HtmlVAlign { kVAlignTop = 0, kVAlignMiddle = 1, kVAlignBottom = 2, kVAlignBaseline = 3 };

// Font heights are kept inside this range: larger glyphs than any screen shows are a mistake in
// the data, and the toolkit renders them very slowly.
constexpr int kMaxFontHeight = 1000;
// Borders, margins and paddings are at most this wide.
constexpr int kMaxBoxWidth = 1000;

struct HtmlStyle {
    std::string tag; // the tag that opened this level (closing tags match it)
    int fontHeight = 16;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool overline = false;
    std::string face = "Verdana";
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    COLORREF borderLight = 0x000000;
    COLORREF borderDark = 0x000000;
    COLORREF bkMiddle = 0xFFFFFF;
    COLORREF bkEnd = 0xFFFFFF;
    int bkMode = 1; // 1 transparent, 2 opaque
    int bkEffect = -1;
    int align = kAlignLeft;
    int valign = kVAlignBaseline;
    int borderStyle = 0;
    int borderWidth = 0;
    int transform = 0; // 0 none, 1 upper, 2 lower, 3 capitalize
    int margin = 2;
    int padding = 0;
    // The open link: its number in text order (-1 outside links), kind (1 href, 2 msg), target.
    int link = -1;
    int linkKind = 0;
    std::string linkTarget;
};

// Changes the style by a declaration list ("font-size: 10pt; color: red").
void ApplyDeclarations(HtmlStyle& style, std::string_view declarations, const LengthMetrics& metrics);

// The border style code of a "border-style" keyword (-1 when it is not one).
int BorderStyleCode(std::string_view value);

} // namespace ardeno::detail
