// The fixed tables of the HTML subset: tags, entities and colour names.
#pragma once

#include <ardeno/platform/types.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ardeno::detail {

enum class HtmlTag {
    None = 0,
    Bold = 1,
    Italic = 2,
    Underline = 3,
    Strike = 4,
    Font = 5,
    Rule = 6,
    Break = 7,
    Tab = 8,
    Left = 9,
    Center = 10,
    Right = 11,
    Justify = 12,
    Baseline = 13,
    Top = 14,
    VCenter = 15,
    Bottom = 16,
    Bitmap = 17,
    Icon = 18,
    ImageList = 19,
    String = 20,
    Styled = 21,
    Span = 22,
    Anchor = 23,
};

// The code of a tag name, matched case-sensitively; None for names outside the map.
HtmlTag TagCode(std::string_view name);
// Content tags have no closing form and leave the style stack alone.
bool IsContentTag(HtmlTag tag);

// Entity → replacement (UTF-8), in the order of the entity names.
const std::vector<std::pair<std::string, std::string>>& EntityTable();

// The named colours (the colour keywords and the system colours, resolved when first asked).
const std::map<std::string, COLORREF, std::less<>>& NamedColours();

} // namespace ardeno::detail
