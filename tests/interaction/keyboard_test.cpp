// Keys on the grid, pressed as a user presses them (Qt key events on the grid's widget): moving
// over hidden rows and columns and merged blocks, Tab and Enter, paging, Shift ranges, Delete,
// F2, typed characters and the Ctrl shortcuts.
#include "mouse_fixture.h"

#include <ardeno/platform/clipboard.h>

namespace {

// Presses keys on the grid itself and checks where the focus lands, what is selected or scrolled,
// and which edits were asked for. The requested edits are read from grid.edits as row, column,
// character and flags, so these tests check the request and not an editor. The grid starts with
// rows 1 to 19 and columns 1 to 5 as its movable cells, and the expected edges follow from that.
// Several tests change sizes, merges or the row count first, and the focus is set after that.
class Keys : public InputGrid {
protected:
    CCellID After(const CCellID& from, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Sets the start anew on each call, so one result does not become the start of the next
        // check.
        grid.SetFocusCell(from);
        QtKey(key, mods);
        return grid.GetFocusCell();
    }
};

TEST_F(Keys, ArrowsSkipHiddenRowsAndColumnsAndStepPastMergedBlocks)
{
    // A row height or column width of zero hides the row or column. Down from row 5 therefore
    // lands on 8, and Right from column 2 lands on 5.
    grid.SetRowHeight(6, 0);
    grid.SetRowHeight(7, 0);
    grid.SetColumnWidth(3, 0);
    grid.SetColumnWidth(4, 0);
    // Down from the head at row 10 skips 11 and reaches 12, while Up from 12 returns to the head
    // at 10, not to 11.
    grid.SetMergeRow(10, 11, 2); // a block two rows high
    // Right from the head at column 2 passes 3, which is in the block, and 4, which is hidden, and
    // stops at 5.
    grid.SetMergeCol(13, 2, 3);  // a block two columns wide
    const struct {
        CCellID from;
        int key;
        CCellID to;
    } cases[] = {
        {{5, 2}, Qt::Key_Down, {8, 2}},   {{8, 2}, Qt::Key_Up, {5, 2}},    {{2, 2}, Qt::Key_Right, {2, 5}},
        {{2, 5}, Qt::Key_Left, {2, 2}},   {{10, 2}, Qt::Key_Down, {12, 2}}, {{12, 2}, Qt::Key_Up, {10, 2}},
        {{1, 1}, Qt::Key_Up, {1, 1}},     {{1, 1}, Qt::Key_Left, {1, 1}},  {{19, 5}, Qt::Key_Down, {19, 5}},
        {{2, 5}, Qt::Key_Right, {2, 5}},  {{3, 4}, Qt::Key_Home, {3, 1}},  {{3, 1}, Qt::Key_End, {3, 5}},
        {{13, 1}, Qt::Key_Right, {13, 2}}, {{13, 2}, Qt::Key_Right, {13, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(After(c.from, c.key), c.to) << c.from.row << "," << c.from.col << " key " << c.key;

    // Only hidden columns to the right: the focus stays; a hidden last column ends one before.
    grid.SetColumnWidth(5, 0);
    EXPECT_EQ(After({2, 2}, Qt::Key_Right), CCellID(2, 2));
    // Columns 3 to 5 are all hidden now; End steps back just one from the last column and lands on
    // 4, which is hidden too.
    EXPECT_EQ(After({2, 1}, Qt::Key_End), CCellID(2, 4));
    EXPECT_EQ(After({2, 1}, Qt::Key_Tab), CCellID(2, 2));
}

TEST_F(Keys, TabMovesAlongTheRowAndWrapsToTheNextOne)
{
    EXPECT_EQ(After({2, 3}, Qt::Key_Tab), CCellID(2, 4));
    EXPECT_EQ(After({2, 5}, Qt::Key_Tab), CCellID(3, 1));
    EXPECT_EQ(After({19, 5}, Qt::Key_Tab), CCellID(19, 5));
    EXPECT_EQ(After({2, 3}, Qt::Key_Backtab, Qt::ShiftModifier), CCellID(2, 2));
    // Going back from the first movable column wraps to the last column of the row above.
    EXPECT_EQ(After({3, 1}, Qt::Key_Backtab, Qt::ShiftModifier), CCellID(2, 5));
    EXPECT_EQ(After({1, 1}, Qt::Key_Backtab, Qt::ShiftModifier), CCellID(1, 1));
    grid.SetCellType(4, 2, CT_CHECKBOX);
    EXPECT_EQ(After({4, 2}, Qt::Key_Tab), CCellID(4, 2)); // Tab moves only from edit-like cells
}

// From the head of a block merged to the right, Tab goes past the block; it used to come back
// to the head and never leave.
TEST_F(Keys, TabStepsPastABlockMergedToTheRight)
{
    grid.SetMergeCol(4, 1, 3);
    EXPECT_EQ(After({4, 1}, Qt::Key_Tab), CCellID(4, 4));
    // Going back lands on the head of the block, column 1, and not on column 3 next to the start.
    EXPECT_EQ(After({4, 4}, Qt::Key_Backtab, Qt::ShiftModifier), CCellID(4, 1));
    grid.SetMergeCol(5, 3, 5); // a block that reaches the last column wraps
    EXPECT_EQ(After({5, 3}, Qt::Key_Tab), CCellID(6, 1));
}

TEST_F(Keys, TabWrapAtTheEndOfAWideRowScrollsToItsStart)
{
    grid.SetColumnCount(12);
    grid.SetColumnWidthAll(kColWidth);
    grid.SetRowCount(100);
    grid.SetRowHeightAll(kRowHeight);
    grid.ResetScrollBars();
    grid.SetFocusCell(14, 10);
    // Scrolls the view to the right end of the row, so that the wrap has something to scroll back.
    grid.EnsureVisible(14, 11);
    // Without this the check for position 0 at the end would also pass on a view that had not
    // moved.
    ASSERT_GT(grid.GetScrollPos32(SB_HORZ), 0);
    grid.SetFocusCell(14, 11);
    QtKey(Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(15, 1));
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 0);
    EXPECT_TRUE(grid.IsCellVisible(15, 1));
}

TEST_F(Keys, EnterWithReturnPassMovesRightWithWrapOrDownWithoutItOpensTheEditor)
{
    // The second argument picks the direction: TRUE goes right and wraps, FALSE goes down.
    grid.EnableReturnPass(TRUE, TRUE);
    EXPECT_EQ(After({2, 3}, Qt::Key_Return), CCellID(2, 4));
    EXPECT_EQ(After({2, 5}, Qt::Key_Return), CCellID(3, 1));
    grid.EnableReturnPass(TRUE, FALSE);
    EXPECT_EQ(After({2, 3}, Qt::Key_Return), CCellID(3, 3));
    EXPECT_EQ(After({19, 3}, Qt::Key_Return), CCellID(19, 3)); // the last row
    // None of the four Enter presses above may ask for an edit while return pass is on.
    EXPECT_TRUE(grid.edits.empty());

    grid.EnableReturnPass(FALSE);
    grid.SetFocusCell(2, 3);
    QtKey(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 3));
    ASSERT_EQ(grid.edits.size(), 1u);
    // With return pass off, Enter reaches the edit request as the character that opens it, and the
    // focus stays.
    EXPECT_EQ(grid.edits[0], (RecordingGrid::Edit{2, 3, '\r', 0}));
}

TEST_F(Keys, PagingMovesAsFarAsTheViewAndToTheEndWhenItCannot)
{
    grid.SetRowCount(100);
    grid.SetRowHeightAll(kRowHeight);
    grid.ResetScrollBars();
    grid.SetFocusCell(3, 2);
    QtKey(Qt::Key_PageDown);
    // The first visible row was 1, so the new one minus 1 is the distance scrolled; the focus must
    // have moved just as far. If the top row became 9, the focus would go from 3 to 11.
    const int moved = grid.GetTopleftNonFixedCell().row - 1;
    ASSERT_GT(moved, 5);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3 + moved, 2));
    QtKey(Qt::Key_PageUp);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    // With Control the keys jump to the last row, 99, and then to the first row below the fixed
    // one.
    QtKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(99, 2));
    QtKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));

    // Puts the view at its end first, so Page Down has nothing to scroll and takes the focus from
    // row 95 to the last row.
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    grid.SetFocusCell(95, 2);
    QtKey(Qt::Key_PageDown); // the view cannot go further
    EXPECT_EQ(grid.GetFocusCell(), CCellID(99, 2));
}

