/*
 * Checks focus and selection on small grids with fixed inputs and known results. The outcome is
 * read back from two sides: the state bits of single cells, and the count and bounding range the
 * grid keeps for its selection. AnchoredGrid plants the anchor and the previous cells, which must
 * be in place before OnSelecting or SetSelectedRange makes use of them. Merges have to be set up
 * before the selection too, since a range grows over them at the moment it is set. Each test
 * builds its own grids, so no state passes between tests.
 */
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"

#include <gtest/gtest.h>

namespace {

// Exposes the selection anchor, which the mouse and keyboard handling set.
class AnchoredGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    void SetAnchor(int row, int col) { m_pSelection->selectionStart = CCellID(row, col); }
    void AddPreviousSelection(int row, int col)
    {
        // The key must be made from the same row and column as the stored cell, or lookups by
        // position would miss the entry.
        m_pSelection->previousSelected[ardeno::detail::MakeCellKey(row, col)] = CCellID(row, col);
    }
};

// Reads the bit on the cell, not the grid's record of the selection, so the two can be compared.
bool Selected(const CGridCtrl& g, int r, int c)
{
    return (g.GetItemState(r, c) & GVS_SELECTED) != 0;
}

// Every cell with GVS_SELECTED is counted once, and no other cell is.
void ExpectMapMatchesBits(const CGridCtrl& g)
{
    int bits = 0;
    for (int r = 0; r < g.GetRowCount(); ++r)
        for (int c = 0; c < g.GetColumnCount(); ++c) bits += Selected(g, r, c);
    EXPECT_EQ(bits, g.GetSelectedCount());
}

TEST(Focus, MovesBitsAndResolvesMerges)
{
    CGridCtrl grid(6, 6, 1, 1);
    grid.SetMergeCol(2, 2, 4, TRUE);
    // SetFocusCell returns the cell that had the focus before, or (-1,-1) if there was none.
    // Asking for the focused cell again returns that cell.
    EXPECT_EQ(grid.SetFocusCell(2, 4), CCellID(-1, -1));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2)) << "a merge is focused at its head";
    EXPECT_TRUE(grid.GetItemState(2, 2) & GVS_FOCUSED);

    EXPECT_EQ(grid.SetFocusCell(3, 1), CCellID(2, 2));
    EXPECT_FALSE(grid.GetItemState(2, 2) & GVS_FOCUSED);
    EXPECT_TRUE(grid.GetItemState(3, 1) & GVS_FOCUSED);
    EXPECT_EQ(grid.SetFocusCell(3, 1), CCellID(3, 1)) << "the same cell is returned unchanged";

    // Focusing (-1,-1) takes the focus away: the old cell comes back as the result and loses its
    // bit.
    EXPECT_EQ(grid.SetFocusCell(-1, -1), CCellID(3, 1));
    EXPECT_FALSE(grid.GetItemState(3, 1) & GVS_FOCUSED);
    EXPECT_EQ(grid.SetFocusCell(-1, -1), CCellID(-1, -1));
}

TEST(Focus, FormulaEditMirrorsTheFocusCell)
{
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 80, 20), nullptr, 0));
    // Disabled first, so that finding it enabled later shows the focus move did it.
    edit.EnableWindow(FALSE);
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetItemText(2, 2, "=A1+1");
    grid.SetFunctionEditCtrl(&edit);
    grid.SetFocusCell(2, 2);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "=A1+1");
    EXPECT_TRUE(edit.IsWindowEnabled());
    edit.DestroyWindow();
}

