// The registry of bound cells: adding, rewriting, adjusting the last entry and the finders.
#include <ardeno/gridctrlmng.h>

#include <gtest/gtest.h>

namespace {

// Passed wherever a cell has no choices. It is a real, empty list and not a "leave alone" marker:
// a rewrite with it empties the stored list.
const CStringArray kNoCombo;

// Reads everything before any cell is registered, so these are the values a host sees when it
// skips all setup.
TEST(Registry, NewManagerDefaults)
{
    CGridCtrlMng mng;
    EXPECT_EQ(mng.GetRowCount(), 0);
    EXPECT_EQ(mng.GetColumnCount(), 0);
    EXPECT_FALSE(mng.GetCellColorAuto());
    EXPECT_EQ(mng.GetEntryCount(), 0);
    EXPECT_EQ(mng.GetCellLast(), nullptr);
    EXPECT_DOUBLE_EQ(mng.GetDefaultFy(), 1000.0);
    ASSERT_EQ(mng.GetArrDia().GetSize(), 13);
    EXPECT_EQ(mng.GetArrDia()[0], CString("D10"));
    EXPECT_EQ(mng.GetArrDia()[12], CString(" "));

    // The constructor argument is the default strength, and the bar names follow it: 4000 gives
    // H51 at index 11. InitGrid with 500 has to rebuild the list, so the same slot then reads D51.
    CGridCtrlMng strong(4000.0);
    EXPECT_EQ(strong.GetArrDia()[11], CString("H51"));
    strong.InitGrid(500.0);
    EXPECT_EQ(strong.GetArrDia()[11], CString("D51"));

    CGridCtrlDBBind bind;
    EXPECT_FALSE(bind.GetCellColorAuto());
}

// Pins which fields a second AddCell on the same position keeps and which it resets. The first
// registration gives each field a value that differs from its default, so that kept and reset
// fields can be told apart.
TEST(Registry, RewriteKeepsOneEntryAndWhatTheOverloadDoesNotSet)
{
    CGridCtrlMng mng;
    double first = 1, second = 2;
    CStringArray combo;
    combo.Add("A");
    mng.AddCell(2, 3, &first, 5, 1, "one", 2, combo, nullptr, 3, 1);
    mng.SetCellUnit("mm", "m");
    mng.SetCellBaseOfIndex(4);
    mng.SetLastCellBKColor(0x123456);
    mng.SetLastCellMinMaxLimit(1, 2);
    mng.SetLastCellFy(4000);
    mng.SetCellPrintZero(0);

    // Same row and column as before, so the existing entry is rewritten and the count stays 1.
    mng.AddCell(2, 3, &second, 7, 0, "two", 0, kNoCombo, nullptr, 1, 0);
    ASSERT_EQ(mng.GetEntryCount(), 1);
    // The pointer is held for the rest of the test. That works because every later AddCell updates
    // this entry in place and does not replace it.
    const structGridCell* e = mng.GetCell(2L, 3L);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_pDouble, &second);
    EXPECT_EQ(e->m_nFormat, 7u);
    EXPECT_EQ(e->m_strTitle, CString("two"));
    EXPECT_EQ(e->m_arrCombo.GetSize(), 0);
    EXPECT_EQ(e->m_nDec, 1u);
    // Survive a rewrite:
    EXPECT_EQ(e->m_strUnit, CString("mm"));
    EXPECT_EQ(e->m_strUnitShow, CString("m"));
    EXPECT_DOUBLE_EQ(e->m_dFy, 4000);
    // Reset by every registration:
    EXPECT_EQ(e->m_nBaseOfIndex, 0);
    // COLORREF is unsigned, so -1 is compared as 0xFFFFFFFF.
    EXPECT_EQ(e->m_clrBk, static_cast<COLORREF>(-1));
    EXPECT_EQ(e->m_bMinLimit, 0);
    EXPECT_EQ(e->m_bMaxLimit, 0);
    EXPECT_EQ(e->m_bPrintZero, 1);
    EXPECT_EQ(e->m_nBitmap, -1);

