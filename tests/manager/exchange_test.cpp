// Reading cells back into variables: the storing table, limits with their hints, units.
#include <ardeno/gridctrlmng.h>
#include <ardeno/platform/codepage.h>

#include "manager/limit_message.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks that text typed into grid cells comes back into the bound variables with the right value.
// The usual path is AddCell to bind a variable, UpdateData(0) to build the grid, typed text, then
// UpdateData(1) to store it. The type number and the variable's C++ type together decide the
// conversion. Calls such as SetLastCellMaxLimit and SetCellUnit act on the entry added last, so
// they must come before the next AddCell. The bound variables are locals of the test body, so no
// update may run after it returns.
const CStringArray kNoCombo;

CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

// Hints and unit names are written here in UTF-8, so the Korean text and the ² sign have to be
// converted to the grid's code page before they can match.
CString Ansi(const char* utf8)
{
    return CString(ardeno::CodePage::FromUtf8(utf8));
}

// A manager with its grid built, ready for the test to type into cells.
class Exchange : public testing::Test {
protected:
    // Zero copies variables to cells, 1 copies cells to variables. Calling this after Type would
    // replace the typed text with the variable's old value.
    void Build() { mng.UpdateData(0); }
    void Type(int row, int col, const char* text) { mng.SetItemText(row, col, text); }
    CGridCtrlMng mng;
};

// Types 3, 5, 9 and 10 are each bound to a double and a long to show where a fraction gets lost.
// Type 3 multiplies by 1000, type 9 divides by 1000, type 5 reads a percentage and type 10 accepts
// thousands separators.
TEST_F(Exchange, NumbersByType)
{
    double t3 = 0, t5 = 0, t10 = 0, t9 = 0, formula = 0, plain = 0;
    long l3 = 0, l5 = 0, l9 = 0, l10 = 0;
    mng.AddCell(1, 1, &t3, 0, 0, "", 3, kNoCombo, nullptr, 1, 0);
    mng.AddCell(1, 2, &l3, 0, 0, 0, "", 3, kNoCombo, nullptr);
    mng.AddCell(1, 3, &t5, 0, 0, "", 5, kNoCombo, nullptr, 1, 0);
    mng.AddCell(1, 4, &l5, 0, 0, 0, "", 5, kNoCombo, nullptr);
    mng.AddCell(1, 5, &t10, 0, 0, "", 10, kNoCombo, nullptr, 1, 0);
    mng.AddCell(1, 6, &l10, 0, 0, 0, "", 10, kNoCombo, nullptr);
    mng.AddCell(1, 7, &t9, 0, 0, "", 9, kNoCombo, nullptr, 1, 0);
    mng.AddCell(1, 8, &l9, 0, 0, 0, "", 9, kNoCombo, nullptr);
    mng.AddCell(1, 9, &formula, 0, 0, "", 0, kNoCombo, nullptr, 1, 0);
    mng.AddCell(1, 10, &plain, 0, 0, "", 0, kNoCombo, nullptr, 1, 0);
    Build();
    Type(1, 1, "2.5");
    Type(1, 2, "2.5");
    Type(1, 3, "12.5%");
    Type(1, 4, "250%");
    Type(1, 5, "1,234.5");
    Type(1, 6, "1,234,567");
    Type(1, 7, "2.5");
    Type(1, 8, "2500");
    Type(1, 9, "=2*3");
    Type(1, 10, "abc");
    EXPECT_EQ(mng.UpdateData(1), 1);
    EXPECT_DOUBLE_EQ(t3, 2500);
    EXPECT_EQ(l3, 2000); // the text is read as an integer first
    EXPECT_DOUBLE_EQ(t5, 0.125);
    // 250% is 2.5 and the long keeps 2. Type 9 loses its fraction the same way: 2500 / 1000 is
    // 2.5, stored as 2.
    EXPECT_EQ(l5, 2);
    EXPECT_DOUBLE_EQ(t10, 1234.5);
    EXPECT_EQ(l10, 1234567);
    EXPECT_DOUBLE_EQ(t9, 0.0025);
    EXPECT_EQ(l9, 2);
    EXPECT_DOUBLE_EQ(formula, 6);
    EXPECT_DOUBLE_EQ(plain, 0);
}

