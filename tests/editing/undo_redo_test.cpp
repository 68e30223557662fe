/*
 * Runs changes on small grids and replays them backward and forward, comparing texts, counts,
 * sizes and the history position after the steps. The position is the index of the last record in
 * effect: it falls with undo, rises with redo and is -1 when everything is undone. Fill gives the
 * starting texts and empties the history, so it has to run before the changes under test. Row and
 * Column take snapshots to compare with. The last test uses a grid that records while it creates
 * cells, to show that a replay leaves the list alone.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every cell gets the text "<row><col>" (letters for columns: "1a", "2c", …), unrecorded.
void Fill(CGridCtrl& grid)
{
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            grid.SetItemTextOnly(row, col, (std::to_string(row) + static_cast<char>('a' + col)).c_str());
    // Leaves the position at -1, so the later checks of it count just the test's own changes.
    grid.ClearHistory();
}

std::vector<std::string> Row(CGridCtrl& grid, int row)
{
    std::vector<std::string> texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col) texts.push_back(grid.GetItemText(row, col).Str());
    return texts;
}

std::vector<std::string> Column(CGridCtrl& grid, int col)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetItemText(row, col).Str());
    return texts;
}

using Texts = std::vector<std::string>;

TEST(UndoRedo, TextChangesStepBackAndForward)
{
    CGridCtrl grid(3, 3, 1, 1);
    // This text is set without a record, so it is the floor that undo returns to: the two recorded
    // changes take the position to 1, and two undos take it to 0 and then -1.
    grid.SetItemTextOnly(1, 1, "start");
    grid.SetItemText(1, 1, "a");
    grid.SetItemText(1, 1, "b");

    grid.OnUnDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    grid.OnUnDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "start");
    EXPECT_EQ(grid.GetHistoryPosition(), -1);
    grid.OnUnDo(); // nothing left
    EXPECT_EQ(grid.GetItemText(1, 1), "start");

    grid.OnReDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
    grid.OnReDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "b");
    grid.OnReDo(); // at the end
    EXPECT_EQ(grid.GetItemText(1, 1), "b");
    EXPECT_FALSE(grid.GetModified(1, 1)) << "replays set no modified flag";

    // A new change after an undo drops the undone records.
    grid.OnUnDo();
    // The undo left the position at 0, so this record takes the place of the one for "b" at index
    // 1. The count stays 2 instead of growing to 3, and the redo that follows finds nothing ahead
    // of it.
    grid.SetItemText(2, 2, "c");
    EXPECT_EQ(grid.GetHistoryCount(), 2);
    grid.OnReDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
    EXPECT_EQ(grid.GetItemText(2, 2), "c");
}

TEST(UndoRedo, GroupsUndoAndRedoAsOneStep)
{
    CGridCtrl grid(4, 4, 1, 1);
    Fill(grid);
    // This record stays outside the group. It is index 0 and the group is 1 to 3, so one undo must
    // go back over three records and stop here, with "single" still in place.
    grid.SetItemText(1, 1, "single");
    grid.SetHistoryStart();
    grid.SetItemText(1, 2, "x");
    grid.SetItemText(2, 2, "y");
    grid.SetItemText(3, 3, "z");
    grid.SetHistoryEnd();

    grid.OnUnDo();
    EXPECT_EQ(Texts({grid.GetItemText(1, 1).Str(), grid.GetItemText(1, 2).Str(), grid.GetItemText(2, 2).Str(),
                     grid.GetItemText(3, 3).Str()}),
              Texts({"single", "1c", "2c", "3d"}));
    grid.OnReDo();
    EXPECT_EQ(Texts({grid.GetItemText(1, 2).Str(), grid.GetItemText(2, 2).Str(), grid.GetItemText(3, 3).Str()}),
              Texts({"x", "y", "z"}));

    // Goes back over both steps, the group and the single change before it, down to the texts Fill
    // wrote.
    grid.OnAllUndo();
    EXPECT_EQ(grid.GetHistoryPosition(), -1);
    EXPECT_EQ(grid.GetItemText(1, 1), "1b");
    EXPECT_EQ(grid.GetItemText(3, 3), "3d");
}

TEST(UndoRedo, InsertedRowAndColumnGoAndComeBack)
{
    CGridCtrl grid(4, 3, 1, 1);
    Fill(grid);
    grid.SetRowHeight(2, 17);
    grid.SetFocusCell(2, 1);
    grid.OnInsertRow();
    ASSERT_EQ(grid.GetRowCount(), 5);
    // The height changes after the insertion and is not an undo step of its own: the next undo
    // removes the row at once. The undo therefore has to save 23 as it removes the row, or the
    // redo could not restore it.
    grid.SetRowHeight(2, 23);

    grid.OnUnDo();
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(Row(grid, 2), Texts({"2a", "2b", "2c"}));
    EXPECT_EQ(grid.GetRowHeight(2), 17);
    grid.OnReDo();
    ASSERT_EQ(grid.GetRowCount(), 5);
    // The new row takes the focus row's index 2 and pushes the old row 2 down to 3. Columns behave
    // alike below: an insertion at column 1 moves "1b" to index 2.
    EXPECT_EQ(Row(grid, 3), Texts({"2a", "2b", "2c"}));
    EXPECT_EQ(grid.GetRowHeight(2), 23) << "the redone row gets the height it had when undone";
    EXPECT_EQ(grid.GetItemText(2, 1), "");

    grid.SetFocusCell(1, 1);
    grid.OnInsertCol();
    ASSERT_EQ(grid.GetColumnCount(), 4);
    grid.OnUnDo();
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(Row(grid, 1), Texts({"1a", "1b", "1c"}));
    grid.OnReDo();
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(Row(grid, 1)[2], "1b");
}

// The delete commands record every cell of the line; undo must bring all of them back, the
// last one included, and redo must delete the line again.
TEST(UndoRedo, DeletedLinesComeBackWithEveryText)
{
    struct Case {
        bool rows;
        int line; // the focus row or column deleted
    };
    // With 5 rows and 4 columns, row 4 and column 3 are the last lines, where the line must come
    // back at the very end; row 2 and column 1 have other lines after them.
    for (const Case c : {Case{true, 2}, Case{true, 4}, Case{false, 1}, Case{false, 3}}) {
        SCOPED_TRACE(testing::Message() << (c.rows ? "row " : "column ") << c.line);
        CGridCtrl grid(5, 4, 1, 1);
        Fill(grid);
        // Both sizes are set in each case, but just the one that belongs to the deleted line is
        // checked after the undo; the other goes to row or column 1.
        grid.SetRowHeight(c.rows ? c.line : 1, 19);
        grid.SetColumnWidth(c.rows ? 1 : c.line, 44);
        const Texts before = c.rows ? Row(grid, c.line) : Column(grid, c.line);
        grid.SetFocusCell(c.rows ? c.line : 1, c.rows ? 1 : c.line);
        if (c.rows)
            grid.OnDeleteRow();
        else
            grid.OnDeleteCol();
        ASSERT_EQ(c.rows ? grid.GetRowCount() : grid.GetColumnCount(), c.rows ? 4 : 3);

        grid.OnUnDo();
        ASSERT_EQ(c.rows ? grid.GetRowCount() : grid.GetColumnCount(), c.rows ? 5 : 4);
        EXPECT_EQ(c.rows ? Row(grid, c.line) : Column(grid, c.line), before);
        EXPECT_EQ(grid.GetHistoryPosition(), -1) << "one undo takes the whole command back";
        if (c.rows)
            EXPECT_EQ(grid.GetRowHeight(c.line), 19);
        else
            EXPECT_EQ(grid.GetColumnWidth(c.line), 44);

        grid.OnReDo();
        EXPECT_EQ(c.rows ? grid.GetRowCount() : grid.GetColumnCount(), c.rows ? 4 : 3);
        // The second undo works from what the redo left in the records, so it fails if the redo
        // deletes the line without keeping its texts for another undo.
        grid.OnUnDo();
        EXPECT_EQ(c.rows ? Row(grid, c.line) : Column(grid, c.line), before) << "a second round trip";
        grid.OnReDo();
        grid.OnReDo(); // nothing more to redo
        EXPECT_EQ(c.rows ? grid.GetRowCount() : grid.GetColumnCount(), c.rows ? 4 : 3);
    }
}

TEST(UndoRedo, DeleteThisOnlyGivesBackTheOneColumnOrRow)
{
    {
        SCOPED_TRACE("row command: the column's texts below move up");
        CGridCtrl grid(5, 3, 1, 1);
        Fill(grid);
        grid.SetDeleteThisOnly(TRUE);
        grid.SetFocusCell(2, 1);
        grid.OnDeleteRow();
        ASSERT_EQ(grid.GetRowCount(), 5);
        // Only column 1 closes up: "2b" leaves, "3b" and "4b" move up one row and the last cell
        // becomes empty. The row count stays 5, so undo must shift the texts back and not insert a
        // row.
        ASSERT_EQ(Column(grid, 1), Texts({"0b", "1b", "3b", "4b", ""}));
        grid.OnUnDo();
        EXPECT_EQ(grid.GetRowCount(), 5);
        EXPECT_EQ(Column(grid, 1), Texts({"0b", "1b", "2b", "3b", "4b"}));
        EXPECT_EQ(Row(grid, 2), Texts({"2a", "2b", "2c"}));
        EXPECT_EQ(grid.GetHistoryPosition(), -1);
        grid.OnReDo();
        EXPECT_EQ(Column(grid, 1), Texts({"0b", "1b", "3b", "4b", ""}));
        EXPECT_EQ(grid.GetRowCount(), 5);
    }
    {
        SCOPED_TRACE("column command: one cell leaves its row");
        CGridCtrl grid(4, 4, 1, 1);
        Fill(grid);
        grid.SetDeleteThisOnly(TRUE);
        grid.SetFocusCell(2, 1);
        grid.OnDeleteCol();
        // The same along a row: "2b" leaves row 2, the cells to its right move left and the last
        // one is empty. Rows 1 and 3 must not change, which the checks after undo and redo
        // confirm.
        ASSERT_EQ(Row(grid, 2), Texts({"2a", "2c", "2d", ""}));
        grid.OnUnDo();
        EXPECT_EQ(grid.GetColumnCount(), 4);
        EXPECT_EQ(Row(grid, 2), Texts({"2a", "2b", "2c", "2d"}));
        EXPECT_EQ(Row(grid, 1), Texts({"1a", "1b", "1c", "1d"}));
        grid.OnReDo();
        EXPECT_EQ(Row(grid, 2), Texts({"2a", "2c", "2d", ""}));
        EXPECT_EQ(Row(grid, 3), Texts({"3a", "3b", "3c", "3d"}));
    }
}

TEST(UndoRedo, RedoPassesARecordWhoseCellIsGone)
{
    CGridCtrl grid(4, 3, 1, 1);
    Fill(grid);
    grid.SetItemText(3, 1, "gone");
    grid.SetItemText(1, 1, "kept");
    grid.OnUnDo();
    grid.OnUnDo();
    // Rows 0 to 2 remain, so record 0, which is for cell (3, 1), now points outside the grid,
    // while record 1 for cell (1, 1) can still be replayed.
    grid.SetRowCount(3); // row 3 leaves without a record

    grid.OnReDo();
    EXPECT_EQ(grid.GetHistoryPosition(), 0) << "the record of the missing cell is passed";
    grid.OnReDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "kept");
    EXPECT_EQ(grid.GetHistoryPosition(), 1);

    // Undo of such a record also moves on.
    grid.OnUnDo();
    grid.OnUnDo();
    EXPECT_EQ(grid.GetHistoryPosition(), -1);
    EXPECT_EQ(grid.GetItemText(1, 1), "1b");
}

TEST(UndoRedo, RowAndColumnCountRecordsSwapTheCounts)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetHistoryStart();
    grid.AddHistory(grid.GetRowCount(), grid.GetColumnCount(), "", HISTORY_ROW_COUNT, 0, 0);
    grid.SetRowCount(6);
    // Each record holds the counts just before its change: first 3 and 3, then 6 and 3. The 5
    // columns are in neither, so redo can reach them only if undo puts the count it replaces into
    // the record.
    grid.AddHistory(grid.GetRowCount(), grid.GetColumnCount(), "", HISTORY_COL_COUNT, 0, 0);
    grid.SetColumnCount(5);
    grid.SetHistoryEnd();

    grid.OnUnDo();
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    grid.OnReDo();
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetColumnCount(), 5);
}

// Operations that a replay calls record nothing, so the list stays as it is under the replay.
class RecordingCellsGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    // Adds a record whenever a cell is created through it, also when an undo has to create cells
    // for a deleted row. Were that record accepted during the replay, it would change the list
    // being replayed and cut off the redo.
    CGridCell* CreateCell(int nRow, int nCol) override
    {
        CGridCell* cell = CGridCtrl::CreateCell(nRow, nCol);
        AddHistory(nRow, nCol, "made", HISTORY_TEXT, 0, 0);
        return cell;
    }
};

TEST(UndoRedo, ReplaysAddNoRecords)
{
    RecordingCellsGrid grid(4, 3, 1, 1);
    Fill(grid);
    grid.SetFocusCell(2, 1);
    grid.OnDeleteRow();
    // Taken after the delete, so that whatever was recorded up to then is included and the
    // comparison covers the undo alone.
    const int count = grid.GetHistoryCount();
    grid.OnUnDo();
    EXPECT_EQ(grid.GetHistoryCount(), count);
    EXPECT_EQ(Row(grid, 2), Texts({"2a", "2b", "2c"}));
    grid.OnReDo();
    EXPECT_EQ(grid.GetRowCount(), 3);
}

} // namespace