    // A different variable kind replaces the pointer; the long overload sets index mode, the
    // int overload leaves it and resets the decimals to general.
    long l = 0;
    // Binding another kind of variable must null the earlier pointer; otherwise one entry would
    // have two variables to exchange with.
    mng.AddCell(2, 3, &l, 0, 1, 0, "", 0, kNoCombo, nullptr);
    EXPECT_EQ(e->m_pDouble, nullptr);
    EXPECT_EQ(e->m_pLong, &l);
    EXPECT_EQ(e->m_bIndexMode, 1);
    int i = 0;
    mng.AddCell(2, 3, &i, 0, 0, "", 0, kNoCombo, nullptr);
    EXPECT_EQ(e->m_pLong, nullptr);
    EXPECT_EQ(e->m_bIndexMode, 1);
    EXPECT_EQ(e->m_nDec, static_cast<UINT>(-1));

    // The text overload binds no variable at all, so the int pointer goes as well, and the type
    // returns to 0.
    mng.AddCell(2, 3, CString("text"), 1, 2);
    EXPECT_EQ(e->m_pInt, nullptr);
    EXPECT_EQ(e->m_nType, 0);
    EXPECT_EQ(e->m_strTitle, CString("text"));
    EXPECT_EQ(mng.GetEntryCount(), 1);
}

// The text overload fills in few fields, so the remaining ones show what a new record starts with;
// -1 stands for "not set" in most of them, while the index and index mode start at 0.
TEST(Registry, NewRecordValues)
{
    CGridCtrlMng mng;
    mng.AddCell(0, 0, CString("t"), 0, 0);
    const structGridCell* e = mng.GetCellLast();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nRadioRow1, -1);
    EXPECT_EQ(e->m_nRadioCol2, -1);
    EXPECT_EQ(e->m_nBitmapCheck1, -1);
    EXPECT_DOUBLE_EQ(e->m_dFy, -1.0);
    EXPECT_EQ(e->m_nHeight, -1);
    EXPECT_EQ(e->m_nWidth, -1);
    EXPECT_EQ(e->m_nIndex, 0);
    EXPECT_EQ(e->m_bIndexMode, 0);
}

// Registering a cell bound to an array element makes sure that the element exists, so a later
// exchange has somewhere to read and write.
TEST(Registry, ArraysGrowToTheBoundElement)
{
    CGridCtrlMng mng;
    CDoubleArray values;
    values.Add(1);
    values.Add(2);
    // Element 5 needs a size of 6: the two existing values stay and elements 2 to 5 are added as
    // zeros.
    mng.AddCell(1, 1, &values, 5, 0, 0, "", 0, kNoCombo, nullptr, 2);
    ASSERT_EQ(values.GetSize(), 6);
    EXPECT_DOUBLE_EQ(values[1], 2);
    for (int i = 2; i < 6; ++i) EXPECT_DOUBLE_EQ(values[i], 0.0);

    CDPointArray points;
    // Index 2 grows the empty array to 3. The 1 after it selects the X half of the point.
    mng.AddCell(1, 2, &points, 2, 1, 0, 0, "", 0, kNoCombo, nullptr, 2);
    EXPECT_EQ(points.GetSize(), 3);
    EXPECT_EQ(mng.GetCellLast()->m_bPointX, 1);

    CDoubleArrayArray nested;
    nested.Add(nullptr); // a hole at the bound slot gets an inner array as well
    // The outer index comes first and the inner one second: slot 0 gets an inner array, and inner
    // element 1 needs a size of 2.
    mng.AddCell(1, 3, &nested, 0, 1, 0, 0, "", 0, kNoCombo, nullptr, 2);
    ASSERT_NE(nested[0], nullptr);
    EXPECT_EQ(nested[0]->GetSize(), 2);
    // Outer index 2 grows the outer array from 1 to 3. The slot skipped on the way gets an empty
    // inner array, not a null, and the bound slot gets 3 + 1 = 4 elements.
    mng.AddCell(1, 3, &nested, 2, 3, 0, 0, "", 0, kNoCombo, nullptr, 2);
    ASSERT_EQ(nested.GetSize(), 3);
    EXPECT_EQ(nested[1]->GetSize(), 0);
    EXPECT_EQ(nested[2]->GetSize(), 4);
    // The inner arrays were allocated during registration, but they belong to the caller's array
    // and have to be deleted by the caller.
    for (INT_PTR k = 0; k < nested.GetSize(); ++k) delete nested[k];

    // A negative index binds nothing and grows nothing.
    CDoubleArray untouched;
    mng.AddCell(1, 4, &untouched, -1, 0, 0, "", 0, kNoCombo, nullptr, 2);
    EXPECT_EQ(untouched.GetSize(), 0);
}

