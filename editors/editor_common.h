// What every in-place editor shares: the identifier and the end report it sends its grid, the
// first-character rules of the text editors, and the cursors the editors show.
#pragma once

#include <ardeno/gridnotify.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/wnd.h>

class CGridCtrl;
class CUserDialog;

namespace ardeno::editors {

// The identifier the grid gives every editor.
inline constexpr UINT kEditorId = 8;
// The item format the date editor reports: single line, vertically centred.
inline constexpr UINT kDateReportFormat = 36;

// The fields of an end report beyond the cell and the value.
struct EndReport {
    int row = -1;
    int col = -1;
    CString text;
    UINT lastKey = 0;
    int image = -1;
    DWORD reserved = 0;
    UINT format = 0;
};

// Sends the end report to the editor's owner (its parent, the grid, unless an owner was set),
// synchronously. The editor may be gone when this returns only if the grid destroyed it.
void SendEndReport(CWnd& editor, const EndReport& report);

// The grid the editor works for: its owner or parent, when that is a grid.
CGridCtrl* GridOf(const CWnd& editor);

// The selection and typing that the key or character which opened a text edit calls for:
// 0 or 1 (mouse), Tab, Space, the paging, Home, End and arrow keys select the whole text; Enter
// puts the caret after the text; Backspace does so and deletes the last character; any other
// character replaces the whole text. The caret is then scrolled into view.
void ApplyFirstChar(CEdit& edit, UINT firstChar);

// True for a first character that the text replaces the text with (not the mouse, a key of the
// selecting kind, Enter or Backspace).
bool IsTypedFirstChar(UINT firstChar);

// True for a key-down that ends a text edit: Page Up, Page Down and the arrows, when the edit
// leaves on arrows (it was not opened by the mouse) or Control is held.
bool LeavesOnKeyDown(UINT key, BOOL exitOnArrows);

// True for the keys 37 to 40 that keep a list, icon list or date editor from opening.
inline bool IsArrowKey(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

// The library's cursors: the hand over list and date editors, the cross the grid shows again
// when a text editor or a button container goes.
inline constexpr UINT kHandCursorId = 17118;
inline constexpr UINT kCrossCursorId = 17107;
void ShowLibraryCursor(UINT id);

// The folder dialog of the folder button editor, starting at `initial`; true with the chosen
// folder in `chosen` when the user confirms.
bool ChooseFolder(const CString& initial, CString& chosen);

// Runs a user dialog modally with `value` in its m_strValue; true with the dialog's m_strValue in
// `result` when it ends with OK. False without a dialog.
bool RunUserDialog(CUserDialog* dialog, const CString& value, CString& result);

// Registers a container window class of the button and slider editors once: double clicks,
// redraw on size changes, the arrow cursor, the button face behind. A failed registration throws
// CResourceException.
void RegisterContainerClass(const char* className);

} // namespace ardeno::editors
