// Mouse modes, command ids and resource ids of the grid's mouse and keyboard handling.
#pragma once

/// The mouse mode of a grid (SetMouseMode / GetMouseMode exchange these values).
constexpr int GM_IDLE = 0;
constexpr int GM_PICK_ALL = 1;      // a press on the top-left fixed corner
constexpr int GM_PICK_COLUMNS = 2;  // a press on a column header; moving extends the columns
constexpr int GM_PICK_ROWS = 3;     // a press on a row header (or a cell in list mode)
constexpr int GM_PICK_CELLS = 4;    // a press on a cell; moving extends the cells
constexpr int GM_ROW_BORDER = 6;    // the pointer rests on a row border inside the fixed columns
constexpr int GM_ROW_DRAG = 7;      // a row border is being dragged
constexpr int GM_COLUMN_BORDER = 8; // the pointer rests on a column border inside the fixed rows
constexpr int GM_COLUMN_DRAG = 9;   // a column border is being dragged
constexpr int GM_EDIT_ON_RELEASE = 10; // set by a host: the next release opens the focus cell's editor

/// Commands of the grid's context menu and of the edit shortcuts.
constexpr unsigned ID_GRID_UNDO = 22771;
constexpr unsigned ID_GRID_REDO = 22772;
constexpr unsigned ID_GRID_INSERT_ROW = 22773;
constexpr unsigned ID_GRID_DELETE_ROW = 22774;
constexpr unsigned ID_GRID_INSERT_COL = 22775;
constexpr unsigned ID_GRID_DELETE_COL = 22776;
constexpr unsigned ID_GRID_UNDO_ALL = 22777;
constexpr unsigned ID_GRID_SAVE_TEXT = 22780;
constexpr unsigned ID_GRID_LOAD_TEXT = 22781;
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_PASTE = 57637;
constexpr unsigned ID_EDIT_SELECT_ALL = 57642;

/// Resources: the context menu and the find dialog with its controls.
constexpr unsigned IDR_GRID_CONTEXT_MENU = 16992;
constexpr unsigned IDD_FIND_STRING = 16993;
constexpr int IDC_FIND_LABEL = 17140;
constexpr int IDC_FIND_TEXT = 17091;
constexpr int IDC_FIND_FROM_FOCUS = 17092;
constexpr int IDC_FIND_FROM_TOP = 17093;
constexpr int IDC_FIND_INCLUDE_FIXED = 17125;

/// The grid's timer that scrolls while a selection is dragged past the window's edge.
constexpr unsigned kGridAutoScrollTimer = 513;