TEST(Registry, LastCellLimitsAndRadio)
{
    CGridCtrlMng mng;
    mng.SetLastCellMinLimit(1); // empty registry: nothing happens
    double d = 0;
    mng.AddCell(0, 0, &d, 0, 0, "", 0, kNoCombo, nullptr, 2, 0);
    structGridCell* e = mng.GetCellLast();
    // With the single setters a limit of 0 does not switch the limit on, whereas 10 does.
    mng.SetLastCellMinLimit(0);
    mng.SetLastCellMaxLimit(10);
    EXPECT_EQ(e->m_bMinLimit, 0);
    EXPECT_EQ(e->m_bMaxLimit, 1);
    EXPECT_DOUBLE_EQ(e->m_dMaxLimit, 10);
    // The pair setter orders its arguments, so (10, 0) is stored as 0 to 10, and here a limit of 0
    // does count.
    mng.SetLastCellMinMaxLimit(10, 0);
    EXPECT_EQ(e->m_bMinLimit, 1);
    EXPECT_DOUBLE_EQ(e->m_dMinLimit, 0);
    EXPECT_DOUBLE_EQ(e->m_dMaxLimit, 10);

    // The last entry has type 0, so the radio range is ignored. The entry registered next has type
    // 6 and accepts it.
    mng.SetLastCellRangeOfRadio(1, 1, 3, 3);
    EXPECT_EQ(e->m_nRadioRow1, -1);
    long choice = 0;
    mng.AddCell(1, 1, &choice, 0, 0, 0, "", 6, kNoCombo, nullptr);
    mng.SetLastCellRangeOfRadio(1, 1, 6, 3);
    EXPECT_EQ(mng.GetCellLast()->m_nRadioRow2, 6);
    EXPECT_EQ(mng.GetCellLast()->m_nRadioCol2, 3);
}

TEST(Registry, CellCountAndSaveEntries)
{
    CGridCtrlMng mng;
    // Starting at -1 shows that both outputs are written even when the registry is empty.
    long rows = -1, cols = -1;
    mng.GetCellCount(rows, cols, 0);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cols, 0);

    mng.AddCell(0, 0, CString("a"), 0, 0);
    mng.AddCell(4, 2, CString("b"), 0, 0);
    // Counts are the highest index plus one, not the number of entries: (4, 2) gives 5 rows and 3
    // columns.
    mng.GetCellCount(rows, cols, 0);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(cols, 3);

    int saved = 0;
    // Save entries count only when the last argument of GetCellCount is 1; then (9, 9) raises both
    // counts to 10.
    mng.AddCellForSave(9, 9, &saved);
    mng.GetCellCount(rows, cols, 0);
    EXPECT_EQ(rows, 5);
    mng.GetCellCount(rows, cols, 1);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(cols, 10);

    long radio = 0;
    mng.AddCell(1, 1, &radio, 0, 0, 0, "", 6, kNoCombo, nullptr);
    // A radio group counts with its whole range: its far corner (6, 3) gives 7 rows and 4 columns,
    // although the entry itself sits at (1, 1).
    mng.SetLastCellRangeOfRadio(1, 1, 6, 3);
    mng.GetCellCount(rows, cols, 0);
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(cols, 4);
}

// Turning a bound cell into a save entry swaps the variable for the save target and switches the
// limit off, but type, format, decimals and title stay as registered.
TEST(Registry, SaveEntryKeepsPresentationAndDropsVariables)
{
    CGridCtrlMng mng;
    double d = 0;
    mng.AddCell(1, 1, &d, 9, 1, "title", 2, kNoCombo, nullptr, 3, 0);
    mng.SetLastCellMaxLimit(5);
    int target = 0;
    mng.AddCellForSave(1, 1, &target);
    const structGridCell* e = mng.GetCell(1L, 1L);
    EXPECT_EQ(e->m_pDouble, nullptr);
    EXPECT_EQ(e->m_pSave, &target);
    EXPECT_EQ(e->m_bMaxLimit, 0);
    EXPECT_EQ(e->m_nType, 2);
    EXPECT_EQ(e->m_nFormat, 9u);
    EXPECT_EQ(e->m_nDec, 3u);
    EXPECT_EQ(e->m_strTitle, CString("title"));
}