TEST(Selection, RangesGrowOverMergesExceptOnTheirLastLine)
{
    struct Case {
        int minRow, minCol, maxRow, maxCol;
        CCellRange expected;
    };
    // The merge covers (2,2) and (2,3). Rows 1 to 3 include row 2 before the last row, so the
    // right edge moves from 2 to 3. In the third case the range starts at column 3, inside the
    // merge, and its left edge moves back to the head in column 2.
    const Case cases[] = {
        {1, 1, 2, 2, CCellRange(1, 1, 2, 2)}, // the last row (2) is not examined
        {1, 1, 3, 2, CCellRange(1, 1, 3, 3)},
        {2, 3, 3, 4, CCellRange(2, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        CGridCtrl grid(6, 6, 1, 1);
        grid.SetMergeCol(2, 2, 3, TRUE);
        grid.SetSelectedRange(c.minRow, c.minCol, c.maxRow, c.maxCol, FALSE, TRUE);
        EXPECT_EQ(grid.GetSelectedCellRange(), c.expected) << c.minRow << "," << c.minCol << "," << c.maxRow << "," << c.maxCol;
        // Every cell of a merge counts, not just its head, so the count equals the area of the
        // range.
        EXPECT_EQ(grid.GetSelectedCount(), c.expected.Count());
        ExpectMapMatchesBits(grid);
    }
}

TEST(Selection, MergeGrowthCanBeTurnedOff)
{
    CGridCtrl grid(6, 6, 1, 1);
    grid.SetMergeCol(2, 2, 3, TRUE);
    // The same range grows to column 3 when merges are followed; here it must end at column 2.
    grid.SetSelectedRange(1, 1, 3, 2, FALSE, FALSE);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 3, 2));
}

TEST(Selection, ResetEmptiesSelectionAndFocus)
{
    CGridCtrl grid(5, 4, 1, 1);
    grid.SetFocusCell(2, 2);
    grid.SetSelectedRange(1, 1, 2, 2, FALSE, TRUE);
    EXPECT_EQ(grid.GetSelectedCount(), 4);
    grid.ResetSelectedRange();
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    // An empty selection reports its range inside out: the row and column counts as minimum and -1
    // as maximum.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(5, 4, -1, -1));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));
    EXPECT_FALSE(grid.GetItemState(2, 2) & (GVS_FOCUSED | GVS_SELECTED));
}

