// Building the grid from the registry: size, cell types, colours and the text of every kind.
#include <ardeno/gridctrlmng.h>
#include <ardeno/platform/codepage.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// For entries that offer no choices; the AddCell overloads that bind a variable take a list
// argument in any case.
const CStringArray kNoCombo;

// Keeps the order of the items, which matters because entries pick their text by position in the
// list.
CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

// The grid's size comes from the highest row and column registered, plus one: an entry at (4, 2)
// gives 5 rows and 3 columns, although only two cells were added. One fixed row and one fixed
// column are there without being asked for.
TEST(Build, SizesTheGridToTheRegistry)
{
    CGridCtrlMng mng;
    mng.AddCell(0, 0, CString("a"), 0, 0);
    mng.AddCell(4, 2, CString("b"), 0, 0);
    mng.SetCellSize(25, -1);
    EXPECT_EQ(mng.SetDataInitAtGrid(), 1);
    EXPECT_EQ(mng.GetRowCount(), 5);
    EXPECT_EQ(mng.GetColumnCount(), 3);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(mng.GetRowHeight(r), 25);
    EXPECT_EQ(mng.GetFixedRowCount(), 1);
    EXPECT_EQ(mng.GetFixedColumnCount(), 1);
    EXPECT_EQ(mng.GetItemText(4, 2), CString("b"));
}

// One way to register a cell and the text it must show. The function gets an empty manager and has
// to put its entry at (1, 1), the cell the loop reads; setters it calls after AddCell still change
// the entry just added.
struct TextCase {
    const char* name;
    std::function<void(CGridCtrlMng&)> add;
    const char* expected;
};

// Variables live as long as the table: each case binds its own.
double d2500 = 2500, d00025 = 0.0025, d0125 = 0.125, dBig = 1234567.89, dMinus1234 = -1234, dMinus123 = -123;
// With a list of three and base 1, 2 is a hit, 4 lies past the end and 0 below the base.
double dIndex2 = 2, dIndex4 = 4, dIndex0 = 0, dBar = 13, dZero = 0;
long l2500 = 2500, l3 = 3, l1234 = 1234, lIndex = 3;
int iYes = 1, iNo = 0;
CString sText = "hello";
// A point is shown as the angle of its direction in degrees, counted from 0 upwards: (0, -1) is
// 270 and not -90, (1, 1) is 45, and the origin, which has no direction, gives 0.
CDPoint pDown(0, -1), pOrigin(0, 0), pDiagonal(1, 1);
// The arrays stand at namespace scope so that the lambdas in the table can use them without
// capturing; the test fills them before any case runs.
CDPointArray points;
CDoubleArray values;

