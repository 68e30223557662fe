// Merging runs of equal texts and inserting or deleting a registry column.
#include <ardeno/gridctrlmng.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how the manager merges equal neighbours, keeps entries and bound arrays in step when a
// column is inserted or deleted, and hands lists to the grid for the focus cell. Entries live in a
// registry, and SetDataInitAtGrid builds the grid from it. GetCell with long arguments returns the
// registry entry, while merge state and shown texts are asked of the grid. InsertColumnMng changes
// the registry, the bound arrays and the grid together.
const CStringArray kNoCombo;

// Rows 0 to 3 of column 0 hold the given texts.
void AddColumn(CGridCtrlMng& mng, std::vector<const char*> texts)
{
    for (size_t r = 0; r < texts.size(); ++r) mng.AddCell(static_cast<long>(r), 0, CString(texts[r]), 0, 0);
}

// The first four arguments are the row and column range, the next two switch merging along rows
// and down columns. A merged run is seen from both ends: its cells name the head and the head
// names the tail.
TEST(MergeGrid, RunsDownAColumnStopAtNotMergeCells)
{
    CGridCtrlMng mng;
    AddColumn(mng, {"A", "A", "A", "B"});
    mng.SetDataInitAtGrid();
    EXPECT_EQ(mng.MergeGrid(0, 3, 0, 0, 0, 1, 0, -1), 1);
    EXPECT_EQ(mng.GetCellMergeHead(2, 0), CCellID(0, 0));
    EXPECT_EQ(mng.GetCellMergeTail(0, 0), CCellID(2, 0));
    EXPECT_EQ(mng.GetCellMergeHead(3, 0), CCellID(3, 0));

    CGridCtrlMng blocked;
    AddColumn(blocked, {"A", "A", "A", "B"});
    // The marked cell splits the three A cells. Rows 0 and 2 are not neighbours, so no run of two
    // is left and each cell stays its own tail.
    blocked.GetCell(1L, 0L)->m_bNotMerge = 1;
    blocked.SetDataInitAtGrid();
    blocked.MergeGrid(0, 3, 0, 0, 0, 1, 0, -1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(blocked.GetCellMergeTail(r, 0), CCellID(r, 0)) << r;
}

TEST(MergeGrid, PadsRunsWithLineFeedsAndMergesAlongRows)
{
    CGridCtrlMng mng;
    AddColumn(mng, {"A", "A", "A\n", "B"});
    mng.AddCell(0, 1, CString("A"), 0, 0);
    mng.AddCell(0, 2, CString("C"), 0, 0);
    mng.SetDataInitAtGrid();
    mng.MergeGrid(0, 3, 0, 0, 0, 1, 1, DT_CENTER);
    // "A\n" differs from "A": the run is rows 0 and 1, each padded to two line feeds.
    EXPECT_EQ(mng.GetItemText(0, 0), CString("\n\nA"));
    EXPECT_EQ(mng.GetItemText(1, 0), CString("\n\nA"));
    EXPECT_EQ(mng.GetItemFormat(0, 0), DT_CENTER);

    CGridCtrlMng rows;
    rows.AddCell(0, 0, CString("X"), 0, 0);
    rows.AddCell(0, 1, CString("X"), 0, 0);
    rows.AddCell(0, 2, CString("Y"), 0, 0);
    rows.SetDataInitAtGrid();
    // The range reaches far beyond the one row and three columns and has to be cut to the grid.
    rows.MergeGridEx(-5, 10, -5, 10, 1, 0, -1);
    EXPECT_EQ(rows.GetCellMergeTail(0, 0), CCellID(0, 1));
    EXPECT_EQ(rows.GetCellMergeTail(0, 2), CCellID(0, 2));
}

// The merge rebuilds the grid from the registry, so the counts of 3 set directly on the grid do
// not survive.
TEST(MergeGrid, EmptyRegistryEmptiesTheGrid)
{
    CGridCtrlMng mng;
    mng.SetRowCount(3);
    mng.SetColumnCount(3);
    EXPECT_EQ(mng.MergeGrid(0, 5, 0, 5, 1, 1, 0, -1), 1);
    EXPECT_EQ(mng.GetRowCount(), 0);
    EXPECT_EQ(mng.GetColumnCount(), 0);
}

// Row 0: titles Span 1..3; row 1: elements 0..2 of one array; row 2: a text in column 1;
// row 3: a cell in column 2 only.
class InsertColumn : public testing::Test {
protected:
    // Each row is a different case for a column change: numbered titles, elements of one shared
    // array, a bound text, and a row without a cell in column 1.
    void SetUp() override
    {
        values.Add(10);
        values.Add(11);
        values.Add(12);
        for (long c = 0; c < 3; ++c) {
            CString title;
            title.Format("Span %ld", c + 1);
            mng.AddCell(0, c, title, 0, 0);
            mng.AddCell(1, c, &values, c, 0, 0, "", 0, kNoCombo, nullptr, 0);
        }
        mng.AddCell(2, 1, &text, 0, 0, "copied title", 0, kNoCombo, nullptr);
        mng.AddCell(3, 2, CString("fixed"), 0, 0);
        mng.SetDataInitAtGrid();
    }
    // A missing entry gives a marker text, so it cannot be mistaken for an entry with an empty
    // title.
    CString Title(long col)
    {
        const structGridCell* e = mng.GetCell(0L, col);
        return e ? e->m_strTitle : CString("<none>");
    }
    CGridCtrlMng mng;
    CDoubleArray values;
    CString text = "bound";
};

TEST_F(InsertColumn, InsertingShiftsElementsAndRenumbersTitles)
{
    // A second argument of 0 inserts and 1 deletes. The array goes from 10, 11, 12 to 10, 0, 11,
    // 12, and each entry's index must follow its column, or a cell would show its neighbour's
    // element.
    mng.InsertColumnMng(1, 0);
    ASSERT_EQ(values.GetSize(), 4);
    EXPECT_DOUBLE_EQ(values[1], 0.0);
    EXPECT_DOUBLE_EQ(values[2], 11);
    for (long c = 0; c < 4; ++c) EXPECT_EQ(mng.GetCell(1L, c)->m_nIndex, c) << c;
    EXPECT_EQ(Title(0), CString("Span 1"));
    EXPECT_EQ(Title(1), CString("Span 2"));
    EXPECT_EQ(Title(2), CString("Span 3"));
    EXPECT_EQ(Title(3), CString("Span 4"));

    // The text entry moved with its variable; the copy in column 1 is unbound.
    EXPECT_EQ(mng.GetCell(2L, 2L)->m_pString, &text);
    // Were the copy still bound, two cells would write to one variable and the later one would
    // win.
    EXPECT_EQ(mng.GetCell(2L, 1L)->m_pString, nullptr);
    EXPECT_EQ(mng.GetItemText(2, 1), CString("copied title"));
    // A row with no cell in the column keeps its entries where they are.
    EXPECT_NE(mng.GetCell(3L, 2L), nullptr);
    EXPECT_EQ(mng.GetColumnCount(), 4);
    EXPECT_EQ(mng.GetItemText(1, 3), CString("12"));
}

// Deleting column 1 removes the 11 from the array as well, and the entry for 12 moves to column 1
// with index 1.
TEST_F(InsertColumn, DeletingRemovesTheColumnAndItsElement)
{
    mng.InsertColumnMng(1, 1);
    ASSERT_EQ(values.GetSize(), 2);
    EXPECT_DOUBLE_EQ(values[0], 10);
    EXPECT_DOUBLE_EQ(values[1], 12);
    EXPECT_EQ(mng.GetCell(1L, 1L)->m_nIndex, 1);
    EXPECT_EQ(mng.GetCell(1L, 2L), nullptr);
    EXPECT_EQ(Title(0), CString("Span 1"));
    EXPECT_EQ(Title(1), CString("Span 2"));
    EXPECT_EQ(mng.GetCell(0L, 2L), nullptr);
    EXPECT_EQ(mng.GetCell(2L, 1L), nullptr); // the text entry went with its column
    EXPECT_NE(mng.GetCell(3L, 2L), nullptr);
    // Eight entries less one title, one array cell and the text leave five. Row 3 has no cell in
    // column 1 and loses nothing.
    EXPECT_EQ(mng.GetEntryCount(), 5);
}

// The number counts matching titles, not columns: the old Pier 2 ends in column 4 but becomes Pier
// 3, because the Abut title between them is passed over unchanged.
TEST(InsertColumnTitles, OnlyTitlesWithTheFirstPrefixAreRenumbered)
{
    CGridCtrlMng mng;
    mng.AddCell(0, 1, CString("Pier 1"), 0, 0);
    mng.AddCell(0, 2, CString("Abut 7 (m)"), 0, 0);
    mng.AddCell(0, 3, CString("Pier 2"), 0, 0);
    mng.AddCell(0, 4, CString("Total"), 0, 0);
    mng.InsertColumnMng(1, 0);
    EXPECT_EQ(mng.GetCell(0L, 1L)->m_strTitle, CString("Pier 1"));
    EXPECT_EQ(mng.GetCell(0L, 2L)->m_strTitle, CString("Pier 2"));
    EXPECT_EQ(mng.GetCell(0L, 3L)->m_strTitle, CString("Abut 7 (m)"));
    EXPECT_EQ(mng.GetCell(0L, 4L)->m_strTitle, CString("Pier 3"));
    EXPECT_EQ(mng.GetCell(0L, 5L)->m_strTitle, CString("Total"));
}

// For points the whole element moves, so x and y stay together. For nested arrays the column
// matches the inner index, so the new element goes into nested[0] and the outer array keeps its
// size.
TEST(InsertColumnTitles, PointArraysAndArraysOfArrays)
{
    CGridCtrlMng mng;
    CDPointArray points;
    CDoubleArrayArray nested;
    mng.AddCell(0, 0, &points, 0, 1, 0, 0, "", 0, kNoCombo, nullptr, 0);
    mng.AddCell(0, 1, &points, 1, 1, 0, 0, "", 0, kNoCombo, nullptr, 0);
    mng.AddCell(1, 0, &nested, 0, 0, 0, 0, "", 0, kNoCombo, nullptr, 0);
    mng.AddCell(1, 1, &nested, 0, 1, 0, 0, "", 0, kNoCombo, nullptr, 0);
    // Both arrays started empty. These writes rely on AddCell having grown them to hold the bound
    // elements.
    points[1] = CDPoint(5, 6);
    nested[0]->SetAt(1, 7);
    mng.InsertColumnMng(0, 0);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[0], CDPoint());
    EXPECT_EQ(points[2], CDPoint(5, 6));
    ASSERT_EQ(nested[0]->GetSize(), 3);
    EXPECT_DOUBLE_EQ(nested[0]->GetAt(2), 7);
    EXPECT_EQ(mng.GetCell(1L, 2L)->m_nIndex, 2);
    for (INT_PTR i = 0; i < nested.GetSize(); ++i) delete nested[i];
}

} // namespace

