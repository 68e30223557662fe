// The right-button context menu: which of its commands apply to the grid as it is, and where
// the chosen command goes.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/clipboard.h>

#include "interaction/context_menu_template.h"

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    // While m_bRunningThread is set the click is dropped entirely: no menu, no notification to the
    // parent and no call of the base class.
    if (m_bRunningThread) return;
    const CCellID focus = GetFocusCell();
    if (m_bEnableContextMenu) {
        ardeno::detail::RegisterContextMenu();
        CMenu menu;
        if (menu.LoadMenu(IDR_GRID_CONTEXT_MENU)) {
            if (CMenu* popup = menu.GetSubMenu(0)) {
                AdjustContextMenu(*popup);
                // The click arrives in client coordinates and TrackPopupMenu takes screen ones.
                // The conversion works on a copy because the base class call at the end still
                // needs the client point.
                CPoint screen = point;
                ClientToScreen(&screen);
                popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
            }
        }
    }
    // Sent whether or not a menu was shown. It names the focus cell read before the menu opened,
    // not the cell under the mouse.
    NotifyParent(focus.row, focus.col, 1147);
    CWnd::OnRButtonDown(nFlags, point);
}

// Greys what cannot be done now and removes what the grid does not allow at all.
void CGridCtrl::AdjustContextMenu(CMenu& popup) const
{
    // Never enables an item, so several tests on one id add up: any that holds greys it. That
    // suffices because OnRButtonDown loads a new menu for each click.
    const auto grey = [&popup](UINT id, bool when) {
        if (when) popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    };
    const CCellID focus = GetFocusCell();
    const bool hasFocus = IsValid(focus);
    const bool lastRow = focus.row == m_nRows - 1;
    const bool lastCol = focus.col == m_nCols - 1;

    grey(ID_GRID_INSERT_ROW, m_nRows == m_nMaxRowCount);
    grey(ID_GRID_INSERT_COL, m_nCols == m_nMaxColCount);
    const int position = GetHistoryPosition();
    grey(ID_GRID_UNDO, position < 0);
    grey(ID_GRID_UNDO_ALL, position < 0);
    // The position is the index of the last applied entry. With 3 entries and position 2 nothing
    // is left to redo; with no entries, -1 == 0 - 1 greys it as well.
    grey(ID_GRID_REDO, position == GetHistoryCount() - 1);
    for (UINT id : {ID_GRID_INSERT_ROW, ID_GRID_DELETE_ROW, ID_GRID_INSERT_COL, ID_GRID_DELETE_COL}) grey(id, !hasFocus);
    // Without m_bEdgeInsert, a grid of 10 rows refuses insertion while the focus is in row 9.
    grey(ID_GRID_INSERT_ROW, !m_bEdgeInsert && lastRow);
    grey(ID_GRID_INSERT_COL, !m_bEdgeInsert && lastCol);
    grey(ID_GRID_DELETE_ROW, !m_bEdgeDelete && lastRow);
    grey(ID_GRID_DELETE_COL, !m_bEdgeDelete && lastCol);
    CString text;
    grey(ID_EDIT_PASTE, !ardeno::GetClipboardText(text));

    // m_bInsertRow governs deletion as well as insertion. These items lie behind the separator at
    // position 7, so removing them does not shift it.
    if (!m_bInsertRow) {
        popup.DeleteMenu(ID_GRID_INSERT_ROW, MF_BYCOMMAND);
        popup.DeleteMenu(ID_GRID_DELETE_ROW, MF_BYCOMMAND);
    }
    if (!m_bInsertCol) {
        popup.DeleteMenu(ID_GRID_INSERT_COL, MF_BYCOMMAND);
        popup.DeleteMenu(ID_GRID_DELETE_COL, MF_BYCOMMAND);
    }
    // With no structure items left, the separator above them would close the menu.
    if (!m_bInsertRow && !m_bInsertCol) popup.DeleteMenu(ardeno::detail::kStructureSeparatorPosition, MF_BYPOSITION);
}

// Returning TRUE marks the command as handled; ids without a case go on to the base class.
BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_GRID_UNDO: OnUnDo(); return TRUE;
    case ID_GRID_REDO: OnReDo(); return TRUE;
    case ID_GRID_UNDO_ALL: OnAllUndo(); return TRUE;
    case ID_EDIT_COPY: OnEditCopy(); return TRUE;
    case ID_EDIT_CUT: OnEditCut(); return TRUE;
    case ID_EDIT_PASTE: OnEditPaste(); return TRUE;
    case ID_EDIT_SELECT_ALL: SelectAllCells(); return TRUE;
    case ID_GRID_INSERT_ROW: OnInsertRow(); return TRUE;
    case ID_GRID_DELETE_ROW: OnDeleteRow(); return TRUE;
    case ID_GRID_INSERT_COL: OnInsertCol(); return TRUE;
    case ID_GRID_DELETE_COL: OnDeleteCol(); return TRUE;
    case ID_GRID_SAVE_TEXT: OnSaveText(); return TRUE;
    case ID_GRID_LOAD_TEXT: OnLoadText(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}
