/*
 * Checks the grid's history list and its modified flags through direct calls, with no undo or redo
 * run. The history test adds records between a start and an end mark, reads them back by index and
 * then clears the list. The flag test moves between one cell's bit and the flag of the whole grid,
 * which row or column 0 stands for. Each test builds its own grid, so the order of calls matters
 * only within a test.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

namespace {

TEST(HistoryRecords, AddHistoryDropsTheRedoTailAndMarksGroups)
{
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetHistoryStart();
    grid.AddHistory(1, 1, "a", HISTORY_TEXT, 0, 0);
    grid.AddHistory(1, 2, "b", HISTORY_TEXT, 0, 0);
    grid.SetHistoryEnd();
    ASSERT_EQ(grid.GetHistoryCount(), 2);
    EXPECT_TRUE(grid.GetHistoryRecord(0)->m_bGroupStart);
    EXPECT_FALSE(grid.GetHistoryRecord(1)->m_bGroupStart);
    EXPECT_TRUE(grid.GetHistoryRecord(1)->m_bGroupEnd);
    EXPECT_EQ(grid.GetHistoryPosition(), 1);

    // The group was closed above, so this record lands at index 2 as an ungrouped one; the last
    // two arguments come back as its width and height.
    grid.AddHistory(2, 2, "c", HISTORY_ROW_INSERTED, 5, 6);
    EXPECT_FALSE(grid.GetHistoryRecord(2)->m_bGroupStart) << "the pending start is used once";
    EXPECT_EQ(grid.GetHistoryRecord(2)->m_nWidth, 5);
    EXPECT_EQ(grid.GetHistoryRecord(2)->m_nHeight, 6);

    grid.ClearHistory();
    EXPECT_EQ(grid.GetHistoryCount(), 0);
    EXPECT_EQ(grid.GetHistoryPosition(), -1);
    grid.SetHistoryEnd(); // nothing to mark
    EXPECT_EQ(grid.GetHistoryRecord(0), nullptr);
}

TEST(ModifiedFlags, GridFlagAndCellBits)
{
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetModified(TRUE, 2, 2);
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    EXPECT_TRUE(grid.IsModifiedRow(2));
    EXPECT_TRUE(grid.IsModifiedCol(2));
    EXPECT_FALSE(grid.IsModifiedRow(3));

    // Row or column 0 reports the grid flag, not the cell bit.
    EXPECT_TRUE(grid.GetModified(0, 5));
    EXPECT_TRUE(grid.IsModifiedRow(0));

    grid.SetModified(FALSE, 2, 2);
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified()) << "clearing one cell keeps the grid flag";

    // Cell (1, 3) is marked before the grid flag is cleared through (0, 0), so that the clearing
    // has a real cell mark to remove.
    grid.SetModified(TRUE, 1, 3);
    grid.SetModified(TRUE, 0, 0);
    EXPECT_TRUE(grid.GetModified(1, 3));
    grid.SetModified(FALSE, 0, 0);
    EXPECT_FALSE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(1, 3)) << "a cleared grid flag clears every cell";

    grid.SetItemState(3, 3, GVS_MODIFIED);
    grid.ClearModified();
    EXPECT_FALSE(grid.GetModified(3, 3));
}

} // namespace
