// The layouts of the library's colour dialogs: the CAD colour dialog 16997 and the colour pop-up
// 16994, with the ids of their controls.
#pragma once

#include <ardeno/platform/types.h>

namespace ardeno::detail {

// ---- CAD colour dialog ----------------------------------------------------------------------
constexpr UINT kCadColorDialogId = 16997;
constexpr UINT kFirstStandardSwatchId = 17098; // 17098 to 17106: indexes 0 to 8
constexpr int kStandardSwatchCount = 9;
constexpr UINT kFirstGreySwatchId = 17108; // 17108 to 17113: indexes 250 to 255
constexpr int kGreySwatchCount = 6;
constexpr long kFirstGreyIndex = 250;
constexpr UINT kByLayerButtonId = 17114;
constexpr UINT kByColorButtonId = 17115;
constexpr UINT kColorFieldId = 17116;
constexpr UINT kChosenSwatchId = 17117;
constexpr UINT kUpperStripId = 17123;
constexpr UINT kLowerStripId = 17124;

// ---- Colour pop-up --------------------------------------------------------------------------
constexpr UINT kColorPopupDialogId = 16994;
constexpr int kPopupColorCount = 20;
// The id of the k-th colour button, in row order (17094, 5102 to 5119, 17095); 0 for no button.
UINT PopupColorButtonId(int k);
// The k of a colour button id, -1 for another id.
int PopupColorIndex(UINT id);
constexpr UINT kOtherColorButtonId = 17096;
constexpr UINT kCadColorsButtonId = 17097;

// Register the layout under its id unless the host registered one of its own there.
void EnsureCadColorDialogTemplate();
void EnsureColorPopupTemplate();

} // namespace ardeno::detail