TEST(Selection, DisabledSelectionChangesNothing)
{
    CGridCtrl grid(5, 4, 1, 1);
    grid.EnableSelection(FALSE);
    grid.SetSelectedRange(1, 1, 2, 2, FALSE, TRUE);
    grid.SelectAllCells();
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST(Selection, StateSetterKeepsTheMapButSetItemDoesNot)
{
    CGridCtrl grid(5, 4, 1, 1);
    grid.SetItemState(2, 2, GVS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    GV_ITEM item;
    item.row = 3;
    item.col = 3;
    item.mask = GVM_STATE;
    item.state = GVS_SELECTED;
    // The bit is written but the cell does not join the selection, so the count stays at 1.
    grid.SetItem(&item);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
}

TEST(Selection, FarApartCellsNeverShareAKey)
{
    // Rows 1 and 65537 collided in a 16-bit key.
    CGridCtrl grid(65540, 2, 0, 0);
    grid.SetItemState(1, 1, GVS_SELECTED);
    grid.SetItemState(65537, 1, GVS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    // In 16 bits, 65537 and 1 are the same number. Clearing the far row must leave the near one
    // selected.
    grid.SetItemState(65537, 1, 0);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(Selected(grid, 1, 1));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 1, 1));
}

TEST(Selection, SelectFamilySpansFromTheAnchor)
{
    struct Case {
        int mode;
        CCellID cell;
        BOOL listMode, singleRow;
        CCellRange expected;
    };
    // With the anchor at (2,2), mode 1 takes all cells that are not fixed, mode 2 whole columns
    // from anchor to cell, mode 3 whole rows, and mode 4 the rectangle between the two. In list
    // mode with single row on, mode 3 keeps just the row of the cell.
    const Case cases[] = {
        {1, CCellID(3, 3), FALSE, FALSE, CCellRange(1, 1, 5, 4)},
        {2, CCellID(4, 1), FALSE, FALSE, CCellRange(1, 1, 5, 2)},
        {3, CCellID(4, 1), FALSE, FALSE, CCellRange(2, 1, 4, 4)},
        {3, CCellID(4, 1), TRUE, TRUE, CCellRange(4, 1, 4, 4)},
        {4, CCellID(4, 1), FALSE, FALSE, CCellRange(2, 1, 4, 2)},
        {4, CCellID(0, 1), FALSE, FALSE, CCellRange(6, 5, -1, -1)}, // fixed cell: nothing
        {2, CCellID(3, 0), FALSE, FALSE, CCellRange(6, 5, -1, -1)}, // fixed column: nothing
        {9, CCellID(3, 3), FALSE, FALSE, CCellRange(6, 5, -1, -1)}, // other mouse modes: nothing
    };
    for (const Case& c : cases) {
        AnchoredGrid grid(6, 5, 1, 1);
        grid.SetAnchor(2, 2);
        grid.SetListMode(c.listMode);
        grid.SetSingleRowSelection(c.singleRow);
        grid.SetMouseMode(c.mode);
        grid.OnSelecting(c.cell);
        EXPECT_EQ(grid.GetSelectedCellRange(), c.expected) << "mode " << c.mode;
    }
}

TEST(Selection, PreviousSelectionComesBackUnlessSingleRow)
{
    for (BOOL singleRow : {FALSE, TRUE}) {
        AnchoredGrid grid(6, 5, 1, 1);
        // Lies outside the range selected below, so it can only be selected by coming back from
        // the previous selection.
        grid.AddPreviousSelection(5, 4);
        grid.SetSingleRowSelection(singleRow);
        grid.SetSelectedRange(1, 1, 1, 1, FALSE, TRUE);
        EXPECT_EQ(Selected(grid, 5, 4), !singleRow);
        EXPECT_EQ(grid.GetSelectedCount(), singleRow ? 1 : 2);
        ExpectMapMatchesBits(grid);
    }
}

TEST(Selection, GetNextItemSearchesEachDirection)
{
    CGridCtrl grid(6, 6, 1, 1);
    grid.SetItemState(3, 1, GVS_SELECTED);
    grid.SetItemState(4, 5, GVS_SELECTED);
    grid.SetItemState(2, 4, GVS_MARKED);
    struct Case {
        CCellID start;
        int flags;
        CCellID expected;
    };
    // Two selected cells tell the directions apart. From (2,2), GVNI_ALL meets (3,1) first, while
    // GVNI_AREA passes over it because column 1 lies left of the start, and finds (4,5).
    const Case cases[] = {
        {CCellID(2, 2), GVNI_ALL | GVNI_SELECTED, CCellID(3, 1)},
        {CCellID(2, 2), GVNI_AREA | GVNI_SELECTED, CCellID(4, 5)},
        {CCellID(1, 1), GVNI_BELOW | GVNI_SELECTED, CCellID(3, 1)},
        {CCellID(5, 1), GVNI_ABOVE | GVNI_SELECTED, CCellID(3, 1)},
        {CCellID(4, 2), GVNI_TORIGHT | GVNI_SELECTED, CCellID(4, 5)},
        {CCellID(3, 5), GVNI_TOLEFT | GVNI_SELECTED, CCellID(3, 1)},
        {CCellID(2, 2), GVNI_SELECTED, CCellID(-1, -1)},                  // no direction
        {CCellID(-1, -1), GVNI_ALL | GVNI_MARKED, CCellID(2, 4)},          // from the start of the grid
        {CCellID(2, 4), GVNI_ALL | GVNI_MARKED, CCellID(-1, -1)},          // the start itself is skipped
        {CCellID(2, 2), GVNI_ALL | 0x10, CCellID(-1, -1)},                  // bit 0x10 matches nothing
        {CCellID(9, 9), GVNI_ABOVE | GVNI_SELECTED, CCellID(-1, -1)},      // outside the grid
    };
    for (const Case& c : cases) {
        CCellID start = c.start;
        EXPECT_EQ(grid.GetNextItem(start, c.flags), c.expected)
            << c.start.row << "," << c.start.col << " flags " << std::hex << c.flags;
    }
}

} // namespace