TEST(Build, TextOfEveryKind)
{
    // Emptied first because they outlive the test: if it is repeated in one process, elements left
    // from the run before would pile up.
    points.RemoveAll();
    points.Add(CDPoint(1.5, 2.5));
    values.RemoveAll();
    // Element 0 doubles as a list index: with the base left alone, 1 picks "B" from A, B, C.
    // Element 1, 7.25, fits no item, so the number itself is shown.
    values.Add(1);
    values.Add(7.25);
    // These are not in index order: an int of 1 shows the first text and 0 the second. A list with
    // only one text shows nothing for 1.
    const CStringArray yesNo = List({"Yes", "No"});
    // With base 1 the position is the value less one, so 2 gives "B" and 3 gives "C". A value
    // outside the list leaves the cell empty in this mode.
    const CStringArray abc = List({"A", "B", "C"});

    // The types scale the value before it is written: type 3 turns 2500 into 2.5, type 9 turns
    // 0.0025 into 2.5, and type 5 turns 0.125 into 12.5%. For grouping, -1234 and -123 are a pair:
    // the sign must not count as a digit, or the second would come out as "-,123".
    const TextCase cases[] = {
        {"type 3 double /1000", [](CGridCtrlMng& m) { m.AddCell(1, 1, &d2500, 0, 0, "", 3, kNoCombo, nullptr, 1, 0); }, "2.5"},
        {"type 9 double x1000", [](CGridCtrlMng& m) { m.AddCell(1, 1, &d00025, 0, 0, "", 9, kNoCombo, nullptr, 1, 0); }, "2.5"},
        {"type 5 percent", [](CGridCtrlMng& m) { m.AddCell(1, 1, &d0125, 0, 0, "", 5, kNoCombo, nullptr, 1, 0); }, "12.5%"},
        {"type 3 long divides as a number", [](CGridCtrlMng& m) { m.AddCell(1, 1, &l2500, 0, 0, 0, "", 3, kNoCombo, nullptr); }, "2.5"},
        {"type 9 long", [](CGridCtrlMng& m) { m.AddCell(1, 1, &l3, 0, 0, 0, "", 9, kNoCombo, nullptr); }, "3000"},
        {"type 10 groups", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dBig, 0, 0, "", 10, kNoCombo, nullptr, 2, 0); }, "1,234,567.89"},
        {"type 10 negative", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dMinus1234, 0, 0, "", 10, kNoCombo, nullptr, 0, 0); }, "-1,234"},
        {"type 10 short negative", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dMinus123, 0, 0, "", 10, kNoCombo, nullptr, 0, 0); }, "-123"},
        {"type 10 long is not grouped", [](CGridCtrlMng& m) { m.AddCell(1, 1, &l1234, 0, 0, 0, "", 10, kNoCombo, nullptr); }, "0"},
        {"type 1 bar name", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dBar, 0, 0, "", 1, kNoCombo, nullptr, 0, 0); }, "D13"},
        {"type 1 strong steel", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dBar, 0, 0, "", 1, kNoCombo, nullptr, 0, 0); m.SetLastCellFy(4000); }, "H13"},
        {"type 1 zero", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dZero, 0, 0, "", 1, kNoCombo, nullptr, 0, 0); }, ""},
        {"type 2 int yes", [yesNo](CGridCtrlMng& m) { m.AddCell(1, 1, &iYes, 0, 0, "", 2, yesNo, nullptr); }, "Yes"},
        {"type 2 int no", [yesNo](CGridCtrlMng& m) { m.AddCell(1, 1, &iNo, 0, 0, "", 2, yesNo, nullptr); }, "No"},
        {"type 8 int short list", [](CGridCtrlMng& m) { m.AddCell(1, 1, &iYes, 0, 0, "", 8, List({"Yes"}), nullptr); }, ""},
        {"type 0 int", [](CGridCtrlMng& m) { m.AddCell(1, 1, &iNo, 0, 0, "", 0, kNoCombo, nullptr); m.SetCellPrintZero(0); }, "0"},
        {"index mode hit", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &dIndex2, 0, 0, "", 2, abc, nullptr, 0, 1); m.SetCellBaseOfIndex(1); }, "B"},
        {"index mode past the list", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &dIndex4, 0, 0, "", 2, abc, nullptr, 0, 1); m.SetCellBaseOfIndex(1); }, ""},
        {"index mode below the base", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &dIndex0, 0, 0, "", 2, abc, nullptr, 0, 1); m.SetCellBaseOfIndex(1); }, ""},
        {"long index mode", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &lIndex, 0, 1, 0, "", 0, abc, nullptr); m.SetCellBaseOfIndex(1); }, "C"},
        {"long plain", [](CGridCtrlMng& m) { m.AddCell(1, 1, &l2500, 0, 0, 0, "", 0, kNoCombo, nullptr); }, "2500"},
        {"print zero off", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dZero, 0, 0, "", 0, kNoCombo, nullptr, 2, 0); m.SetCellPrintZero(0); }, ""},
        {"print zero on", [](CGridCtrlMng& m) { m.AddCell(1, 1, &dZero, 0, 0, "", 0, kNoCombo, nullptr, 2, 0); }, "0.00"},
        {"point straight down", [](CGridCtrlMng& m) { m.AddCell(1, 1, &pDown, 0, 0, "", 0, kNoCombo, nullptr); m.SetCellDec(0); }, "270"},
        {"point at the origin", [](CGridCtrlMng& m) { m.AddCell(1, 1, &pOrigin, 0, 0, "", 0, kNoCombo, nullptr); }, "0"},
        {"point diagonal", [](CGridCtrlMng& m) { m.AddCell(1, 1, &pDiagonal, 0, 0, "", 0, kNoCombo, nullptr); m.SetCellDec(1); }, "45.0"},
        {"point array y", [](CGridCtrlMng& m) { m.AddCell(1, 1, &points, 0, 0, 0, 0, "", 0, kNoCombo, nullptr, 1); }, "2.5"},
        {"point array x", [](CGridCtrlMng& m) { m.AddCell(1, 1, &points, 0, 1, 0, 0, "", 0, kNoCombo, nullptr, 1); }, "1.5"},
        {"double array", [](CGridCtrlMng& m) { m.AddCell(1, 1, &values, 1, 0, 0, "", 0, kNoCombo, nullptr, 2); }, "7.25"},
        {"double array as list index", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &values, 0, 0, 0, "", 2, abc, nullptr, 2); }, "B"},
        {"double array outside the list", [abc](CGridCtrlMng& m) { m.AddCell(1, 1, &values, 1, 0, 0, "", 2, abc, nullptr, 2); }, "7.25"},
        {"text", [](CGridCtrlMng& m) { m.AddCell(1, 1, &sText, 0, 0, "", 0, kNoCombo, nullptr); }, "hello"},
        {"title only", [](CGridCtrlMng& m) { m.AddCell(1, 1, CString("Span"), 0, 0); }, "Span"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case keeps settings such as the index base or the print-zero
        // switch from reaching the next one.
        CGridCtrlMng mng;
        c.add(mng);
        mng.SetDataInitAtGrid();
        EXPECT_EQ(mng.GetItemText(1, 1), CString(c.expected));
    }
}