TEST(Registry, Finders)
{
    CGridCtrlMng mng;
    mng.AddCell(1, 1, CString("a"), 0, 0);
    mng.SetLastCellNotMerge(1);
    mng.AddCell(1, 2, CString("b"), 0, 0);
    EXPECT_EQ(mng.GetCell(1L, 2L), mng.GetCellLast());
    EXPECT_EQ(mng.GetCell(2L, 1L), nullptr);
    EXPECT_EQ(mng.IsNotMerge(1, 1), 1);
    EXPECT_EQ(mng.IsNotMerge(1, 2), 0);
    EXPECT_EQ(mng.IsNotMerge(7, 7), 0);

    // A host that moves an entry by its fields is found at the new place.
    mng.GetCell(1L, 2L)->m_nRow = 5;
    EXPECT_EQ(mng.GetCell(1L, 2L), nullptr);
    EXPECT_NE(mng.GetCell(5L, 2L), nullptr);

    const CCellRange range(1, 1, 2, 3);
    // Indexes run row by row. The range is 3 columns wide, so (2, 2) is (2 - 1) * 3 + (2 - 1) = 4.
    EXPECT_EQ(mng.GetIdxRange(range, 2, 2), 4);
    EXPECT_EQ(mng.GetIdxRange(range, 1, 1), 0);
    EXPECT_EQ(mng.GetIdxRange(range, 3, 1), -1);
    EXPECT_EQ(mng.GetIdxRange(CCellRange(), 1, 1), -1);
    long row = 0, col = 0;
    // The inverse: 4 / 3 = 1 and 4 % 3 = 1, each added to the range's first row and column, give
    // (2, 2). The range holds 6 cells, so 6 is the first index refused.
    EXPECT_EQ(mng.GetRowColRange(range, 4, row, col), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(mng.GetRowColRange(range, 6, row, col), 0);
    EXPECT_EQ(mng.GetRowColRange(range, -1, row, col), 0);
    EXPECT_EQ(mng.GetRowColRange(CCellRange(), 0, row, col), 0);

    EXPECT_EQ(mng.IsNumber('0'), 1);
    EXPECT_EQ(mng.IsNumber('9'), 1);
    EXPECT_EQ(mng.IsNumber('a'), 0);

    mng.ClearCellInfo();
    EXPECT_EQ(mng.GetEntryCount(), 0);
    EXPECT_EQ(mng.GetCell(1L, 1L), nullptr);
}

} // namespace

namespace {

TEST(PositionIndex, FindsEveryPositionAndKeepsTheFirst)
{
    ardeno::detail::PositionIndex index;
    EXPECT_EQ(index.Find(0, 0), -1);
    long next = 0;
    // Inserts 303 rows by 14 columns, 4242 positions, with negative rows among them, each with its
    // running number as the value.
    for (long r = -3; r < 300; ++r)
        for (long c = 0; c < 40; c += 3) index.InsertIfAbsent(r, c, next++);
    // (5, 3) is already present, so neither its value nor the size may change.
    index.InsertIfAbsent(5, 3, 999999);
    EXPECT_EQ(index.Size(), static_cast<size_t>(next));
    long expected = 0;
    for (long r = -3; r < 300; ++r)
        for (long c = 0; c < 40; c += 3) ASSERT_EQ(index.Find(r, c), expected++) << r << "," << c;
    EXPECT_EQ(index.Find(5, 4), -1);
    // With a 64-bit long, row 2^40 has only zeros in its low 32 bits. An index that cut rows to 32
    // bits would mistake it for the stored position (0, 3).
    EXPECT_EQ(index.Find(1L << 40, 3), -1);
    index.Clear();
    EXPECT_EQ(index.Find(5, 3), -1);
}

} // namespace
