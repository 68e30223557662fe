/*
 * Checks the size of the grid and what follows from it, without creating a window. Changing a row
 * or column count has to keep several things in step: the cells, the heights and widths, the fixed
 * counts, the focus, the map of selected cells and the links between merged cells. The tests grow
 * and shrink small grids and then look for leftovers of removed cells. They also pin the values of
 * a new grid and what the getters answer for positions outside it.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

namespace {

TEST(GridConstruction, PropertyDefaults)
{
    CGridCtrl grid;
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetTextColor(), 0x000000u);
    // A COLORREF is 0x00BBGGRR, so this is red E1, green FA and blue FA.
    EXPECT_EQ(grid.GetTextBkColor(), 0xFAFAE1u);
    EXPECT_EQ(grid.GetBkColor(), 0x808080u);
    EXPECT_EQ(grid.GetFixedTextColor(), 0x000000u);
    EXPECT_EQ(grid.GetFixedBkColor(), 0xC0C0C0u);
    EXPECT_EQ(grid.GetGridColor(), 0xC0C0C0u);
    EXPECT_EQ(grid.GetCompleteColor(), 0xFF00FFu);
    EXPECT_EQ(grid.GetProcessColor(), 0x81C0C0u);
    EXPECT_EQ(grid.GetGridLines(), 3);
    EXPECT_TRUE(grid.IsEditable());
    EXPECT_FALSE(grid.IsGray());
    EXPECT_TRUE(grid.IsSelectable());
    EXPECT_FALSE(grid.GetDragAndDrop());
    EXPECT_TRUE(grid.GetHeaderSort());
    EXPECT_FALSE(grid.IsReturnPass());
    EXPECT_TRUE(grid.IsReturnPassRight());
    EXPECT_EQ(grid.GetMaxRowCount(), -1);
    EXPECT_EQ(grid.GetDefaultCharacterCount(), 12);
    EXPECT_TRUE(grid.IsAlwaysDisplaySelection());
    EXPECT_EQ(grid.GetDefaultRowHeight(), 10);
    EXPECT_EQ(grid.GetDefaultColumnWidth(), 30);
    EXPECT_EQ(grid.GetMargin(), 0);
    EXPECT_EQ(grid.GetInsertRowTitle(), ardeno::Tr("추가줄"));
    EXPECT_EQ(grid.GetInsertColTitle(), ardeno::Tr("추가열"));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(grid.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(grid.GetRedraw());
    EXPECT_FALSE(grid.GetModified());
}

TEST(GridConstruction, DynamicCreationBuildsAnEmptyGrid)
{
    // CreateObject needs the default constructor and returns an object the caller must delete.
    // Deleting through CObject works because its destructor is virtual.
    CObject* object = RUNTIME_CLASS(CGridCtrl)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    auto* grid = static_cast<CGridCtrl*>(object);
    EXPECT_EQ(grid->GetRowCount(), 0);
    delete object;
}

TEST(GridConstruction, SetGrayTogglesEditable)
{
    CGridCtrl grid;
    grid.SetGray(TRUE);
    EXPECT_FALSE(grid.IsEditable());
    grid.SetGray(FALSE);
    EXPECT_TRUE(grid.IsEditable());
}

TEST(GridDimensions, EmptyGridHasNoCellsAndGettersGiveDefaults)
{
    CGridCtrl grid(0, 0, 0, 0);
    EXPECT_EQ(grid.GetCell(0, 0), nullptr);
    EXPECT_EQ(grid.GetItemText(0, 0), "");
    EXPECT_EQ(grid.GetItemImage(0, 0), -1);
    EXPECT_EQ(grid.GetItemBkColour(0, 0), 0xFF000000u);
    // Outside the grid the format is 0, whereas a new cell has 0x24.
    EXPECT_EQ(grid.GetItemFormat(0, 0), 0u);
    EXPECT_EQ(grid.GetDecimalPoint(0, 0), 0);
    // Outside the grid the answer is the address of the grid's own font and not null, so callers
    // can read through it.
    EXPECT_EQ(grid.GetItemFont(0, 0), &grid.GetGridFont());
    EXPECT_EQ(grid.GetRowHeight(0), -1);
    EXPECT_EQ(grid.GetColumnWidth(-1), -1);
    EXPECT_FALSE(grid.SetItemText(0, 0, "x"));
}

TEST(GridDimensions, FixedCountsFollowRowCount)
{
    CGridCtrl grid(3, 2, 2, 0);
    ASSERT_TRUE(grid.SetRowCount(5, TRUE));
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    // With one row left, the fixed count of 2 is cut to 1, as there cannot be more fixed rows than
    // rows.
    ASSERT_TRUE(grid.SetRowCount(1, TRUE));
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetRowCount(), 1);

    CGridCtrl small(2, 2, 0, 0);
    // In the other direction the grid grows: asking for 4 fixed rows in a grid of 2 adds rows
    // until they fit.
    EXPECT_TRUE(small.SetFixedRowCount(4));
    EXPECT_EQ(small.GetRowCount(), 4);
    EXPECT_EQ(small.GetFixedRowCount(), 4);
    EXPECT_TRUE(small.SetFixedColumnCount(3));
    EXPECT_EQ(small.GetColumnCount(), 3);
}

TEST(GridDimensions, NewRowsGetDefaultHeightAndInheritFormatFromAbove)
{
    CGridCtrl grid(2, 2, 0, 0);
    grid.SetRowHeight(0, 40);
    grid.SetItemFormat(1, 1, 0x21);
    // Rows 2 and 3 are new. The format 0x21 of (1, 1) reaches row 3 by way of row 2, while the
    // heights come from the default.
    grid.SetRowCount(4);
    EXPECT_EQ(grid.GetRowHeight(0), 40);
    EXPECT_EQ(grid.GetRowHeight(2), grid.GetDefaultRowHeight());
    EXPECT_EQ(grid.GetRowHeight(3), grid.GetDefaultRowHeight());
    EXPECT_EQ(grid.GetItemFormat(2, 1), 0x21u);
    EXPECT_EQ(grid.GetItemFormat(3, 1), 0x21u);
    EXPECT_EQ(grid.GetItemFormat(2, 0), 0x24u);

    grid.SetColumnCount(3);
    EXPECT_EQ(grid.GetColumnWidth(2), grid.GetDefaultColumnWidth());
    // A new column has to create a cell in each row, as a gap would show up as a null pointer.
    for (int row = 0; row < 4; ++row) ASSERT_NE(grid.GetCell(row, 2), nullptr);
}

TEST(GridDimensions, SizeSettersRejectBadInput)
{
    CGridCtrl grid(2, 2, 0, 0);
    // A negative size is refused and the old one kept, whereas a width of 0 is accepted below.
    // Index 2 is refused because the grid has only rows 0 and 1.
    EXPECT_FALSE(grid.SetRowHeight(1, -1));
    EXPECT_EQ(grid.GetRowHeight(1), 10);
    EXPECT_FALSE(grid.SetRowHeight(2, 5));
    EXPECT_FALSE(grid.SetColumnWidth(-1, 5));
    EXPECT_TRUE(grid.SetColumnWidth(1, 0));
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
    grid.SetRowHeightAll(7);
    EXPECT_EQ(grid.GetRowHeight(0), 7);
    EXPECT_EQ(grid.GetRowHeight(1), 7);
}

TEST(GridDimensions, NegativeCountIsRejectedAndGridUnchanged)
{
    CGridCtrl grid(3, 4, 1, 1);
    grid.SetItemText(2, 3, "kept");
    // The count is checked before anything is changed, so after the exception the size and the
    // texts are as before.
    EXPECT_THROW(grid.SetRowCount(-1), CInvalidArgException);
    EXPECT_THROW(grid.SetColumnCount(-5), CInvalidArgException);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemText(2, 3), "kept");
}

TEST(GridDimensions, ShrinkingDropsFocusAndSelectionOfRemovedCells)
{
    CGridCtrl grid(5, 5, 0, 0);
    // Shrinking to 3 rows keeps rows 0 to 2, so the focus in row 4 and the selected cell in row 3
    // both disappear.
    grid.SetFocusCell(4, 2);
    grid.SetItemState(3, 3, GVS_SELECTED);
    ASSERT_EQ(grid.GetSelectedCount(), 1);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(grid.GetSelectedCount(), 0) << "a deleted cell must leave the selected map";
}

TEST(GridDimensions, ShrinkWithoutClearingMergeKeepsNoLinkToRemovedCells)
{
    CGridCtrl grid(4, 4, 0, 0);
    // Merges rows 1 to 3 of column 1, and columns 0 to 3 of row 0.
    grid.SetMergeRow(1, 3, 1, TRUE);
    grid.SetMergeCol(0, 0, 3, TRUE);
    // FALSE leaves merging in place, so the shrink itself must cut links that cross the new edge.
    // Cell (1, 1) was linked to the removed (2, 1); a link left behind would point to a deleted
    // cell.
    grid.SetRowCount(2, FALSE);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergeNext(), nullptr);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMergedDown(), 0);
    // The same for columns: (0, 1) loses its link to (0, 2) but keeps the one back to (0, 0).
    grid.SetColumnCount(2, FALSE);
    EXPECT_EQ(grid.GetCell(0, 1)->GetMergeNext(), nullptr);
    EXPECT_EQ(grid.GetCell(0, 1)->GetMergePrev(), grid.GetCell(0, 0)) << "links inside what remains stay";
}

TEST(GridDimensions, DeleteAllItemsEmptiesEverything)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetFocusCell(1, 1);
    // Besides the cells, this resets the fixed counts, the focus and the row heights.
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(grid.GetRowHeight(0), -1);
}

TEST(GridDimensions, RangesAndFixedCells)
{
    CGridCtrl grid(4, 3, 1, 1);
    // Ranges include both ends, so 4 rows by 3 columns end at (3, 2).
    EXPECT_EQ(grid.GetCellRange(), CCellRange(0, 0, 3, 2));
    EXPECT_TRUE(grid.IsValid(CCellRange(0, 0, 3, 2)));
    EXPECT_FALSE(grid.IsValid(CCellRange(0, 0, 4, 2)));
    // The first row lies below the last one; a reversed range is invalid even though both ends are
    // inside the grid.
    EXPECT_FALSE(grid.IsValid(CCellRange(2, 0, 1, 2)));
    EXPECT_FALSE(grid.IsValid(CCellRange()));
    // Being in a fixed row or in a fixed column is enough.
    EXPECT_TRUE(grid.IsCellFixed(0, 2));
    EXPECT_TRUE(grid.IsCellFixed(3, 0));
    EXPECT_FALSE(grid.IsCellFixed(1, 1));
}

} // namespace