TEST(Build, ArrayElementOutsideTheArrayShowsNothing)
{
    CDoubleArray shrinking;
    CGridCtrlMng mng;
    mng.AddCell(1, 1, &shrinking, 3, 0, 0, "title", 0, kNoCombo, nullptr, 2);
    shrinking.RemoveAll(); // the host shrank its array after registering
    mng.SetDataInitAtGrid();
    // The title given at registration does not stand in for the missing element.
    EXPECT_EQ(mng.GetItemText(1, 1), CString());
}

TEST(Build, TextWithLineFeedIsWrittenAsTextOnly)
{
    CString twoLines = "first\nsecond";
    CGridCtrlMng mng;
    mng.AddCell(1, 1, &twoLines, DT_LEFT | DT_WORDBREAK, 0, "", 0, kNoCombo, nullptr);
    mng.SetDataInitAtGrid();
    EXPECT_EQ(mng.GetItemText(1, 1), twoLines);
    // The whole format is compared, so a flag added or dropped on the way to the grid fails the
    // test too.
    EXPECT_EQ(mng.GetItemFormat(1, 1), DT_LEFT | DT_WORDBREAK);
}

TEST(Build, EditStatesGiveColoursAndReadOnly)
{
    CGridCtrlMng mng;
    // The first three colours belong to edit states 1, 2 and 3 and the last one to state 0, for
    // the background here and for the text in the next call.
    mng.SetCellBKColor(0x010101, 0x020202, 0x030303, 0x000001);
    mng.SetCellTextColor(0x110000, 0x220000, 0x330000, 0x000011);
    const struct {
        long row, col;
        UINT state;
        COLORREF bk, fg;
        bool readOnly;
    } cases[] = {
        {1, 1, 0, 0x000001, 0x000011, false},
        {1, 2, 1, 0x010101, 0x110000, true},
        {1, 3, 2, 0x020202, 0x220000, false},
        {1, 4, 3, 0x030303, 0x330000, true},
        // The fixed area keeps the grid's colours; state 3 is read-only there as well.
        {0, 1, 1, CLR_DEFAULT, CLR_DEFAULT, false},
        {0, 2, 3, CLR_DEFAULT, CLR_DEFAULT, true},
    };
    // All the cases share one manager and one build; this works because no two of them name the
    // same cell.
    for (const auto& c : cases) mng.AddCell(c.row, c.col, CString("x"), 0, c.state);
    mng.AddCell(2, 1, CString("own"), 0, 0);
    // Applies to the entry added just before it, so it has to come before any further AddCell. It
    // wins over the colour that state 0 would give.
    mng.SetLastCellBKColor(0x445566);
    mng.SetDataInitAtGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(mng.GetItemBkColour(c.row, c.col), c.bk);
        EXPECT_EQ(mng.GetItemFgColour(c.row, c.col), c.fg);
        // The state word can hold other bits, so only the read-only one is compared.
        EXPECT_EQ((mng.GetItemState(c.row, c.col) & GVS_READONLY) != 0, c.readOnly);
    }
    EXPECT_EQ(mng.GetItemBkColour(2, 1), 0x445566u);

    // State 0 clears a read-only bit set before.
    mng.SetItemState(1, 1, GVS_READONLY);
    // Entries survive a build: this second one runs from the same registry with nothing added
    // again, and writes the state of (1, 1) anew.
    mng.SetDataInitAtGrid();
    EXPECT_EQ(mng.GetItemState(1, 1) & GVS_READONLY, 0u);
}