namespace {

// Exposes the click handling without a window message.
class ClickableManager : public CGridCtrlMng {
public:
    using CGridCtrlMng::ComboForFocusCell;
};

// ComboForFocusCell returns 1 when the focus cell offers a list. Types 1 and 2 fill the grid's
// shared combo list, while type 8 turns the cell itself into a rotating combo linked to its
// variable.
TEST(ComboClick, ListsGoToTheGridAndLinkedCombosLinkTheirVariable)
{
    ClickableManager mng;
    CStringArray xy;
    xy.Add("X");
    xy.Add("Y");
    int chosen = 0;
    double bar = 13;
    CString plain;
    mng.AddCell(1, 1, &chosen, 0, 0, "", 8, xy, nullptr);
    mng.AddCell(1, 2, &bar, 0, 0, "", 1, CStringArray(), nullptr, 0, 0);
    mng.SetLastCellFy(4000);
    mng.AddCell(1, 3, &plain, 0, 0, "", 2, xy, nullptr);
    mng.AddCell(1, 4, &plain, 0, 0, "", 0, xy, nullptr);
    mng.SetDataInitAtGrid();

    mng.SetFocusCell(1, 1);
    EXPECT_EQ(mng.ComboForFocusCell(), 1);
    EXPECT_EQ(mng.GetCellType(1, 1), CT_ROTATECOMBO);
    EXPECT_EQ(mng.GetItemComboString(1, 1), CString("X!Y"));
    // The base class call is needed to reach the grid's own cell, since the manager's GetCell
    // returns registry entries.
    EXPECT_EQ(mng.CGridCtrl::GetCell(1, 1)->GetLinkType(), 5);
    mng.SetItemText(1, 1, "Y");
    // The link writes the position of Y in the list straight to the variable, without UpdateData.
    mng.UpdateLink(1);
    EXPECT_EQ(chosen, 1);

    mng.SetFocusCell(1, 2);
    EXPECT_EQ(mng.ComboForFocusCell(), 1);
    // The cell was added with an empty list, so these 13 names come from the manager.
    ASSERT_EQ(mng.GetComboString().GetSize(), 13);
    EXPECT_EQ(mng.GetComboString()[0], CString("H10"));

    mng.SetFocusCell(1, 3);
    EXPECT_EQ(mng.ComboForFocusCell(), 1);
    EXPECT_EQ(mng.GetComboString().GetSize(), 2);

    // Having a list is not enough: a type 0 cell is left alone although it was given X and Y.
    mng.SetFocusCell(1, 4);
    EXPECT_EQ(mng.ComboForFocusCell(), 0);
    mng.SetFocusCell(-1, -1);
    EXPECT_EQ(mng.ComboForFocusCell(), 0);
}

} // namespace
