// Reading the CAD colour dialog's field and the colour list's item texts.
#include "pickers/cad_color_text.h"

#include <string>

namespace ardeno::detail {
namespace {

constexpr const char* kItemTexts[kColorListItemCount] = {
    "ByBlock", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White", "8", "9", "Select Color...",
};
constexpr int kNamedColors = 8; // ByBlock to White stand for indexes 0 to 7

bool ParseIndex(const std::string& digits, long& index)
{
    // At most three digits keep the value small; leading zeros are allowed ("007").
    size_t first = digits.find_first_not_of('0');
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    if (first == std::string::npos) first = digits.size() - 1;
    if (digits.size() - first > 3) return false;
    index = std::stol(digits.substr(first));
    return index <= 255;
}

} // namespace

const char* ColorListItemText(int index)
{
    return index >= 0 && index < kColorListItemCount ? kItemTexts[index] : "";
}

bool IsLogicalColorText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed.CompareNoCase(kByLayerText) == 0 || trimmed.CompareNoCase(kByColorText) == 0;
}

bool ParseCadColorText(const CString& text, CadColorChoice& choice)
{
    CString trimmed = text;
    trimmed.Trim();
    long index = 0;
    if (ParseIndex(trimmed.Str(), index)) {
        choice.index = index;
        choice.text.Format("%ld", index);
        return true;
    }
    if (IsLogicalColorText(trimmed)) {
        choice.index = 0;
        choice.text = trimmed;
        choice.text.MakeUpper();
        return true;
    }
    for (int i = 0; i < kNamedColors; ++i) {
        if (trimmed.CompareNoCase(kItemTexts[i]) == 0) {
            choice.index = i;
            choice.text.Format("%d", i);
            return true;
        }
    }
    return false;
}

} // namespace ardeno::detail
