// The record of the grid's WM_NOTIFY notifications to its host window, and the complete set of
// codes the grid sends in it; and the report an in-place editor sends its grid.
//
// A host reads them in OnNotify (wParam: the grid's control id, lParam: the NM_GRIDCELL):
//     auto* cell = reinterpret_cast<NM_GRIDCELL*>(lParam);
//     if (cell->hdr.code == GVN_FOCUSCHANGED) ShowCell(cell->iRow, cell->iColumn);
// The codes are UINTs, as NMHDR::code is; the negative ones are the platform's list-view codes
// and keep their values (−100, −101, −105, −106), so hosts comparing numbers keep working.
#pragma once

#include <ardeno/export.h>

#include <ardeno/gridcell.h>
#include <ardeno/platform/types.h>

struct ARDENO_API NM_GRIDCELL {
    NMHDR hdr;
    int iRow;
    int iColumn;
};
using LPNM_GRIDCELL = NM_GRIDCELL*;

// ---- The platform's list-view codes the grid borrows --------------------------------------
constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100);
constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
constexpr UINT LVN_BEGINLABELEDITA = static_cast<UINT>(-105);
constexpr UINT LVN_ENDLABELEDITA = static_cast<UINT>(-106);

// ---- Grid notification codes (row and column of the record in brackets) -------------------
/// Focus and selection
constexpr UINT GVN_FOCUSCHANGING = LVN_ITEMCHANGING;  // the focus is about to move [old focus cell]
constexpr UINT GVN_FOCUSCHANGED = LVN_ITEMCHANGED;    // the focus moved [new focus cell]
constexpr UINT GVN_FOCUSCOLUMNCHANGED = 1128;         // ... to another column [new focus cell]
constexpr UINT GVN_FOCUSROWCHANGED = 1129;            // ... to another row [new focus cell]
constexpr UINT GVN_SELECTIONSET = 1133;               // the selected range was set [focus cell]
constexpr UINT GVN_KEYBOARDFOCUS = 1164;              // the grid gained or lost the keyboard focus [focus cell]

/// Editing and values
constexpr UINT GVN_BEGINEDIT = LVN_BEGINLABELEDITA; // an edit begins [edited cell]
constexpr UINT GVN_ENDEDIT = LVN_ENDLABELEDITA;     // an edit ended [edited cell]
constexpr UINT GVN_CELLCHANGED = 1130;              // a cell's value changed [changed cell; -1, -1 after a cut]
constexpr UINT GVN_PASTEBEGIN = 1131;               // a paste begins [target cell]
constexpr UINT GVN_PASTEEND = 1132;                 // a paste ended [target cell]
constexpr UINT GVN_CELLPASTED = 1176;               // one cell was changed by a paste [changed cell]

/// Rows and columns through the menu commands
constexpr UINT GVN_ROWINSERTING = 1074;    // a row is about to be inserted [focus cell]
constexpr UINT GVN_COLUMNINSERTING = 1075; // a column is about to be inserted [focus cell]
constexpr UINT GVN_ROWDELETING = 1077;     // a row is about to be deleted [the row, the focus column]
constexpr UINT GVN_COLUMNDELETING = 1078;  // a column is about to be deleted [the focus row, the column]
constexpr UINT GVN_ROWINSERTED = 1124;     // a row was inserted [inserted row]
constexpr UINT GVN_COLUMNINSERTED = 1125;  // a column was inserted [inserted column]
constexpr UINT GVN_ROWDELETED = 1126;      // a row was deleted [deleted row]
constexpr UINT GVN_COLUMNDELETED = 1127;   // a column was deleted [deleted column]

/// Files
constexpr UINT GVN_SAVED = 1134;  // the grid was saved to a file [0, 0]
constexpr UINT GVN_LOADED = 1135; // the grid was loaded from a file [0, 0]

/// The mouse
constexpr UINT GVN_DBLCLKEDIT = 1144;   // a cell was double-clicked for editing [click cell]
constexpr UINT GVN_LBUTTONDOWN = 1145;  // the left button went down on a cell other than the focus cell [click cell]
constexpr UINT GVN_LBUTTONUP = 1146;    // the left button was released [click cell]
constexpr UINT GVN_RBUTTONDOWN = 1147;  // the right button went down [focus cell]
constexpr UINT GVN_DBLCLK = 1148;       // a double click without key flags, before GVN_DBLCLKEDIT [click cell]
constexpr UINT GVN_BUTTONCLICK = 1154;  // a push-button cell was clicked [head cell of the button]
constexpr UINT GVN_CHECKCLICK = 1174;   // a check box was clicked [click cell]
constexpr UINT GVN_RADIOCLICK = 1175;   // a radio button was clicked [click cell]

/// An editor's end report (WM_NOTIFY with code -106 from control identifier 8): the edited cell,
/// the value, the image index, the editor's own field `reserved` (the icon list's choice) and, in
/// lParam, the virtual key that ended the edit (0: focus lost, mouse or selection).
struct ARDENO_API GV_DISPINFO {
    NMHDR hdr;
    GV_ITEM item;
};
using LPGV_DISPINFO = GV_DISPINFO*;
