// Texts of the colour pickers: the colour list's fixed items and what the CAD colour dialog's
// colour field may hold.
#pragma once

#include <ardeno/platform/cstring.h>

namespace ardeno::detail {

// The colour list's fixed items, index: text: 0 "ByBlock", 1 "Red" to 7 "White", 8 "8", 9 "9",
// 10 "Select Color...". Item i shows picture i of the swatch bitmap.
constexpr int kColorListItemCount = 11;
constexpr int kSelectColorItem = 10;
const char* ColorListItemText(int index);

constexpr const char* kNotFoundText = "NOT FOUND";
constexpr const char* kByLayerText = "BYLAYER";
constexpr const char* kByColorText = "BYCOLOR";

// A valid colour field: an index 0 to 255 (decimal), a logical word (BYLAYER, BYCOLOR) or the
// name of one of the list's named colours (ByBlock, Red to White), blanks around it ignored,
// words and names in any case.
struct CadColorChoice {
    long index = 0;  // the colour is this index's; the logical words stand on index 0
    CString text;    // the decimal index, or the logical word in capitals
};
bool ParseCadColorText(const CString& text, CadColorChoice& choice);
bool IsLogicalColorText(const CString& text);

} // namespace ardeno::detail