TEST_F(Keys, ShiftExtendsTheSelectionFromItsAnchorAndPlainKeysMoveIt)
{
    grid.SetFocusCell(2, 2);
    QtKey(Qt::Key_Down, Qt::ShiftModifier);
    QtKey(Qt::Key_Down, Qt::ShiftModifier);
    QtKey(Qt::Key_Right, Qt::ShiftModifier);
    // The anchor stays at (2, 2) while the focus goes down twice and right once, to (4, 3).
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 4, 3));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 3));
    // Without Shift the range collapses to the new focus cell, one to the left of (4, 3).
    QtKey(Qt::Key_Left);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 2, 4, 2));

    // A mouse anchor carries over to the keys.
    Click(At(6, 1));
    QtKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(6, 1, 6, 5));
}

TEST_F(Keys, DeleteClearsTheSelectionOrTheEditableFocusCell)
{
    grid.SetItemText(2, 2, "a");
    grid.SetItemText(2, 3, "b");
    grid.SetItemState(2, 2, GVS_READONLY);
    grid.SetFocusCell(2, 2);
    grid.SetSelectedRange(2, 2, 2, 3);
    QtKey(Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(2, 3), ""); // through the selection, though the focus is read-only

    // With the selection gone, Delete falls back to the focus cell, where the read-only state
    // counts.
    grid.ResetSelectedRange();
    grid.SetItemText(5, 1, "keep");
    grid.SetItemState(5, 1, GVS_READONLY);
    grid.SetFocusCell(5, 1);
    QtKey(Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(5, 1), "keep");

    grid.SetItemText(6, 1, "gone");
    grid.SetFocusCell(6, 1);
    host.notes.clear();
    QtKey(Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(6, 1), "");
    EXPECT_TRUE(grid.GetModified(6, 1));
    // Deleting reports a begin and an end like an edit, but no 1130 between them.
    EXPECT_EQ(host.Codes(), (std::vector<int>{-105, -106}));
}

