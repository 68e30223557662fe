// Tags, entities and colour names of the HTML subset.
#include "tooltip/html/html_maps.h"

#include <ardeno/platform/syscolors.h>

namespace ardeno::detail {

// Translates names found in the text into values the layout can use: a tag name into an HtmlTag
// code, an entity into its replacement characters, a colour name into a COLORREF. The tables are
// function-local statics, built on first use and constant from then on, so a returned reference
// stays valid until the program ends. A tag takes two steps: TagCode gives its code, and
// IsContentTag then tells from that code whether the tag is content or style. Entities and colours
// are handed out as whole tables for the caller to search.
HtmlTag TagCode(std::string_view name)
{
    // Several names share one code, so code that sees just the HtmlTag can't tell them apart: "em"
    // gives Italic like "i", and "middle" gives VCenter like "vcenter". The names under Styled,
    // such as "h1" and "pre", differ by name alone, so the name has to be kept beside the code.
    // The line feed and tab characters are names too, so a tag made from one of them gives the
    // same code as "br" or "t".
    static const std::map<std::string, HtmlTag, std::less<>> tags = {
        {"b", HtmlTag::Bold},          {"i", HtmlTag::Italic},        {"em", HtmlTag::Italic},
        {"u", HtmlTag::Underline},     {"s", HtmlTag::Strike},        {"strike", HtmlTag::Strike},
        {"font", HtmlTag::Font},       {"hr", HtmlTag::Rule},         {"br", HtmlTag::Break},
        {"\n", HtmlTag::Break},        {"t", HtmlTag::Tab},           {"\t", HtmlTag::Tab},
        {"left", HtmlTag::Left},       {"center", HtmlTag::Center},   {"right", HtmlTag::Right},
        {"justify", HtmlTag::Justify}, {"baseline", HtmlTag::Baseline}, {"top", HtmlTag::Top},
        {"vcenter", HtmlTag::VCenter}, {"middle", HtmlTag::VCenter},  {"bottom", HtmlTag::Bottom},
        {"bmp", HtmlTag::Bitmap},      {"icon", HtmlTag::Icon},       {"ilst", HtmlTag::ImageList},
        {"string", HtmlTag::String},   {"body", HtmlTag::Styled},     {"h1", HtmlTag::Styled},
        {"h2", HtmlTag::Styled},       {"h3", HtmlTag::Styled},       {"h4", HtmlTag::Styled},
        {"h5", HtmlTag::Styled},       {"h6", HtmlTag::Styled},       {"code", HtmlTag::Styled},
        {"pre", HtmlTag::Styled},      {"big", HtmlTag::Styled},      {"small", HtmlTag::Styled},
        {"sub", HtmlTag::Styled},      {"sup", HtmlTag::Styled},      {"span", HtmlTag::Span},
        {"a", HtmlTag::Anchor},
    };
    // std::less<> lets find compare the string_view with the keys directly, without building a
    // std::string for the lookup. The whole name must match: "b" gives Bold, "body" gives Styled,
    // and "B" or an empty name gives nothing.
    const auto it = tags.find(name);
    // "table" has no entry in the map, so it gives None just like an unknown name. Code that gets
    // None can't conclude from it that the tag means nothing to the layout.
    return it == tags.end() ? HtmlTag::None : it->second;
}

// Decides from the code alone, so names sharing a code get the same answer: "br" and the line feed
// both give Break and return true, while "b" gives Bold and returns false. The default branch
// takes in the style codes and None. A new content tag therefore needs a case here as well as its
// entry in TagCode; without the case it would be treated as a style tag.
bool IsContentTag(HtmlTag tag)
{
    switch (tag) {
    case HtmlTag::Rule:
    case HtmlTag::Break:
    case HtmlTag::Tab:
    case HtmlTag::Bitmap:
    case HtmlTag::Icon:
    case HtmlTag::ImageList:
    case HtmlTag::String: return true;
    default: return false;
    }
}

// A vector of pairs keeps the entries in written order and has no lookup by key, so a caller has
// to walk it. The keys include the ampersand and the semicolon. "&lt;" gives two characters where
// "&gt;" gives one: "a&lt;b" becomes "a<<b". Entities are replaced while the text is prepared,
// before the layout reads its tags, so the doubled sign is what the layout meets.
const std::vector<std::pair<std::string, std::string>>& EntityTable()
{
    // The symbols are written as characters; they are shown in the active code page.
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&amp;", "&"},        {"&bull;", "\u2022"}, {"&copy;", "\u00A9"}, {"&euro;", "\u20AC"},
        {"&gt;", ">"},         {"&iquest;", "\u00BF"}, {"&lt;", "<<"},     {"&nbsp;", " "},
        {"&para;", "\u00B6"},  {"&pound;", "\u00A3"}, {"&quot;", "\""},    {"&reg;", "\u00AE"},
        {"&trade;", "\u2122"},
    };
    return entities;
}