// The entry's type decides the kind of cell: types 1, 2 and 8 become combo cells, while type 0 is
// an edit cell. Type 1 is a combo even when it is registered without a list.
TEST(Build, CellTypesAndSizes)
{
    CGridCtrlMng mng;
    double d = 0;
    const CStringArray list = List({"p", "q"});
    mng.AddCell(1, 1, &d, 0, 0, "", 0, kNoCombo, nullptr, 2, 0);
    // Height comes first, then width. The size is given to one entry but is seen on its whole row
    // and column.
    mng.SetLastCellSize(30, 70);
    mng.AddCell(1, 2, &d, 0, 0, "", 1, kNoCombo, nullptr, 2, 0);
    mng.AddCell(1, 3, &d, 0, 0, "", 2, list, nullptr, 2, 0);
    mng.AddCell(1, 4, &d, 0, 0, "", 8, list, nullptr, 2, 0);
    mng.AddCell(1, 5, &d, 0, 0, "", 3, kNoCombo, nullptr, 2, 0);
    mng.SetDataInitAtGrid();
    EXPECT_EQ(mng.GetCellType(1, 1), CT_EDIT);
    EXPECT_EQ(mng.GetCellType(1, 2), CT_COMBO);
    EXPECT_EQ(mng.GetCellType(1, 3), CT_COMBO);
    EXPECT_EQ(mng.GetCellType(1, 4), CT_COMBO);
    EXPECT_EQ(mng.GetCellType(1, 5), CT_EDIT); // type 3 leaves the cell's type alone
    EXPECT_EQ(mng.GetRowHeight(1), 30);
    EXPECT_EQ(mng.GetColumnWidth(1), 70);
}

