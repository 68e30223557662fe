/*
 * Tests inserting, deleting and swapping rows and columns, and what must move along with the
 * cells: heights, focus, selection, fixed counts, tree parents and merge links. The labelled
 * fixture lets a test compare a whole row or column after an operation, which shows both the order
 * and the count. Many calls take an optional second index that limits the shift to a single column
 * or row. Later tests build their own grids where labels, which read as numbers, would get in the
 * way.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid whose cell (r, c) reads "r.c", so moved cells are easy to follow.
class Labelled : public ::testing::Test {
protected:
    Labelled()
    {
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                grid.SetItemTextOnly(r, c, (std::to_string(r) + "." + std::to_string(c)).c_str());
    }
    std::string Text(int r, int c) { return std::string(grid.GetItemText(r, c).GetString()); }
    // Reads from row 0 down, fixed row included, so comparing the result with a full list also
    // checks the row count.
    std::vector<std::string> Column(int c)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r) texts.push_back(Text(r, c));
        return texts;
    }
    std::vector<std::string> Row(int r)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < grid.GetColumnCount(); ++c) texts.push_back(Text(r, c));
        return texts;
    }
    CGridCtrl grid{5, 4, 1, 1};
};

using Col = std::vector<std::string>;

TEST_F(Labelled, InsertRowChecksItsIndexAndKeepsHeightsInStep)
{
    grid.SetRowHeight(2, 33);
    // An index must be below the row count, so with five rows both 7 and 5 are refused. Appending
    // is asked for with -1 and returns the new index, 5.
    EXPECT_EQ(grid.InsertRow("", 7), -1);
    EXPECT_EQ(grid.InsertRow("", 5), -1);
    EXPECT_EQ(grid.GetRowCount(), 5);

    EXPECT_EQ(grid.InsertRow("", -1), 5);
    // The -1 here means no single column, so the whole row is inserted, and 21 is its height.
    EXPECT_EQ(grid.InsertRow("", 2, -1, 21), 2);
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(Column(1), (Col{"0.1", "1.1", "", "2.1", "3.1", "4.1", ""}));
    EXPECT_EQ(grid.GetRowHeight(2), 21);
    EXPECT_EQ(grid.GetRowHeight(3), 33) << "heights move with their rows";
    // Index 6 is the row appended earlier at 5, pushed down once by the insertion at 2.
    EXPECT_EQ(grid.GetRowHeight(2 + 4), 0) << "without a window a heading measures (0, 0)";
}

TEST_F(Labelled, InsertRowWritesTheHeadingWithAnUndoRecord)
{
    const int before = grid.GetHistoryCount();
    grid.InsertRow("A", 2);
    EXPECT_EQ(Text(2, 0), "A");
    EXPECT_NE(grid.GetCell(2, 0)->GetDisplayText(), nullptr);
    ASSERT_EQ(grid.GetHistoryCount(), before + 1);
    EXPECT_EQ(grid.GetHistoryRecord(before)->m_nRow, 2);
    EXPECT_EQ(grid.GetHistoryRecord(before)->m_nKind, HISTORY_TEXT);
}

TEST_F(Labelled, InsertionsAndDeletionsKeepTheFocusOnItsCell)
{
    struct Case {
        const char* what;
        CCellID focus;
        CCellID expected;
    };
    // An insertion at row 2 moves a focus in row 4 to row 5. A focus on row 2 itself keeps its
    // index, and one above it is untouched.
    const Case cases[] = {
        {"row above", CCellID(4, 1), CCellID(5, 1)},
        {"row at", CCellID(2, 1), CCellID(2, 1)},
        {"row below", CCellID(1, 1), CCellID(1, 1)},
    };
    for (const Case& c : cases) {
        CGridCtrl g(5, 4, 1, 1);
        g.SetFocusCell(c.focus);
        g.InsertRow("A", 2);
        EXPECT_EQ(g.GetFocusCell(), c.expected) << c.what;
        // Counting the flag over the whole grid catches a state left behind on the cell that was
        // focused before, which the focus position alone would not show.
        int focused = 0;
        for (int r = 0; r < g.GetRowCount(); ++r)
            for (int col = 0; col < g.GetColumnCount(); ++col) focused += (g.GetItemState(r, col) & GVS_FOCUSED) != 0;
        EXPECT_EQ(focused, 1) << c.what;
        EXPECT_TRUE(g.GetItemState(c.expected.row, c.expected.col) & GVS_FOCUSED) << c.what;
    }

    // The focus starts at (3, 2). Deleting row 1 takes it to (2, 2) and inserting a column at 1
    // takes it to (2, 3), where the text is still "3.2".
    grid.SetFocusCell(3, 2);
    grid.SetSelectedRange(1, 1, 2, 2, FALSE, TRUE);
    grid.DeleteRow(1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(grid.GetSelectedCount(), 0) << "the selection is cleared";
    grid.InsertColumn("", DT_CENTER, 1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 3));
    EXPECT_EQ(Text(2, 3), "3.2");
    grid.DeleteColumn(3);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1)) << "deleting the focus cell clears the focus";
}

TEST_F(Labelled, InsertThisOnlyPushesOneColumnDown)
{
    // Column 3 alone is pushed down from row 2. The grid still gains a row, so the other data
    // columns get their empty cell at the bottom.
    grid.InsertRow("", 2, 3, 0);
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(Column(1), (Col{"0.1", "1.1", "2.1", "3.1", "4.1", ""}));
    EXPECT_EQ(Column(2), (Col{"0.2", "1.2", "2.2", "3.2", "4.2", ""}));
    EXPECT_EQ(Column(3), (Col{"0.3", "1.3", "", "2.3", "3.3", "4.3"}));
    EXPECT_EQ(Column(0), (Col{"0.0", "1.0", "", "2.0", "3.0", "4.0"})) << "fixed columns move with the row";
}

TEST_F(Labelled, InsertDirectRowBlanksTheRowsFromIt)
{
    EXPECT_EQ(grid.InsertDirectRow("", 6, 0), -1);
    // Unlike InsertRow, the index may equal the row count, so 5 appends here while 6 is refused.
    EXPECT_EQ(grid.InsertDirectRow("", 5, 12), 5);
    EXPECT_EQ(Row(5), (Col{" ", " ", " ", " "}));
    // The texts of rows 3 and 4 are not shifted down but lost: from row 3 on column 2 holds single
    // spaces. The heading then goes into column 0.
    EXPECT_EQ(grid.InsertDirectRow("H", 3, 0), 3);
    EXPECT_EQ(Column(2), (Col{"0.2", "1.2", "2.2", " ", " ", " ", " "}));
    EXPECT_EQ(Text(3, 0), "H");
}

TEST_F(Labelled, InsertColumnAppendsOrInserts)
{
    EXPECT_EQ(grid.InsertColumn("", DT_LEFT, 4), -1);
    EXPECT_EQ(grid.InsertColumn("T", DT_RIGHT, -1), 4);
    EXPECT_EQ(Text(0, 4), "T");
    EXPECT_EQ(grid.InsertColumn("", DT_RIGHT, 1), 1);
    // The gap at index 1 is the inserted column, and the empty last entry is the one appended
    // before it.
    EXPECT_EQ(Row(2), (Col{"2.0", "", "2.1", "2.2", "2.3", ""}));
    for (int r = 0; r < grid.GetRowCount(); ++r) EXPECT_EQ(grid.GetItemFormat(r, 1), DT_RIGHT);
    EXPECT_EQ(grid.GetColumnCount(), 6);
}

TEST_F(Labelled, SingleRowColumnInsertionShiftsOneRow)
{
    grid.SetItemTextOnly(2, 3, "x"); // labels read as numbers; this last cell must not
    // The last argument names the only row to shift. Its "x" in the last column drops out and the
    // other rows stay as they were.
    EXPECT_EQ(grid.InsertColumn("", DT_RIGHT, 1, 2), 1);
    EXPECT_EQ(grid.GetColumnCount(), 4) << "the last cell of the row makes room";
    EXPECT_EQ(Row(2), (Col{"2.0", "", "2.1", "2.2"}));
    EXPECT_EQ(Row(3), (Col{"3.0", "3.1", "3.2", "3.3"}));
    EXPECT_EQ(grid.GetItemFormat(2, 1), DT_RIGHT);

    grid.SetItemTextOnly(3, 3, "7");
    // The 7 would be lost in the same way, so a fifth column is added before the shift and the
    // number ends up in it.
    EXPECT_EQ(grid.InsertColumn("", DT_RIGHT, 1, 3), 1);
    EXPECT_EQ(grid.GetColumnCount(), 5) << "a number in the last cell grows the grid first";
    EXPECT_EQ(Row(3), (Col{"3.0", "", "3.1", "3.2", "7"}));
    EXPECT_EQ(grid.InsertColumn("", DT_RIGHT, 1, 9), -1) << "a row outside the grid";
}

TEST_F(Labelled, DeleteRowAndColumnAdjustFixedCounts)
{
    EXPECT_FALSE(grid.DeleteRow(5));
    EXPECT_FALSE(grid.DeleteRow(-1));
    EXPECT_FALSE(grid.DeleteColumn(4));
    grid.SetRowHeight(3, 44);
    // Row 0 is the only fixed row, so deleting it must lower the fixed count too, or the first
    // data row would turn into a heading. The height set on row 3 follows to row 2.
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetRowHeight(2), 44);
    EXPECT_EQ(Column(1), (Col{"1.1", "2.1", "3.1", "4.1"}));
    EXPECT_TRUE(grid.DeleteColumn(0));
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(Row(0), (Col{"1.1", "1.2", "1.3"}));
}

TEST_F(Labelled, DeleteThisOnlyMovesTheColumnUp)
{
    const int before = grid.GetHistoryCount();
    // Column 3 closes up from row 2. Rows 2, 3 and 4 are rewritten, the last one to empty, which
    // accounts for the three records.
    EXPECT_TRUE(grid.DeleteRow(2, 3));
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(Column(3), (Col{"0.3", "1.3", "3.3", "4.3", ""}));
    EXPECT_EQ(Column(2), (Col{"0.2", "1.2", "2.2", "3.2", "4.2"}));
    EXPECT_EQ(grid.GetHistoryCount(), before + 3) << "each rewritten cell is recorded";
    EXPECT_FALSE(grid.DeleteRow(9, 3));
}

TEST_F(Labelled, SingleCellColumnDeletionAndTheEmptyEdge)
{
    // With the check off the last column stays, although its cell in row 2 has become empty.
    grid.SetCheckEmptyCol(FALSE);
    EXPECT_TRUE(grid.DeleteColumn(1, 2));
    EXPECT_EQ(Row(2), (Col{"2.0", "2.2", "2.3", ""}));
    EXPECT_EQ(grid.GetColumnCount(), 4);

    // With the check on, the last column goes once every other data row has it empty.
    CGridCtrl g(4, 3, 1, 1);
    // The "x" moves from column 2 to column 1, which leaves column 2 empty in the data rows. The
    // header text in the fixed row does not keep it alive.
    g.SetItemTextOnly(2, 2, "x");
    g.SetItemTextOnly(0, 2, "header");
    EXPECT_TRUE(g.DeleteColumn(1, 2));
    EXPECT_EQ(g.GetColumnCount(), 2);
    EXPECT_EQ(g.GetItemText(2, 1), "x");

    CGridCtrl kept(4, 3, 1, 1);
    // Row 3 still uses the last column, so closing up row 2 must not remove it.
    kept.SetItemTextOnly(3, 2, "y");
    EXPECT_TRUE(kept.DeleteColumn(1, 2));
    EXPECT_EQ(kept.GetColumnCount(), 3);
}

TEST(DeleteUnusedColumn, KeepsTheFirstColumnAndTheUsedOnes)
{
    CGridCtrl grid(4, 8, 1, 1);
    // Rows 1, 2 and 3 put their number in columns 4, 5 and 3. Columns 1, 2, 6 and 7 go, leaving 8
    // - 4 = 4, and the used ones move to 2, 3 and 1. The text in the fixed row does not save
    // column 1.
    for (int r = 1; r < 4; ++r) grid.SetItemTextOnly(r, 3 + (r % 3), "5");
    grid.SetItemTextOnly(1, 0, "9"); // column 0 is never looked at
    grid.SetItemTextOnly(0, 1, "keep?");
    grid.DeleteUnusedColumn();
    ASSERT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemText(1, 0), "9");
    EXPECT_EQ(grid.GetItemText(3, 1), "5");
    EXPECT_EQ(grid.GetItemText(1, 2), "5");
    EXPECT_EQ(grid.GetItemText(2, 3), "5");

    CGridCtrl sparse(4, 8, 1, 1);
    // Column 4 is the last one used, so 5 to 7 are removed, while the empty columns 1 and 3 stay.
    sparse.SetItemTextOnly(1, 4, "1");
    sparse.SetItemTextOnly(2, 2, "1");
    sparse.DeleteUnusedColumn(); // row 3 holds no number: only the tail goes
    EXPECT_EQ(sparse.GetColumnCount(), 5);
}

TEST(DeleteNonFixedRows, LeavesTheFixedRows)
{
    CGridCtrl grid(50, 3, 2, 1);
    grid.SetFocusCell(10, 1);
    // The merge starts in fixed row 1 and runs into rows that are about to go. Its head survives,
    // so its next link must be cleared or it would point at a deleted cell.
    grid.SetMergeRow(1, 3, 1, TRUE);
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergeNext(), nullptr);
    EXPECT_EQ(grid.GetCellMergeTail(1, 1), CCellID(1, 1));
}

TEST_F(Labelled, ChangeRowAndColSwapOnlyNonFixedCells)
{
    grid.SetFocusCell(1, 2);
    grid.SetItemState(1, 3, GVS_SELECTED);
    // Rows 1 and 3 swap except for fixed column 0. The focus goes from (1, 2) to (3, 2) with its
    // cell, and the selected cell lands at (3, 3).
    grid.ChangeRow(1, 3, TRUE);
    EXPECT_EQ(Row(1), (Col{"1.0", "3.1", "3.2", "3.3"}));
    EXPECT_EQ(Row(3), (Col{"3.0", "1.1", "1.2", "1.3"}));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVS_FOCUSED);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 3, 3, 3)) << "the selected map follows the cell";

    // Here the focus stays at (3, 2) while the texts trade places, so the focused flag must remain
    // at that position instead of leaving with the swapped cell.
    grid.ChangeCol(1, 2, FALSE);
    EXPECT_EQ(Row(0), (Col{"0.0", "0.1", "0.2", "0.3"}));
    EXPECT_EQ(Row(3), (Col{"3.0", "1.2", "1.1", "1.3"}));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVS_FOCUSED);
}

TEST(TreeRows, CollapseAndExpandSetChildHeights)
{
    CGridCtrl grid(6, 2, 1, 1);
    grid.SetRowHeight(1, 25);
    // The first pair of indexes is the parent and the second the child. The parent keeps its
    // children as row numbers, while a child points back at the parent cell.
    grid.AddChild(1, 1, 2, 1);
    grid.AddChild(1, 1, 3, 1);
    grid.AddChild(1, 1, 40, 1); // no such cell: nothing happens
    EXPECT_EQ(grid.GetCell(1, 1)->GetExtra()->children, (std::vector<long>{2, 3}));
    EXPECT_EQ(grid.GetCell(3, 1)->GetParentCell(), grid.GetCell(1, 1));
    // Collapsing hides a child by setting its row height to 0. Row 4 is not a child and keeps the
    // default height.
    grid.Clapse(1, 1, TRUE);
    EXPECT_EQ(grid.GetCell(1, 1)->GetCollapsed(), 1);
    EXPECT_EQ(grid.GetRowHeight(2), 0);
    EXPECT_EQ(grid.GetRowHeight(3), 0);
    EXPECT_EQ(grid.GetRowHeight(4), grid.GetDefaultRowHeight());
    // Expanded children take 25, the height set on the parent's row.
    grid.Clapse(1, 1, FALSE);
    EXPECT_EQ(grid.GetRowHeight(2), 25);
    EXPECT_EQ(grid.GetRowHeight(3), 25);

    // The children move up to rows 1 and 2, and their parent pointers must be cleared because the
    // cell they named is gone.
    grid.DeleteRow(1);
    EXPECT_EQ(grid.GetCell(1, 1)->GetParentCell(), nullptr) << "a child never names a deleted parent";
    EXPECT_EQ(grid.GetCell(2, 1)->GetParentCell(), nullptr);
}

} // namespace

namespace {
// Merge links are pointers to cells, so they survive a shift of rows: after the insertion (2, 1)
// still leads to its old neighbour, now in row 4 beyond the new blank row. Deleting that row has
// to find the linked head, even though it is no longer adjacent, and reset its next link.
TEST(MergeLinks, InsertingInsideAMergeThenDeletingLeavesNoStaleLink)
{
    CGridCtrl grid(6, 3, 1, 1);
    grid.SetMergeRow(2, 3, 1, TRUE);
    CGridCell* head = grid.GetCell(2, 1);
    grid.InsertRow("", 3); // the old (3, 1) moves to row 4, still linked from (2, 1)
    EXPECT_EQ(head->GetMergeNext(), grid.GetCell(4, 1));
    grid.DeleteRow(4);
    EXPECT_EQ(head->GetMergeNext(), nullptr);
}
} // namespace
