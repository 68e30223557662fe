/*
 * Exercises the links that join merged cells on a 6 by 6 grid with one fixed row and one fixed
 * column. Merges are made along a row, down a column or as a block, then read back from the head,
 * the middle and the tail. Each test gets a fresh grid from the fixture, so merges and selections
 * do not carry over.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

namespace {

class Merges : public ::testing::Test {
protected:
    CGridCtrl grid{6, 6, 1, 1};
};

TEST_F(Merges, RunAlongARowResolvesHeadTailAndOutside)
{
    grid.SetMergeCol(2, 1, 3, TRUE);
    EXPECT_EQ(grid.GetCell(2, 1)->GetMergedRight(), 1);
    EXPECT_EQ(grid.GetCell(2, 2)->GetMergedRight(), 1);
    EXPECT_EQ(grid.GetCell(2, 3)->GetMergedRight(), 0);
    EXPECT_EQ(grid.GetCell(2, 1)->GetMergeNext(), grid.GetCell(2, 2));
    EXPECT_EQ(grid.GetCell(2, 3)->GetMergePrev(), grid.GetCell(2, 2));
    EXPECT_EQ(grid.GetCellMergeHead(2, 3), CCellID(2, 1));
    EXPECT_EQ(grid.GetCellMergeTail(2, 1), CCellID(2, 3));
    // From a covered cell the answer is the first cell past the tail, here column 4, while the
    // head of the run answers with itself.
    EXPECT_EQ(grid.ChkUseCellOut(CCellID(2, 2)), CCellID(2, 4));
    EXPECT_EQ(grid.ChkUseCellOut(CCellID(2, 1)), CCellID(2, 1));
    EXPECT_EQ(grid.ChkUseCell(CCellID(2, 3)), CCellID(2, 1));
}

TEST_F(Merges, UnmergingKeepsTheOtherDirectionsFlag)
{
    // A run from row 4 to row 4 has no cell below to join, so no flag is set.
    grid.SetMergeRow(4, 4, 0, TRUE);
    EXPECT_EQ(grid.GetCell(4, 0)->GetMergedDown(), 0);

    grid.SetMergeCol(1, 1, 2, TRUE);
    grid.SetMergeRow(1, 2, 1, TRUE);
    // Cell (1, 1) heads a run to the right and one downwards. Removing the downward one clears its
    // flag and the next link, but the right flag survives.
    grid.SetMergeRow(1, 2, 1, FALSE);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergedRight(), 1);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergedDown(), 0);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergeNext(), nullptr);
}

TEST_F(Merges, BlockHasOneHeadAndTailFromEveryCell)
{
    // The two ones are extra rows and columns, so the block spans (2, 2) to (3, 3).
    grid.SetTextMatrixEx(2, 2, "b", 1, 1, 0, TRUE);
    for (const CCellID& c : {CCellID(2, 2), CCellID(2, 3), CCellID(3, 2), CCellID(3, 3)}) {
        EXPECT_EQ(grid.GetCellMergeHead(c), CCellID(2, 2)) << c.row << "," << c.col;
        EXPECT_EQ(grid.GetCellMergeTail(c), CCellID(3, 3)) << c.row << "," << c.col;
    }
    grid.SetCellType(2, 2, CT_CHECKBOX);
    EXPECT_EQ(grid.GetCellTypeMergedHead(3, 3), static_cast<UINT>(CT_CHECKBOX));
    EXPECT_EQ(grid.GetCellTypeMergedHead(40, 3), 0u);

    grid.ClearMergeCell();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(grid.GetCellMergeHead(r, c), CCellID(r, c));
            EXPECT_EQ(grid.GetCellMergeTail(r, c), CCellID(r, c));
        }
}

TEST_F(Merges, SelectedCountOnNoMergeCountsTheBorder)
{
    EXPECT_EQ(grid.GetSelectedCountOnNoMerge(), 0) << "nothing selected";
    grid.SetSelectedRange(2, 2, 2, 2, FALSE, TRUE);
    EXPECT_EQ(grid.GetSelectedCountOnNoMerge(), 4) << "a single cell lies on all four sides";
    grid.SetSelectedRange(1, 1, 3, 3, FALSE, FALSE);
    // Each side of the 3 by 3 range adds three cells and corners count twice: 4 * 3 = 12.
    EXPECT_EQ(grid.GetSelectedCountOnNoMerge(), 12);
    grid.SetMergeCol(1, 1, 2, TRUE); // (1, 2) now has a predecessor and is not counted
    grid.SetSelectedRange(1, 1, 3, 3, FALSE, FALSE);
    EXPECT_EQ(grid.GetSelectedCountOnNoMerge(), 11);
}

} // namespace