TEST(Build, CheckRadioAndImageCells)
{
    CGridCtrlMng mng;
    int checked = 1;
    // Counts from 0 within the radio range: 1 checks the second cell, which is column 2 when the
    // range starts at column 1.
    long choice = 1;
    int image = 2;
    double noImage = -1;
    // An image entry uses its value twice, as the image number and as the position of its text: 2
    // gives image 2 and "two". With -1 there is neither an image nor a text.
    const CStringArray pictures = List({"zero", "one", "two"});
    mng.AddCell(1, 1, &checked, 0, 0, "caption", 4, kNoCombo, nullptr);
    mng.AddCell(2, 1, &choice, 0, 0, 0, "radio", 6, kNoCombo, nullptr);
    // One entry serves three cells: row 2, columns 1 to 3. Only (2, 1) was registered, yet the
    // build must make radio buttons of all three.
    mng.SetLastCellRangeOfRadio(2, 1, 2, 3);
    mng.AddCell(3, 1, &image, 0, 0, "", 7, pictures, nullptr);
    mng.AddCell(3, 2, &noImage, 0, 0, "", 7, pictures, nullptr, 0, 0);
    mng.SetDataInitAtGrid();

    EXPECT_EQ(mng.GetCellType(1, 1), CT_CHECKBOX);
    EXPECT_TRUE(mng.IsCheck(1, 1));
    EXPECT_EQ(mng.GetItemText(1, 1), CString("caption"));

    for (int c = 1; c <= 3; ++c) EXPECT_EQ(mng.GetCellType(2, c), CT_RADIO);
    EXPECT_FALSE(mng.IsCheck(2, 1));
    EXPECT_TRUE(mng.IsCheck(2, 2));
    EXPECT_FALSE(mng.IsCheck(2, 3));

    EXPECT_EQ(mng.GetCellType(3, 1), CT_USERIMAGE);
    EXPECT_EQ(mng.GetUserImage(3, 1), 2);
    EXPECT_EQ(mng.GetItemText(3, 1), CString("two"));
    EXPECT_EQ(mng.GetUserImage(3, 2), -1);
    EXPECT_EQ(mng.GetItemText(3, 2), CString());

    checked = 0;
    // The registry holds the variable's address, so a change in the variable reaches the cell
    // through this call without a new build. The argument 0 means from the variables to the grid.
    mng.UpdateData(0);
    EXPECT_FALSE(mng.IsCheck(1, 1));
}

TEST(Build, GridDefaultResetsRegistryAndFixedCounts)
{
    CGridCtrlMng mng;
    mng.AddCell(1, 1, CString("a"), 0, 0);
    // Four fixed rows do not fit in three rows, so the call returns 0. The registry is emptied all
    // the same: a caller that gets 0 has lost its entries.
    EXPECT_EQ(mng.SetGridDefault(3, 3, 4, 1, 0, 0), 0);
    EXPECT_EQ(mng.GetEntryCount(), 0);

    // Two fixed rows and no fixed column fit into 6 by 4, and the call returns 1. The unequal
    // counts would show rows and columns being swapped.
    EXPECT_EQ(mng.SetGridDefault(6, 4, 2, 0, 1, 0), 1);
    EXPECT_EQ(mng.GetRowCount(), 6);
    EXPECT_EQ(mng.GetColumnCount(), 4);
    EXPECT_EQ(mng.GetFixedRowCount(), 2);
    EXPECT_EQ(mng.GetFixedColumnCount(), 0);
    EXPECT_EQ(mng.GetRowHeight(5), 18);
    EXPECT_FALSE(mng.GetInsertRow());
    EXPECT_FALSE(mng.GetInsertCol());
    EXPECT_FALSE(mng.GetTitleTips());
    EXPECT_EQ(mng.GetTextBkColor(), 0xFFFAFDu);

    // Smaller sizes only apply when forced.
    mng.SetGridDefault(3, 3, 1, 1, 0, 0);
    EXPECT_EQ(mng.GetRowCount(), 6);
    mng.SetGridDefault(3, 3, 1, 1, 0, 1);
    EXPECT_EQ(mng.GetRowCount(), 3);

    // The manager's fixed counts follow: a rebuild keeps them.
    mng.SetGridDefault(5, 5, 2, 2, 0, 0);
    mng.AddCell(3, 3, CString("b"), 0, 0);
    mng.SetDataInitAtGrid();
    // Two is not what a new manager builds with, which is one of each. Had only the grid taken the
    // new counts, the build would have put them back to one.
    EXPECT_EQ(mng.GetFixedRowCount(), 2);
    EXPECT_EQ(mng.GetFixedColumnCount(), 2);
}

} // namespace