TEST_F(Keys, F2AndTypedCharactersEditSpaceTogglesBoxes)
{
    grid.SetFocusCell(3, 3);
    // F2 asks for the edit with the mouse button's code, the same one the text editor tests use to
    // open with everything selected.
    QtKey(Qt::Key_F2);
    QtKey(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(grid.edits, (std::vector<RecordingGrid::Edit>{{3, 3, VK_LBUTTON, 0}, {3, 3, 'x', 0}}));

    grid.SetCellType(4, 3, CT_CHECKBOX);
    grid.SetItemState(4, 3, GVS_READONLY);
    grid.SetFocusCell(4, 3);
    QtKey(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(grid.GetCellLParam(4, 3), 1); // read-only or not
    QtKey(Qt::Key_A, Qt::NoModifier, "a");   // other characters do nothing there
    // Still the two edits from the start of the test: neither Space nor a letter opened one on the
    // box.
    EXPECT_EQ(grid.edits.size(), 2u);

    grid.SetRadioAndRange(5, 1, 5, 1, 5, 2);
    grid.SetRadioAndRange(5, 2, 5, 1, 5, 2);
    // The second button starts as the chosen one, so Space on the first has to set one and clear
    // the other.
    grid.SetCellLParam(5, 2, 1);
    grid.SetFocusCell(5, 1);
    host.notes.clear();
    QtKey(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(grid.GetCellLParam(5, 1), 1);
    EXPECT_EQ(grid.GetCellLParam(5, 2), 0);
    EXPECT_TRUE(Notified(1130));
}

TEST_F(Keys, ShortcutsCopyCutPasteSelectAllUndoAndRedoWithoutMovingTheFocus)
{
    grid.SetItemText(2, 2, "a");
    grid.SetFocusCell(2, 2);
    grid.SetSelectedRange(2, 2, 2, 2);
    // Makes sure that the text read below comes from this copy and not from an earlier one.
    ardeno::ClearClipboard();
    QtKey(Qt::Key_C, Qt::ControlModifier);
    CString text;
    ASSERT_TRUE(ardeno::GetClipboardText(text));
    // Checks just the start of the text, so whatever follows the cell's value does not matter.
    EXPECT_EQ(text.Find("a"), 0);

    // Gives undo a change to take back: Ctrl+Z returns to a, and Ctrl+Y brings b again for the cut
    // below.
    grid.SetTextMatrix(2, 2, "b");
    QtKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(2, 2), "a");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    QtKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(2, 2), "b");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));

    grid.SetSelectedRange(2, 2, 2, 2);
    QtKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    grid.SetFocusCell(4, 4);
    QtKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(4, 4), "b");
    QtKey(Qt::Key_A, Qt::ControlModifier);
    // Select all leaves out the fixed row and column: 19 rows of 5 cells make 95.
    EXPECT_EQ(grid.GetSelectedCount(), 19 * 5);
    EXPECT_TRUE(grid.edits.empty()); // Ctrl characters never open an editor
}

TEST_F(Keys, DialogCodeAndKeysWithoutAFocusCell)
{
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB));
    grid.SetHandleTabKey(FALSE);
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));

    // No focus cell was set in this test, so the keys have no starting point and must neither
    // create one nor open an edit.
    QtKey(Qt::Key_Down);
    QtKey(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_TRUE(grid.edits.empty());
}

} // namespace
