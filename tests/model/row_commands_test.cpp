/*
 * Drives the insert and delete commands, which take their target from the focus or the selection,
 * and checks the grid together with the history they leave. The fixture fills a 5 by 4 grid with
 * labels and focuses (2, 1), so a command without further setup acts on row 2 or column 1. Records
 * must come in a fixed order with group marks, since undo walks back over them.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A negative b is left out: Label("t", 2, 1) gives "t21" and Label("r", 5) gives "r5".
CString Label(const char* prefix, int a, int b = -1)
{
    CString text;
    if (b < 0) text.Format("%s%d", prefix, a);
    else text.Format("%s%d%d", prefix, a, b);
    return text;
}

class Commands : public ::testing::Test {
protected:
    Commands()
    {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) grid.SetItemTextOnly(r, c, Label("t", r, c));
        grid.SetFocusCell(2, 1);
    }
    // Kinds and group marks of the records from `first` on.
    std::vector<UINT> Kinds(int first)
    {
        std::vector<UINT> kinds;
        for (int i = first; i < grid.GetHistoryCount(); ++i) kinds.push_back(grid.GetHistoryRecord(i)->m_nKind);
        return kinds;
    }
    CGridCtrl grid{5, 4, 1, 1};
};

// The insertion record opens the group and the heading's text record closes it. The old row 2
// moves to row 3, while the focus keeps its index and so lies on the new row.
TEST_F(Commands, InsertRowIsOneGroupAndKeepsTheRowHeight)
{
    grid.SetRowHeight(2, 31);
    grid.OnInsertRow();
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetItemText(2, 0), grid.GetInsertRowTitle());
    EXPECT_EQ(grid.GetItemText(3, 1), "t21");
    EXPECT_EQ(grid.GetRowHeight(2), 31);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    ASSERT_EQ(Kinds(0), (std::vector<UINT>{HISTORY_ROW_INSERTED, HISTORY_TEXT}));
    EXPECT_TRUE(grid.GetHistoryRecord(0)->m_bGroupStart);
    EXPECT_TRUE(grid.GetHistoryRecord(1)->m_bGroupEnd);
}

TEST_F(Commands, InsertWithoutAFocusAppendsAndUndoTakesItBack)
{
    // With no focus there is no row or column to insert at, so both commands append. The new
    // column's index is the old count, 4, which the last record must name.
    grid.SetFocusCell(-1, -1);
    grid.OnInsertRow();
    grid.OnInsertCol();
    ASSERT_EQ(grid.GetRowCount(), 6);
    ASSERT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetHistoryRecord(grid.GetHistoryCount() - 1)->m_nCol, 4);
    grid.OnAllUndo();
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemText(4, 3), "t43");
}

TEST_F(Commands, InsertColUsesTheCentredFormat)
{
    grid.SetColumnWidth(1, 77);
    grid.OnInsertCol();
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetItemText(0, 1), grid.GetInsertColTitle());
    // The format is checked in a data row, so it reaches cells below the heading.
    EXPECT_EQ(grid.GetItemFormat(3, 1), 0x25u);
    EXPECT_EQ(grid.GetColumnWidth(1), 77);
    EXPECT_EQ(Kinds(0)[0], HISTORY_COL_INSERTED);
    EXPECT_TRUE(grid.GetHistoryRecord(0)->m_bGroupStart);
}

TEST_F(Commands, DeleteRowRecordsTextsThenTheStructuralGroup)
{
    grid.SetColumnWidth(1, 55);
    grid.SetRowHeight(2, 22);
    grid.OnDeleteRow();
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(2, 1), "t31");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1)) << "the single-row case refocuses";
    // Four text records come first, one for each column of the row, then a single structural
    // record that both opens and closes its group. That record keeps the width of the focused
    // column, 55, and the height of the deleted row, 22.
    ASSERT_EQ(Kinds(0), (std::vector<UINT>{1, 1, 1, 1, HISTORY_ROW_DELETED}));
    const CHistory* group = grid.GetHistoryRecord(4);
    EXPECT_EQ(group->m_nWidth, 55);
    EXPECT_EQ(group->m_nHeight, 22);
    EXPECT_TRUE(group->m_bGroupStart);
    EXPECT_TRUE(group->m_bGroupEnd);
    EXPECT_EQ(grid.GetHistoryRecord(1)->m_strText, "t21");
}

TEST_F(Commands, DeleteRowsOfASelection)
{
    for (BOOL multi : {FALSE, TRUE}) {
        CGridCtrl g(6, 3, 1, 1);
        for (int r = 0; r < 6; ++r) g.SetItemTextOnly(r, 1, Label("r", r));
        g.SetFocusCell(2, 1);
        // Rows 2 to 4 are selected out of six. With multi delete three rows go and three remain;
        // otherwise one goes and five remain. "r5" lies below the selection, so it ends the grid
        // either way.
        g.SetSelectedRange(2, 1, 4, 2, FALSE, TRUE);
        g.EnableMultiDelete(multi);
        g.OnDeleteRow();
        // Deleting clears the selection, so without multi delete only the last selected row goes.
        EXPECT_EQ(g.GetRowCount(), multi ? 3 : 5) << multi;
        EXPECT_EQ(g.GetItemText(g.GetRowCount() - 1, 1), "r5") << multi;
    }
}

TEST_F(Commands, DeleteColRecordsEveryRowOfTheColumn)
{
    grid.OnDeleteCol();
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetItemText(2, 1), "t22");
    // Five rows give five text records in row order, so record 3 holds "t31", followed by the
    // structural one.
    ASSERT_EQ(Kinds(0), (std::vector<UINT>{1, 1, 1, 1, 1, HISTORY_COL_DELETED}));
    EXPECT_EQ(grid.GetHistoryRecord(3)->m_strText, "t31");
    EXPECT_TRUE(grid.GetHistoryRecord(5)->m_bGroupEnd);
}

TEST_F(Commands, DeleteThisOnlyKeepsTheRow)
{
    // Only the focused column closes up: (2, 1) takes "t31" from below and (4, 1) becomes empty,
    // while column 2 keeps its texts. The row count therefore stays at 5.
    grid.SetDeleteThisOnly(TRUE);
    grid.OnDeleteRow();
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetItemText(2, 1), "t31");
    EXPECT_EQ(grid.GetItemText(4, 1), "");
    EXPECT_EQ(grid.GetItemText(2, 2), "t22");
    EXPECT_TRUE(grid.GetHistoryRecord(grid.GetHistoryCount() - 1)->m_bGroupEnd);
}

} // namespace