// The 23 digits exceed a long already on reading, and type 3 still multiplies by 1000 afterwards.
// Both steps must stop at LONG_MAX, since a wrapped product would store an unrelated number.
TEST_F(Exchange, HugeTextsDoNotOverflow)
{
    long l3 = 0;
    mng.AddCell(1, 1, &l3, 0, 0, 0, "", 3, kNoCombo, nullptr);
    Build();
    Type(1, 1, "99999999999999999999999");
    mng.UpdateData(1);
    EXPECT_EQ(l3, LONG_MAX);
}

// A refused value leaves its variable at 5 and sets the hint, but the accepted entries in the same
// update are still stored. The rebuild puts the old value back in the cell, so the next update
// does not refuse the same text again.
TEST_F(Exchange, LimitsRefuseKeepTheVariableAndRebuild)
{
    double both = 5, upper = 5, lower = 5, exact = 5;
    int unchecked = 5;
    mng.AddCell(1, 1, &both, 0, 0, "", 0, kNoCombo, nullptr, -1, 0);
    // The maximum comes first: (10, 0) allows 0 to 10.
    mng.SetLastCellMinMaxLimit(10, 0);
    mng.AddCell(1, 2, &upper, 0, 0, "", 0, kNoCombo, nullptr, -1, 0);
    mng.SetLastCellMaxLimit(10);
    mng.AddCell(1, 3, &exact, 0, 0, "", 0, kNoCombo, nullptr, -1, 0);
    mng.SetLastCellMaxLimit(10);
    mng.AddCell(1, 4, &unchecked, 0, 0, "", 0, kNoCombo, nullptr);
    mng.SetLastCellMaxLimit(10);
    mng.AddCell(1, 5, &lower, 0, 0, "", 0, kNoCombo, nullptr, -1, 0);
    mng.SetLastCellMinLimit(1.5);
    Build();

    Type(1, 1, "12");
    Type(1, 3, "10");
    Type(1, 4, "12");
    mng.UpdateData(1);
    EXPECT_DOUBLE_EQ(both, 5);
    EXPECT_EQ(mng.GetItemText(1, 1), CString("5")); // the refused text is gone
    EXPECT_EQ(mng.GetLastHint(), Ansi("0 ~ 10사이의 값을 입력하세요."));
    EXPECT_DOUBLE_EQ(exact, 10); // limits are inclusive
    EXPECT_EQ(unchecked, 12);    // an int is not checked

    Type(1, 2, "11");
    mng.UpdateData(1);
    EXPECT_DOUBLE_EQ(upper, 5);
    EXPECT_EQ(mng.GetLastHint(), Ansi("10이하의 값을 입력하세요"));

    Type(1, 5, "1");
    mng.UpdateData(1);
    EXPECT_DOUBLE_EQ(lower, 5);
    EXPECT_EQ(mng.GetLastHint(), Ansi("1.5이상의 값을 입력하세요"));
}

// Only %g takes a number, from left to right, and %% becomes one percent sign. Other marks such as
// %s stay as text, so a wrong translation cannot read arguments that do not exist. A %g left over
// when the numbers run out also stays.
TEST(LimitHint, TranslationIsNeverAFormat)
{
    using ardeno::detail::FillNumberMarks;
    EXPECT_EQ(FillNumberMarks("%g ~ %g", {0, 10}), CString("0 ~ 10"));
    EXPECT_EQ(FillNumberMarks("%g %s %d %g %g", {1, 2}), CString("1 %s %d 2 %g"));
    EXPECT_EQ(FillNumberMarks("100%% %g", {0.5}), CString("100% 0.5"));
    EXPECT_EQ(FillNumberMarks("%", {1}), CString("%"));
}

TEST_F(Exchange, UnitsBothWays)
{
    double stress = 100;
    mng.AddCell(1, 1, &stress, 0, 0, "", 0, kNoCombo, nullptr, -1, 0);
    // The variable's unit comes first, the shown unit second. The factor here is 10, so 100 shows
    // as 10 and a typed 20 is stored as 200.
    mng.SetCellUnit(Ansi("kgf/cm²"), Ansi("N/mm²"));
    Build();
    EXPECT_EQ(mng.GetItemText(1, 1), CString("10"));
    Type(1, 1, "20");
    mng.UpdateData(1);
    EXPECT_DOUBLE_EQ(stress, 200);

    // Limits are in the variable's unit.
    mng.SetLastCellMaxLimit(300);
    // 31 becomes 310 in the variable's unit and exceeds 300. Comparing the typed 31 directly would
    // let it pass.
    Type(1, 1, "31");
    mng.UpdateData(1);
    EXPECT_DOUBLE_EQ(stress, 200);
    EXPECT_EQ(mng.GetItemText(1, 1), CString("20"));

    long length = 2500;
    mng.AddCell(1, 2, &length, 0, 0, 0, "", 0, kNoCombo, nullptr);
    mng.SetCellUnit("mm", "m");
    Build();
    Type(1, 2, "3");
    mng.UpdateData(1);
    EXPECT_EQ(length, 3000);
}

