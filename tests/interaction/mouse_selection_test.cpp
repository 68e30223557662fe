// Selecting with the mouse: clicks, Shift and Ctrl, header clicks, drags and the auto-scroll
// that follows a drag past the window's edge.
#include "mouse_fixture.h"

namespace {

using Selection = InputGrid;

// Press and release are sent apart, so the pick mode and the capture can be checked while the
// button is still down.
TEST_F(Selection, ClickFocusesAndSelectsTheCellAndNotifiesPressAndRelease)
{
    Press(At(3, 2));
    EXPECT_EQ(grid.GetMouseMode(), GM_PICK_CELLS);
    EXPECT_EQ(CWnd::GetCapture(), &grid);
    Release(At(3, 2));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 2, 3, 2));
    EXPECT_EQ(grid.GetMouseMode(), GM_IDLE);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(Notified(1145));
    // Comparing with the last note also fixes the order: nothing may be notified after the
    // release, and the release carries the cell that was clicked.
    EXPECT_EQ(host.notes.back(), (RecordedNotify{1146, 3, 2, nullptr, 0}));
}

TEST_F(Selection, PressOnTheFocusCellStartsNothing)
{
    Click(At(3, 2));
    // The first click has already left a 1145 in the list, so without clearing it the check at the
    // end could not tell the second press from the first.
    host.notes.clear();
    Press(At(3, 2));
    EXPECT_EQ(grid.GetMouseMode(), GM_PICK_CELLS);
    EXPECT_EQ(CWnd::GetCapture(), nullptr); // no capture, so no auto-scroll timer either
    EXPECT_FALSE(Notified(1145));
}

TEST_F(Selection, ShiftExtendsFromTheFocusAndCtrlKeepsWhatWasSelected)
{
    Click(At(2, 1));
    // The plain click before it is the anchor: rows 2 to 4 by columns 1 to 3 make the nine cells
    // counted below.
    Click(At(4, 3), MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 1, 4, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 9);

    // Cell (7, 5) lies outside the block, so the count goes from 9 to 10, and (3, 2) from the
    // middle of the block must still be selected.
    Click(At(7, 5), MK_CONTROL);
    EXPECT_EQ(grid.GetSelectedCount(), 10);
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVS_SELECTED);
    Click(At(8, 5));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
}

TEST_F(Selection, HeaderPressesAndDragsSelectColumnsRowsOrEverything)
{
    Press(At(0, 2));
    EXPECT_EQ(grid.GetMouseMode(), GM_PICK_COLUMNS);
    Drag(At(0, 4));
    Release(At(0, 4));
    // The press was on row 0, yet the selection starts at row 1: header cells start a column
    // selection but do not belong to it.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 2, 19, 4));

    Press(At(3, 0));
    EXPECT_EQ(grid.GetMouseMode(), GM_PICK_ROWS);
    Drag(At(5, 0));
    Release(At(5, 0));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 1, 5, 5));

    Click(At(0, 0));
    // The corner cell selects everything but the headers: 20 rows and 6 columns less one fixed of
    // each, 19 * 5 = 95 cells.
    EXPECT_EQ(grid.GetSelectedCount(), 19 * 5);
}

TEST_F(Selection, DraggingExtendsTheCellsAndMovesTheFocus)
{
    Press(At(2, 1));
    Drag(At(5, 3));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 3));
    // Moving back towards the anchor must shrink the block again: it ends at (4, 2), not at the
    // furthest cell reached, (5, 3).
    Drag(At(4, 2));
    Release(At(4, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 1, 4, 2));
}

TEST_F(Selection, ListModeClicksPickWholeRowsAndHeaderClicksSort)
{
    grid.SetListMode(TRUE);
    // 7 and 19 share no factor, so rows 1 to 19 get 19 different letters in mixed order: row 1
    // gives 7 and 'h', row 2 gives 14 and 'o', row 3 gives 21 % 19 = 2 and 'c'. The rows are
    // therefore unsorted before the header click, and no ties blur the result.
    for (int r = 1; r < 20; ++r) grid.SetItemText(r, 1, CString(std::string(1, static_cast<char>('a' + (r * 7) % 19)).c_str()));
    Click(At(4, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 1, 4, 5));

    Click(At(0, 1));
    EXPECT_EQ(grid.GetSortColumn(), 1);
    EXPECT_TRUE(grid.GetSortAscending());
    for (int r = 2; r < 20; ++r) EXPECT_LE(grid.GetItemText(r - 1, 1), grid.GetItemText(r, 1)) << r;
    // A second click on the same header reverses the order rather than sorting upwards again.
    Click(At(0, 1));
    EXPECT_FALSE(grid.GetSortAscending());
    EXPECT_GE(grid.GetItemText(1, 1), grid.GetItemText(19, 1));
}

