/*
 * Checks the exchange of texts between a grid and the string matrix classes, and the filling of a
 * grid from TESSELTITLE records. InputTesselTitle lays the titles along columns or rows and sizes
 * the grid to fit; SetGridData then formats single values with the matching record, so the tests
 * call them in that order with the same array. Formats that do not suit the value must fall back
 * to plain text.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record starts zeroed and each copy stops one byte short of its field, so both strings stay
// terminated and a longer input is cut.
TESSELTITLE Title(const char* title, const char* valueFormat, int width, UINT format, int readOnly)
{
    TESSELTITLE record{};
    std::strncpy(record.title, title, sizeof(record.title) - 1);
    std::strncpy(record.valueFormat, valueFormat, sizeof(record.valueFormat) - 1);
    record.width = width;
    record.format = format;
    record.readOnly = readOnly;
    return record;
}

TEST(GridMatrix, AssigningWithoutAWindowChangesNothing)
{
    CGridCtrl grid(2, 2);
    grid.SetItemText(0, 0, "keep");
    // The three assignments pass three different matrix types with sizes that differ from the
    // grid's, so an assignment that took effect would show in the counts or in the text.
    grid = CTsMatrixStr(3, 3, "x");
    CMatrixStr plain(1, 1);
    grid = plain;
    CMatrixString framework(4, 1);
    grid = framework;
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetItemText(0, 0), "keep");
}

TEST(GridMatrix, SetMatrixCopiesEveryText)
{
    CGridCtrl grid(2, 3);
    grid.SetItemText(1, 2, "z");
    grid.SetItemText(0, 0, "a");
    CMatrixString m(7, 7);
    // Despite its name the call writes to its argument: the grid is the source, and the 7 by 7
    // matrix is resized to 2 by 3.
    grid.SetMatrix(m);
    ASSERT_EQ(m.GetRows(), 2);
    ASSERT_EQ(m.GetCols(), 3);
    EXPECT_EQ(m(0, 0), "a");
    EXPECT_EQ(m(1, 2), "z");
    EXPECT_EQ(m(1, 1), "");

    CGridCtrl none;
    // A grid without cells must also clear the old size instead of leaving 2 by 3 behind.
    none.SetMatrix(m);
    EXPECT_EQ(m.GetRows(), 0);
    EXPECT_EQ(m.GetCols(), 0);
}

TEST(GridMatrix, TitlesAlongColumns)
{
    TESSELTITLE titles[] = {Title("No", "%d", 40, 0x24, 0), Title("Length", "%.2f", -1, 0x22, 1),
                            Title("Name", "[%s]", 70, 0x20, 0)};
    CGridCtrl grid(3, 1, 1, 0);
    // A width set before the column exists must not survive: the record's width of -1 asks for the
    // default, which is checked below.
    grid.SetColumnWidth(1, 1); // the column does not exist yet
    // Switched on first so that the check for FALSE below shows that the call turns it off.
    grid.SetListMode(TRUE);
    EXPECT_TRUE(grid.InputTesselTitle(titles, 3, FALSE, TRUE));
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetRowHeight(0), 20);
    EXPECT_EQ(grid.GetColumnWidth(0), 40);
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetDefaultColumnWidth());
    EXPECT_EQ(grid.GetColumnWidth(2), 70);
    EXPECT_EQ(grid.GetItemText(0, 1), "Length");
    // The title does not take the record's own 0x22. Along columns the third argument chooses the
    // result: 0x25 for FALSE and 1 for TRUE.
    EXPECT_EQ(grid.GetItemFormat(0, 1), 0x25u);
    EXPECT_TRUE(grid.IsEditable());
    EXPECT_TRUE(grid.GetDragAndDrop());
    EXPECT_FALSE(grid.GetListMode());
    EXPECT_FALSE(grid.GetInsertRow());
    EXPECT_FALSE(grid.GetInsertCol());
    EXPECT_FALSE(grid.GetTitleTips());
    EXPECT_EQ(grid.GetTextBkColor(), 0xFAFAE1u);

    grid.InputTesselTitle(titles, 3, TRUE, TRUE);
    EXPECT_EQ(grid.GetItemFormat(0, 2), 1u);

    // Values take the record of their column.
    grid.SetGridData(titles, 1, 1, 2.5);
    EXPECT_EQ(grid.GetItemText(1, 1), "2.50");
    // A value combines the record's format with 0x24, so 0x22 becomes 0x26.
    EXPECT_EQ(grid.GetItemFormat(1, 1), 0x22u | 0x24u);
    // The record's readOnly field sets both the state bit and the background colour; column 2,
    // with readOnly 0, stays writable.
    EXPECT_NE(grid.GetItemState(1, 1) & GVS_READONLY, 0u);
    EXPECT_EQ(grid.GetItemBkColour(1, 1), 0xC8F2FFu);
    grid.SetGridData(titles, 2, 2, CString("kim"));
    EXPECT_EQ(grid.GetItemText(2, 2), "[kim]");
    EXPECT_EQ(grid.GetItemState(2, 2) & GVS_READONLY, 0u);
    // The fixed title row gets the text but stays as it was.
    grid.SetGridData(titles, 0, 1, 1.0);
    EXPECT_EQ(grid.GetItemText(0, 1), "1.00");
    EXPECT_EQ(grid.GetItemState(0, 1) & GVS_READONLY, 0u);
    EXPECT_NE(grid.GetItemBkColour(0, 1), 0xC8F2FFu);
}

TEST(GridMatrix, TitlesAlongRows)
{
    TESSELTITLE titles[] = {Title("Span", "%g", 55, 0x01, 0), Title("Load", "%s", 99, 0x02, 0)};
    // Starts without rows; the two records must create them.
    CGridCtrl grid(0, 2);
    grid.InputTesselTitle(titles, 2, FALSE, FALSE);
    EXPECT_EQ(grid.GetRowCount(), 2);
    // With titles along rows they share column 0, whose width comes from the first record, 55, and
    // not from the second, 99.
    EXPECT_EQ(grid.GetColumnWidth(0), 55);
    EXPECT_EQ(grid.GetItemText(1, 0), "Load");
    EXPECT_EQ(grid.GetItemFormat(0, 0), 0x25u);
    // Along rows the record's format does count: 0x02 is combined with 0x24 to 0x26 for FALSE and
    // is used unchanged for TRUE.
    EXPECT_EQ(grid.GetItemFormat(1, 0), 0x26u);
    grid.InputTesselTitle(titles, 2, TRUE, FALSE);
    EXPECT_EQ(grid.GetItemFormat(1, 0), 0x02u);

    // Values take the record of their row.
    grid.SetGridData(titles, 0, 1, 0.25);
    EXPECT_EQ(grid.GetItemText(0, 1), "0.25");
    grid.SetGridData(titles, 1, 1, CString("heavy"));
    EXPECT_EQ(grid.GetItemText(1, 1), "heavy");
}

TEST(GridMatrix, HostFormatsMustMatchTheValue)
{
    struct Case {
        const char* format;
        const char* doubleText;
        const char* stringText;
    };
    // A format is used only if it holds exactly one conversion of the value's kind. %f%f and %*d
    // would read arguments that are not passed, and %n would write through one. In those cases the
    // value's default text appears, while <%5s> is valid for a string and pads abc to five places.
    const Case cases[] = {
        {"%.1f m", "2.5 m", "abc"},
        {"%s", "2.5", "abc"},
        {"%d", "2.5", "abc"},
        {"%f%f", "2.5", "abc"},
        {"%n", "2.5", "abc"},
        {"<%5s>", "2.5", "<  abc>"},
        {"no conversion", "2.5", "abc"},
        {"%*d", "2.5", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TESSELTITLE titles[] = {Title("a", c.format, -1, 0, 0), Title("b", c.format, -1, 0, 0)};
        CGridCtrl grid(2, 2);
        grid.InputTesselTitle(titles, 2, FALSE, TRUE);
        grid.SetGridData(titles, 1, 0, 2.5);
        grid.SetGridData(titles, 1, 1, CString("abc"));
        EXPECT_EQ(grid.GetItemText(1, 0), c.doubleText);
        EXPECT_EQ(grid.GetItemText(1, 1), c.stringText);
    }
}

TEST(GridMatrix, TitleFieldsAreReadOnlyUpToTheirSize)
{
    TESSELTITLE record;
    // Fills the text fields without any terminator, so reading must stop at the end of the title
    // field, after 160 characters. The numeric fields are set again below because they would
    // otherwise hold the same filler.
    std::memset(&record, 'q', sizeof(record));
    record.width = -1;
    record.format = 0;
    record.readOnly = 0;
    CGridCtrl grid(1, 1);
    grid.InputTesselTitle(&record, 1, TRUE, TRUE);
    EXPECT_EQ(grid.GetItemText(0, 0).GetLength(), 160);
}

} // namespace