// Formatting needs only the registry entry, so no grid is built here.
TEST_F(Exchange, GetStrDouble)
{
    double v = 0;
    mng.AddCell(1, 1, &v, 0, 0, "", 0, kNoCombo, nullptr, 3, 0);
    structGridCell* e = mng.GetCellLast();
    EXPECT_EQ(mng.GetStrDouble(e, 2), CString("2.000"));
    mng.SetCellPrintZero(0);
    // At three decimals this value would show as 0.000, so with zero printing off it gives an
    // empty text. 0.001 still has a visible digit and is kept.
    EXPECT_EQ(mng.GetStrDouble(e, 0.000001), CString());
    EXPECT_EQ(mng.GetStrDouble(e, 0.001), CString("0.001"));
    mng.SetCellDec(8);
    // With 8 set as the decimals the text is not padded with zeros, unlike the 2.000 above.
    EXPECT_EQ(mng.GetStrDouble(e, 0.5), CString("0.5"));
    // Without an entry there are no decimals to apply, and the number comes out in its short
    // general form.
    EXPECT_EQ(mng.GetStrDouble(nullptr, 1e20), CString("1e+20"));
}

// The same list type stores different things: 1 for Yes in an int, the base plus the list position
// in a long, the text itself in a CString and the typed number in a double.
TEST_F(Exchange, ListsChecksRadiosAndBars)
{
    const CStringArray yesNo = List({"Yes", "No"});
    const CStringArray abc = List({"A", "B", "C"});
    int yes = 0, unknown = 7, listIndex = 0, check = 0, radio = 0;
    long indexed = 0, notListed = 5;
    double bar = 0, plainList = 0;
    CString text;
    CDoubleArray values;
    mng.AddCell(1, 1, &yes, 0, 0, "", 2, yesNo, nullptr);
    mng.AddCell(1, 2, &unknown, 0, 0, "", 8, yesNo, nullptr);
    mng.AddCell(1, 3, &indexed, 0, 1, 0, "", 2, abc, nullptr);
    // C is at position 2, so 10 + 2 stores 12.
    mng.SetCellBaseOfIndex(10);
    mng.AddCell(1, 4, &notListed, 0, 1, 0, "", 2, abc, nullptr);
    mng.SetCellBaseOfIndex(1);
    mng.AddCell(1, 5, &listIndex, 0, 0, "", 0, abc, nullptr);
    mng.AddCell(1, 6, &bar, 0, 0, "", 1, kNoCombo, nullptr, 0, 0);
    mng.AddCell(1, 7, &check, 0, 0, "c", 4, kNoCombo, nullptr);
    mng.AddCell(2, 1, &radio, 0, 0, "r", 6, kNoCombo, nullptr);
    // The corners (2, 1) and (3, 2) span four cells, counted row by row. Results 0 to 3 name a
    // cell and 4 means that none is chosen.
    mng.SetLastCellRangeOfRadio(2, 1, 3, 2);
    mng.AddCell(1, 8, &text, 0, 0, "", 2, abc, nullptr);
    mng.AddCell(1, 9, &values, 0, 0, 0, "", 2, abc, nullptr, 0);
    mng.AddCell(1, 10, &plainList, 0, 0, "", 2, abc, nullptr, 1, 0);
    Build();

    Type(1, 1, "Yes");
    Type(1, 2, "Maybe");
    Type(1, 3, "C");
    Type(1, 4, "Z");
    Type(1, 5, "B");
    Type(1, 6, "H25");
    mng.SetCheck(1, 7, 1);
    mng.SetRadio(3, 1);
    Type(1, 8, "B");
    Type(1, 9, "C");
    Type(1, 10, "2.5");
    mng.UpdateData(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(unknown, 0);
    EXPECT_EQ(indexed, 12);
    EXPECT_EQ(notListed, 0); // the base plus -1
    EXPECT_EQ(listIndex, 1);
    EXPECT_DOUBLE_EQ(bar, 25);
    EXPECT_EQ(check, 1);
    EXPECT_EQ(radio, 2); // (2, 1), (2, 2), then (3, 1)
    EXPECT_EQ(text, CString("B"));
    EXPECT_DOUBLE_EQ(values[0], 2);
    EXPECT_DOUBLE_EQ(plainList, 2.5);

    // No chosen radio: the count of the group's cells.
    mng.SetCheck(3, 1, 0);
    mng.UpdateData(1);
    EXPECT_EQ(radio, 4);
}

// The indexes 0 and 3 are the two ends of the list, where a shift by one between showing and
// storing would be noticed.
TEST_F(Exchange, ImageIndexSurvivesARoundTrip)
{
    const CStringArray pictures = List({"zero", "one", "two", "three"});
    int first = 0, last = 3;
    double asDouble = 2;
    mng.AddCell(1, 1, &first, 0, 0, "", 7, pictures, nullptr);
    mng.AddCell(1, 2, &last, 0, 0, "", 7, pictures, nullptr);
    mng.AddCell(1, 3, &asDouble, 0, 0, "", 7, pictures, nullptr, 0, 0);
    mng.UpdateData(0);
    mng.UpdateData(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    EXPECT_DOUBLE_EQ(asDouble, 2);
    mng.SetUserImage(1, 1, 1);
    mng.UpdateData(1);
    EXPECT_EQ(first, 1);
}

TEST_F(Exchange, PointsAndArrays)
{
    CDPoint direction;
    CDPointArray points;
    CDoubleArray values;
    CDoubleArrayArray nested;
    mng.AddCell(1, 1, &direction, 0, 0, "", 0, kNoCombo, nullptr);
    // The flag after the element index picks the coordinate: 1 is x, 0 is y. Both cells share
    // points[1], so storing one must keep the other.
    mng.AddCell(1, 2, &points, 1, 1, 0, 0, "", 0, kNoCombo, nullptr, 2);
    mng.AddCell(1, 3, &points, 1, 0, 0, 0, "", 0, kNoCombo, nullptr, 2);
    mng.AddCell(1, 4, &values, 2, 0, 0, "", 0, kNoCombo, nullptr, 2);
    mng.AddCell(1, 5, &nested, 1, 0, 0, 0, "", 0, kNoCombo, nullptr, 2);
    mng.AddCell(1, 6, &values, 0, 0, 0, "", 4, kNoCombo, nullptr, 2);
    Build();
    // A single point reads its text as an angle in degrees and stores the cosine and sine. The
    // cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
    Type(1, 1, "90");
    Type(1, 2, "1.5");
    Type(1, 3, "2.5");
    Type(1, 4, "3.5");
    Type(1, 5, "4.5");
    mng.SetCheck(1, 6, 1);
    mng.UpdateData(1);
    EXPECT_NEAR(direction.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(direction.y, 1);
    EXPECT_DOUBLE_EQ(points[1].x, 1.5);
    EXPECT_DOUBLE_EQ(points[1].y, 2.5);
    EXPECT_DOUBLE_EQ(values[2], 3.5);
    EXPECT_DOUBLE_EQ(values[0], 1);
    EXPECT_DOUBLE_EQ(nested[1]->GetAt(0), 4.5);

    // Elements that no longer exist are not written.
    values.RemoveAll();
    mng.UpdateData(1);
    EXPECT_EQ(values.GetSize(), 0);
    // The inner arrays are separate heap objects that CDoubleArrayArray does not delete, so the
    // test frees them.
    for (INT_PTR i = 0; i < nested.GetSize(); ++i) delete nested[i];
}

TEST_F(Exchange, UpdateFromVariablesShowsTheirNewValues)
{
    double v = 1;
    mng.AddCell(1, 1, &v, 0, 0, "", 0, kNoCombo, nullptr, 2, 0);
    Build();
    EXPECT_EQ(mng.GetItemText(1, 1), CString("1.00"));
    v = 3.14159;
    // The manager reads through the stored address again, so a changed variable needs no new
    // AddCell.
    mng.UpdateData(0);
    EXPECT_EQ(mng.GetItemText(1, 1), CString("3.14"));
}

} // namespace