// The drag goes on below the window: each tick of the auto-scroll timer, taken from the message
// queue, scrolls the view and extends the selection to the bottom visible row.
TEST_F(Selection, DragPastTheBottomScrollsOnEveryTimerTick)
{
    if (!PointerFollowsEvents()) GTEST_SKIP() << "needs the pointer where the events say";
    // The fixture's 20 rows become 100, which leaves enough rows below the window for three ticks
    // to scroll. The row heights and scroll bars are then set again to match.
    grid.SetRowCount(100);
    grid.SetRowHeightAll(kRowHeight);
    grid.ResetScrollBars();
    RECT client;
    grid.GetClientRect(&client);
    QtMouse(QEvent::MouseButtonPress, At(2, 2), Qt::LeftButton);
    // Only y leaves the window; x stays in column 2, which is why the selection must keep to that
    // column below.
    QtMouse(QEvent::MouseMove, CPoint(At(2, 2).x, client.bottom + 2), Qt::LeftButton);

    int top = grid.GetTopleftNonFixedCell().row;
    for (int tick = 0; tick < 3; ++tick) {
        // Posting the tick makes it certain to arrive on every turn of the loop. The real timer
        // may add ticks of its own, so the top row is only required to grow, not to grow by a
        // fixed amount.
        grid.PostMessage(WM_TIMER, kGridAutoScrollTimer, 0);
        ardeno::PumpMessages();
        const int newTop = grid.GetTopleftNonFixedCell().row;
        EXPECT_GT(newTop, top) << tick;
        top = newTop;
        const CCellRange selected = grid.GetSelectedCellRange();
        EXPECT_EQ(selected.GetMinRow(), 2);
        EXPECT_EQ(selected.GetMaxRow(), grid.GetVisibleNonFixedCellRange().GetMaxRow()) << tick;
        EXPECT_EQ(selected.GetMinCol(), 2);
        EXPECT_EQ(selected.GetMaxCol(), 2);
    }

    // After the release a tick still in the queue changes nothing.
    QtMouse(QEvent::MouseButtonRelease, CPoint(At(2, 2).x, client.bottom + 2), Qt::NoButton);
    const CCellRange after = grid.GetSelectedCellRange();
    grid.PostMessage(WM_TIMER, kGridAutoScrollTimer, 0);
    ardeno::PumpMessages();
    EXPECT_EQ(grid.GetTopleftNonFixedCell().row, top);
    EXPECT_EQ(grid.GetSelectedCellRange(), after);
}

TEST_F(Selection, RealTimerScrollsUpPastTheHeadersUntilAnotherWindowTakesTheCapture)
{
    if (!PointerFollowsEvents()) GTEST_SKIP() << "needs the pointer where the events say";
    // Scrolling up needs rows above the view, so the test starts at the bottom. Row 1 is the first
    // row below the header, hence the check that the top row is beyond it.
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    const int bottomTop = grid.GetTopleftNonFixedCell().row;
    ASSERT_GT(bottomTop, 1);
    QtMouse(QEvent::MouseButtonPress, CPoint(90, 30), Qt::LeftButton); // the top visible row
    QtMouse(QEvent::MouseMove, CPoint(90, 5), Qt::LeftButton); // over the fixed row
    // No tick is posted here: the scroll has to come from the timer the grid itself started for
    // the drag.
    ardeno::PumpMessages(120);
    EXPECT_LT(grid.GetTopleftNonFixedCell().row, bottomTop);

    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    other.SetCapture();
    // Read after the capture has moved and before messages are pumped again, so any tick that
    // still scrolls shows as a difference.
    const int stopped = grid.GetTopleftNonFixedCell().row;
    ardeno::PumpMessages(80);
    EXPECT_EQ(grid.GetTopleftNonFixedCell().row, stopped);
    ReleaseCapture();
}

TEST_F(Selection, NothingHappensWhileAHostThreadRunsOrSelectionIsOff)
{
    // While this flag is set a click does not even move the focus, unlike with selection switched
    // off, where the cell is focused but not selected.
    grid.SetRunningThread(TRUE);
    Click(At(3, 3));
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    grid.SetRunningThread(FALSE);

    grid.EnableSelection(FALSE);
    Click(At(3, 3));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

} // namespace