// Puts keyword colours and system colours into one map, so a caller looks up "navy" and "window"
// the same way. The keys are in lower case and must match exactly: "Red" is not found unless the
// caller lowers it first.
const std::map<std::string, COLORREF, std::less<>>& NamedColours()
{
    // The lambda is called on the spot, so the map is filled while the static is initialised,
    // which C++ does once even when several threads arrive together. Working on a local map inside
    // it allows the system colours to be added in a loop although the finished map is const.
    static const std::map<std::string, COLORREF, std::less<>> colours = [] {
        // Some values appear under two names: "aqua" and "cyan" are both RGB(0, 255, 255),
        // "fuchsia" and "magenta" both RGB(255, 0, 255). A search from a value back to its name
        // would therefore not be unique.
        std::map<std::string, COLORREF, std::less<>> m = {
            {"aqua", RGB(0x00, 0xFF, 0xFF)}, {"black", RGB(0x00, 0x00, 0x00)}, {"blue", RGB(0x00, 0x00, 0xFF)},
            {"brown", RGB(0xA5, 0x2A, 0x2A)}, {"cyan", RGB(0x00, 0xFF, 0xFF)}, {"gold", RGB(0xFF, 0xD7, 0x00)},
            {"gray", RGB(0x80, 0x80, 0x80)}, {"green", RGB(0x00, 0x80, 0x00)}, {"magenta", RGB(0xFF, 0x00, 0xFF)},
            {"maroon", RGB(0x80, 0x00, 0x00)}, {"navy", RGB(0x00, 0x00, 0x80)}, {"olive", RGB(0x80, 0x80, 0x00)},
            {"orange", RGB(0xFF, 0xA5, 0x00)}, {"pink", RGB(0xFF, 0xC0, 0xCB)}, {"purple", RGB(0x80, 0x00, 0x80)},
            {"red", RGB(0xFF, 0x00, 0x00)}, {"silver", RGB(0xC0, 0xC0, 0xC0)}, {"snow", RGB(0xFF, 0xFA, 0xFA)},
            {"violet", RGB(0xEE, 0x82, 0xEE)}, {"white", RGB(0xFF, 0xFF, 0xFF)}, {"yellow", RGB(0xFF, 0xFF, 0x00)},
            {"aliceblue", RGB(0xF0, 0xF8, 0xFF)}, {"antiquewhite", RGB(0xFA, 0xEB, 0xD7)},
            {"aquamarine", RGB(0x7F, 0xFF, 0xD4)}, {"azure", RGB(0xF0, 0xFF, 0xFF)}, {"beige", RGB(0xF5, 0xF5, 0xDC)},
            {"bisque", RGB(0xFF, 0xE4, 0xC4)}, {"blanchedalmond", RGB(0xFF, 0xEB, 0xCD)},
            {"blueviolet", RGB(0x8A, 0x2B, 0xE2)}, {"burlywood", RGB(0xDE, 0xB8, 0x87)},
            {"cadetblue", RGB(0x5F, 0x9E, 0xA0)}, {"chartreuse", RGB(0x7F, 0xFF, 0x00)},
            {"chocolate", RGB(0xD2, 0x69, 0x1E)}, {"coral", RGB(0xFF, 0x7F, 0x50)},
            {"cornflowerblue", RGB(0x64, 0x95, 0xED)}, {"cornsilk", RGB(0xFF, 0xF8, 0xDC)},
            {"crimson", RGB(0xDC, 0x14, 0x3C)}, {"darkblue", RGB(0x00, 0x00, 0x8B)}, {"darkcyan", RGB(0x00, 0x8B, 0x8B)},
            {"darkgoldenrod", RGB(0xB8, 0x86, 0x0B)}, {"darkgray", RGB(0xA9, 0xA9, 0xA9)},
            {"darkgreen", RGB(0x00, 0x64, 0x00)}, {"darkkhaki", RGB(0xBD, 0xB7, 0x6B)},
            {"darkmagenta", RGB(0x8B, 0x00, 0x8B)}, {"darkolivegreen", RGB(0x55, 0x6B, 0x2F)},
            {"darkorange", RGB(0xFF, 0x8C, 0x00)}, {"darkorchid", RGB(0x99, 0x32, 0xCC)},
            {"darkred", RGB(0x8B, 0x00, 0x00)}, {"darksalmon", RGB(0xE9, 0x96, 0x7A)},
            {"darkseagreen", RGB(0x8F, 0xBC, 0x8F)}, {"darkslateblue", RGB(0x48, 0x3D, 0x8B)},
            {"darkslategray", RGB(0x2F, 0x4F, 0x4F)}, {"darkturquoise", RGB(0x00, 0xCE, 0xD1)},
            {"darkviolet", RGB(0x94, 0x00, 0xD3)}, {"deeppink", RGB(0xFF, 0x14, 0x93)},
            {"deepskyblue", RGB(0x00, 0xBF, 0xFF)}, {"dimgray", RGB(0x69, 0x69, 0x69)},
            {"dodgerblue", RGB(0x1E, 0x90, 0xFF)}, {"firebrick", RGB(0xB2, 0x22, 0x22)},
            {"floralwhite", RGB(0xFF, 0xFA, 0xF0)}, {"forestgreen", RGB(0x22, 0x8B, 0x22)},
            {"fuchsia", RGB(0xFF, 0x00, 0xFF)}, {"gainsboro", RGB(0xDC, 0xDC, 0xDC)},
            {"ghostwhite", RGB(0xF8, 0xF8, 0xFF)}, {"goldenrod", RGB(0xDA, 0xA5, 0x20)},
            {"greenyellow", RGB(0xAD, 0xFF, 0x2F)}, {"honeydew", RGB(0xF0, 0xFF, 0xF0)},
            {"hotpink", RGB(0xFF, 0x69, 0xB4)}, {"indianred", RGB(0xCD, 0x5C, 0x5C)}, {"indigo", RGB(0x4B, 0x00, 0x82)},
            {"ivory", RGB(0xFF, 0xFF, 0xF0)}, {"khaki", RGB(0xF0, 0xE6, 0x8C)}, {"lavender", RGB(0xE6, 0xE6, 0xFA)},
            {"lavenderblush", RGB(0xFF, 0xF0, 0xF5)}, {"lawngreen", RGB(0x7C, 0xFC, 0x00)},
            {"lemonchiffon", RGB(0xFF, 0xFA, 0xCD)}, {"lightblue", RGB(0xAD, 0xD8, 0xE6)},
            {"lightcoral", RGB(0xF0, 0x80, 0x80)}, {"lightcyan", RGB(0xE0, 0xFF, 0xFF)},
            {"lightgoldenrodyellow", RGB(0xFA, 0xFA, 0xD2)}, {"lightgreen", RGB(0x90, 0xEE, 0x90)},
            {"lightgrey", RGB(0xD3, 0xD3, 0xD3)}, {"lightpink", RGB(0xFF, 0xB6, 0xC1)},
            {"lightsalmon", RGB(0xFF, 0xA0, 0x7A)}, {"lightseagreen", RGB(0x20, 0xB2, 0xAA)},
            {"lightskyblue", RGB(0x87, 0xCE, 0xFA)}, {"lightslategray", RGB(0x77, 0x88, 0x99)},
            {"lightsteelblue", RGB(0xB0, 0xC4, 0xDE)}, {"lightyellow", RGB(0xFF, 0xFF, 0xE0)},
            {"lime", RGB(0x00, 0xFF, 0x00)}, {"limegreen", RGB(0x32, 0xCD, 0x32)}, {"linen", RGB(0xFA, 0xF0, 0xE6)},
            {"mediumaquamarine", RGB(0x66, 0xCD, 0xAA)}, {"mediumblue", RGB(0x00, 0x00, 0xCD)},
            {"mediumorchid", RGB(0xBA, 0x55, 0xD3)}, {"mediumpurple", RGB(0x93, 0x70, 0xDB)},
            {"mediumseagreen", RGB(0x3C, 0xB3, 0x71)}, {"mediumslateblue", RGB(0x7B, 0x68, 0xEE)},
            {"mediumspringgreen", RGB(0x00, 0xFA, 0x9A)}, {"mediumturquoise", RGB(0x48, 0xD1, 0xCC)},
            {"mediumvioletred", RGB(0xC7, 0x15, 0x85)}, {"midnightblue", RGB(0x19, 0x19, 0x70)},
            {"mintcream", RGB(0xF5, 0xFF, 0xFA)}, {"mistyrose", RGB(0xFF, 0xE4, 0xE1)},
            {"moccasin", RGB(0xFF, 0xE4, 0xB5)}, {"navajowhite", RGB(0xFF, 0xDE, 0xAD)},
            {"oldlace", RGB(0xFD, 0xF5, 0xE6)}, {"olivedrab", RGB(0x6B, 0x8E, 0x23)}, {"orangered", RGB(0xFF, 0x45, 0x00)},
            {"orchid", RGB(0xDA, 0x70, 0xD6)}, {"palegoldenrod", RGB(0xEE, 0xE8, 0xAA)},
            {"palegreen", RGB(0x98, 0xFB, 0x98)}, {"paleturquoise", RGB(0xAF, 0xEE, 0xEE)},
            {"palevioletred", RGB(0xDB, 0x70, 0x93)}, {"papayawhip", RGB(0xFF, 0xEF, 0xD5)},
            {"peachpuff", RGB(0xFF, 0xDA, 0xB9)}, {"peru", RGB(0xCD, 0x85, 0x3F)}, {"plum", RGB(0xDD, 0xA0, 0xDD)},
            {"powderblue", RGB(0xB0, 0xE0, 0xE6)}, {"rosybrown", RGB(0xBC, 0x8F, 0x8F)},
            {"royalblue", RGB(0x41, 0x69, 0xE1)}, {"saddlebrown", RGB(0x8B, 0x45, 0x13)},
            {"salmon", RGB(0xFA, 0x80, 0x72)}, {"sandybrown", RGB(0xF4, 0xA4, 0x60)}, {"seagreen", RGB(0x2E, 0x8B, 0x57)},
            {"seashell", RGB(0xFF, 0xF5, 0xEE)}, {"sienna", RGB(0xA0, 0x52, 0x2D)}, {"skyblue", RGB(0x87, 0xCE, 0xEB)},
            {"slateblue", RGB(0x6A, 0x5A, 0xCD)}, {"slategray", RGB(0x70, 0x80, 0x90)},
            {"springgreen", RGB(0x00, 0xFF, 0x7F)}, {"steelblue", RGB(0x46, 0x82, 0xB4)}, {"tan", RGB(0xD2, 0xB4, 0x8C)},
            {"teal", RGB(0x00, 0x80, 0x80)}, {"thistle", RGB(0xD8, 0xBF, 0xD8)}, {"tomato", RGB(0xFF, 0x63, 0x47)},
            {"turquoise", RGB(0x40, 0xE0, 0xD0)}, {"wheat", RGB(0xF5, 0xDE, 0xB3)}, {"whitesmoke", RGB(0xF5, 0xF5, 0xF5)},
            {"yellowgreen", RGB(0x9A, 0xCD, 0x32)},
        };
        // The numbers are the indices passed to GetSysColor. Three of them serve two names: 15 for
        // "buttonface" and "threedface", 16 for "buttonshadow" and "threedshadow", 20 for
        // "buttonhighlight" and "threedhighlight". The 28 names thus cover the 25 indices from 0
        // to 24, and a changed index must be changed under both names.
        const std::pair<const char*, int> system[] = {
            {"activeborder", 10},     {"activecaption", 2},        {"appworkspace", 12},
            {"background", 1},        {"buttonface", 15},          {"buttonhighlight", 20},
            {"buttonshadow", 16},     {"buttontext", 18},          {"captiontext", 9},
            {"graytext", 17},         {"highlight", 13},           {"highlighttext", 14},
            {"inactiveborder", 11},   {"inactivecaption", 3},      {"inactivecaptiontext", 19},
            {"infobackground", 24},   {"infotext", 23},            {"menu", 4},
            {"menutext", 7},          {"scrollbar", 0},            {"threeddarkshadow", 21},
            {"threedface", 15},       {"threedhighlight", 20},     {"threedlightshadow", 22},
            {"threedshadow", 16},     {"window", 5},               {"windowframe", 6},
            {"windowtext", 8},
        };
        // The map stores the colour and not the index, so system colours changed while the program
        // runs don't reach later lookups. The assignment would replace a keyword of the same name,
        // but the two lists share none.
        for (const auto& [name, index] : system) m[name] = GetSysColor(index);
        return m;
    }();
    return colours;
}

} // namespace ardeno::detail
