// Layout tables of the colour dialogs, in dialog units of their fonts.
#include "resources/color_dialogs.h"

#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>

namespace ardeno::detail {
namespace {

// Owner-drawn buttons leave their painting to the dialog. They have no WS_TABSTOP, so the Tab key
// passes over them.
constexpr DWORD kSwatch = WS_CHILD | BS_OWNERDRAW;
constexpr DWORD kGroup = WS_CHILD | BS_GROUPBOX;
constexpr DWORD kPush = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;

DialogTemplate CadColorDialogTemplate()
{
    DialogTemplate tpl{"", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 187, 183, {}};
    // Dialog units scale with the font, so changing the face or size rescales every position
    // below.
    tpl.fontFace = "굴림";
    tpl.fontSize = 9;
    auto& items = tpl.items;
    // Group boxes and the label share the id -1 because no code here needs to find them by id.
    items.push_back({"BUTTON", "Sandard Colors", static_cast<UINT>(-1), kGroup, 3, 0, 128, 26});
    // Swatches are 12 wide at a step of 13, leaving a gap of 1. The last one, k = 8, starts at 113
    // and ends at 125, inside the group that ends at 131.
    for (int k = 0; k < kStandardSwatchCount; ++k)
        items.push_back({"BUTTON", "", kFirstStandardSwatchId + k, kSwatch, 9 + 13 * k, 9, 12, 13});
    items.push_back({"BUTTON", "Gray Shades", static_cast<UINT>(-1), kGroup, 3, 31, 89, 28});
    for (int k = 0; k < kGreySwatchCount; ++k)
        items.push_back({"BUTTON", "", kFirstGreySwatchId + k, kSwatch, 9 + 13 * k, 41, 12, 13});
    items.push_back({"BUTTON", "Logical Colors", static_cast<UINT>(-1), kGroup, 96, 31, 89, 28});
    items.push_back({"BUTTON", "BYLAYER", kByLayerButtonId, kPush, 100, 41, 40, 14});
    items.push_back({"BUTTON", "BYCOLOR", kByColorButtonId, kPush, 141, 41, 40, 14});
    items.push_back({"BUTTON", "", kUpperStripId, kSwatch, 5, 65, 175, 34});
    items.push_back({"BUTTON", "", kLowerStripId, kSwatch, 5, 101, 175, 34});
    items.push_back({"STATIC", "Color", static_cast<UINT>(-1), WS_CHILD | SS_LEFT, 39, 145, 22, 10});
    items.push_back({"EDIT", "", kColorFieldId, WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 62, 143, 60, 13});
    items.push_back({"BUTTON", "", kChosenSwatchId, kSwatch, 124, 143, 13, 14});
    items.push_back({"BUTTON", "OK", static_cast<UINT>(IDOK), WS_CHILD | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 27, 164, 50, 14});
    items.push_back({"BUTTON", "Cancel", static_cast<UINT>(IDCANCEL), kPush, 110, 164, 50, 14});
    return tpl;
}

DialogTemplate ColorPopupTemplate()
{
    DialogTemplate tpl{"", WS_POPUP | WS_BORDER | DS_SETFONT, 50, 83, {}};
    tpl.fontFace = "MS Sans Serif";
    tpl.fontSize = 8;
    constexpr int kColumns[] = {1, 13, 25, 37};
    constexpr int kRows[] = {1, 12, 24, 36, 48};
    // Buttons fill rows of four: k = 7 takes column 3 and row 1, so x 37 and y 12. The 20 colours
    // use all five rows, and a larger count needs more entries in kRows or the index runs past its
    // end.
    for (int k = 0; k < kPopupColorCount; ++k)
        tpl.items.push_back({"BUTTON", "", PopupColorButtonId(k), kSwatch, kColumns[k % 4], kRows[k / 4], 11, 10});
    tpl.items.push_back({"BUTTON", "Other...", kOtherColorButtonId, kPush, 1, 60, 47, 11});
    tpl.items.push_back({"BUTTON", "Cad Colors...", kCadColorsButtonId, kPush, 1, 71, 47, 11});
    return tpl;
}

// The layout is built only when the id is free, so repeated calls cost a lookup and an earlier
// registration stays in force.
void EnsureTemplate(UINT id, DialogTemplate (*make)())
{
    if (!FindDialogTemplate(id)) RegisterDialogTemplate(id, make());
}

} // namespace

UINT PopupColorButtonId(int k)
{
    if (k < 0 || k >= kPopupColorCount) return 0;
    if (k == 0) return 17094;
    if (k == kPopupColorCount - 1) return 17095;
    // The middle buttons run from k = 1, id 5102, to k = 18, id 5102 + 17 = 5119. The first and
    // last have ids outside that run, so an id cannot be turned into k by subtraction.
    return 5102 + static_cast<UINT>(k - 1);
}

// Searches with PopupColorButtonId itself, so the two mappings cannot drift apart. Id 0 gives -1,
// since no valid k has it.
int PopupColorIndex(UINT id)
{
    for (int k = 0; k < kPopupColorCount; ++k)
        if (PopupColorButtonId(k) == id) return k;
    return -1;
}

// Call this before the dialog is looked up by its id; it may be called each time.
void EnsureCadColorDialogTemplate()
{
    EnsureTemplate(kCadColorDialogId, CadColorDialogTemplate);
}

void EnsureColorPopupTemplate()
{
    EnsureTemplate(kColorPopupDialogId, ColorPopupTemplate);
}

} // namespace ardeno::detail
