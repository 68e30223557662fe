/*
 * Checks the cell types whose value lives in the cell's numeric parameters and not in its text:
 * check boxes, radio buttons, progress cells and links. A check or radio state is the lParam, 0 or
 * 1, and a radio cell also carries the range of its group, which SetRadio walks to clear the
 * others. The last tests cover the check box in a fixed row that sets the cells below it, subject
 * to the grid's switch, its type and the header's read-only state.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

namespace {

TEST(CheckBoxes, StateAndBitmaps)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetCellType(1, 1, CT_CHECKBOX);
    // Any non-zero value counts as checked and is stored as 1.
    grid.SetCheck(1, 1, 5, -1, -1);
    EXPECT_EQ(grid.GetCellLParam(1, 1), 1);
    EXPECT_TRUE(grid.IsCheck(1, 1));
    EXPECT_EQ(grid.GetItemValue(1, 1), "1");
    grid.SetCheck(1, 1, 0, 17200, 17201);
    EXPECT_FALSE(grid.IsCheck(1, 1));
    EXPECT_EQ(grid.GetCell(1, 1)->GetCheckedBitmapId(), 17200);
    EXPECT_EQ(grid.GetCell(1, 1)->GetUncheckedBitmapId(), 17201);
    EXPECT_EQ(grid.GetCellType(1, 1), static_cast<UINT>(CT_CHECKBOX));
    grid.SetCheck(7, 7, 1, -1, -1); // outside: nothing
    EXPECT_FALSE(grid.IsCheck(7, 7));
}

TEST(RadioGroups, OneChosenPerGroup)
{
    CGridCtrl grid(5, 3, 1, 1);
    // Each of the three cells stores the same group, rows 1 to 3 of column 1, so choosing any of
    // them can clear the others.
    for (int r = 1; r <= 3; ++r) grid.SetRadioAndRange(r, 1, 1, 1, 3, 1);
    EXPECT_EQ(grid.GetCellType(2, 1), static_cast<UINT>(CT_RADIO));
    grid.SetCellLParam(4, 1, 1); // outside the group: untouched
    grid.SetRadio(1, 1);
    grid.SetRadio(2, 1);
    EXPECT_EQ(grid.GetCellLParam(1, 1), 0);
    EXPECT_EQ(grid.GetCellLParam(2, 1), 1);
    EXPECT_EQ(grid.GetCellLParam(3, 1), 0);
    EXPECT_EQ(grid.GetCellLParam(4, 1), 1);

    grid.SetCellLParam(1, 2, 1);
    // A cell that was given no group keeps its value.
    grid.SetRadio(1, 2); // no group: nothing changes
    EXPECT_EQ(grid.GetCellLParam(1, 2), 1);

    // The group is clipped to the grid: choosing (4, 2) clears (4, 1), which was set to 1 earlier,
    // and the missing rows and columns are skipped.
    grid.SetRadioAndRange(4, 2, 3, 1, 99, 99); // a group reaching past the grid
    grid.SetRadio(4, 2);
    EXPECT_EQ(grid.GetCellLParam(4, 2), 1);
    EXPECT_EQ(grid.GetCellLParam(4, 1), 0);
}

TEST(ProgressAndLinks, StoreTheirValues)
{
    CGridCtrl grid(3, 3, 1, 1);
    // The first number goes into wParam and the second into lParam.
    grid.SetProcess(1, 1, 50, 25);
    EXPECT_EQ(grid.GetCellType(1, 1), static_cast<UINT>(CT_SCADULE));
    EXPECT_EQ(grid.GetCellWParam(1, 1), 50u);
    EXPECT_EQ(grid.GetCellLParam(1, 1), 25);
    EXPECT_TRUE(grid.SetCellHttpLink(1, 2, "http://example.org/a"));
    EXPECT_EQ(grid.GetCell(1, 2)->GetHyperlink(), "http://example.org/a");
    EXPECT_FALSE(grid.SetCellHttpLink(9, 2, "x"));
}

TEST(CheckAll, FixedRowCheckBoxSetsTheColumnByType)
{
    struct Case {
        int type;
        long header;
        long expected[3]; // rows 1..3 start 0, 1, 0; row 2 is read-only
    };
    // Row 2 tells the types apart. Types 0 and 2 turn 0, 1, 0 into 1, 1, 1 because the read-only 1
    // is left alone. Types 1 and 3 write the opposite of the header to each row, so a header of 1
    // clears row 2 too.
    const Case cases[] = {
        {0, 0, {1, 1, 1}}, // toggles editable cells only
        {2, 0, {1, 1, 1}},
        {1, 0, {1, 1, 1}}, // opposite of the header, read-only or not
        {1, 1, {0, 0, 0}},
        {3, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CGridCtrl grid(4, 2, 1, 1);
        grid.SetCellType(0, 1, CT_CHECKBOX);
        grid.SetCellLParam(0, 1, static_cast<UINT>(c.header));
        grid.SetCellLParam(2, 1, 1);
        grid.SetItemState(2, 1, GVS_READONLY);
        grid.SetTypeAutoCheckAllOnFixCheck(c.type);
        EXPECT_TRUE(grid.CheckAllFromFixedRow(0, 1)) << c.type;
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid.GetCellLParam(r, 1), c.expected[r - 1]) << c.type << " row " << r;
    }
}

TEST(CheckAll, AppliesOnlyToUsableFixedCheckBoxes)
{
    // The steps share one grid and build on each other; only one call is accepted, and the last
    // check relies on that.
    CGridCtrl grid(4, 2, 1, 1);
    grid.SetCellType(0, 1, CT_CHECKBOX);
    grid.SetCellType(1, 1, CT_CHECKBOX);
    EXPECT_FALSE(grid.CheckAllFromFixedRow(1, 1)) << "not a fixed row";
    grid.SetItemState(0, 1, GVS_READONLY);
    EXPECT_FALSE(grid.CheckAllFromFixedRow(0, 1)) << "read-only header";
    grid.SetCellFixType(0, 1, 1); // a fixType makes a read-only header usable
    EXPECT_TRUE(grid.CheckAllFromFixedRow(0, 1));
    grid.SetAutoCheckAllOnFixCheck(FALSE);
    EXPECT_FALSE(grid.CheckAllFromFixedRow(0, 1));
    grid.SetAutoCheckAllOnFixCheck(TRUE);
    grid.SetTypeAutoCheckAllOnFixCheck(4);
    EXPECT_FALSE(grid.CheckAllFromFixedRow(0, 1)) << "unknown types do nothing";
    EXPECT_EQ(grid.GetCellLParam(2, 1), 1) << "only the one application above";
}

} // namespace
