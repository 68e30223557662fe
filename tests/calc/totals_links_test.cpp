// Total cells, the walk that finds the totals depending on a changed cell, and linked cells.
#include <ardeno/gridctrl.h>

#include "calc/total_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(Totals, SubTotalsSumTheirColumnOrRow)
{
    CGridCtrl grid(6, 6);
    grid.SetItemText(1, 0, "1");
    grid.SetItemText(2, 0, "2kg");
    grid.SetItemText(3, 0, "=100");
    grid.SetItemText(4, 0, "3");
    grid.SetCellType(5, 0, CT_COLSUBTOTAL);
    struct Case {
        long decimals;
        const char* expected;
    };
    // "=100" counts with its leading number, 0; the walk stops at a cell of another type.
    for (const Case& c : {Case{0, "6"}, Case{2, "6.00"}, Case{-1, "6.000000"}}) {
        grid.SetDecimalPoint(5, 0, c.decimals);
        EXPECT_EQ(grid.GetSubTotalString(5, 0).Str(), c.expected);
    }
    grid.SetCellType(2, 0, CT_COMBO);
    grid.SetDecimalPoint(5, 0, 0);
    EXPECT_EQ(grid.GetSubTotalString(5, 0).Str(), "3");
    EXPECT_TRUE(grid.GetTotalsFlag());

    // Row sub-total, column total and row grand total.
    CGridCtrl sheet(4, 4);
    sheet.SetItemText(0, 0, "1");
    sheet.SetItemText(0, 1, "2");
    sheet.SetCellType(0, 2, CT_ROWSUBTOTAL);
    sheet.SetItemText(0, 2, "3");
    sheet.SetCellType(0, 3, CT_ROWTOTAL);
    sheet.SetItemText(1, 0, "10");
    sheet.SetCellType(2, 0, CT_COLSUBTOTAL);
    sheet.SetItemText(2, 0, "11");
    sheet.SetCellType(3, 0, CT_COLTOTAL);
    for (const auto& cell : {std::pair{0, 2}, std::pair{0, 3}, std::pair{3, 0}}) sheet.SetDecimalPoint(cell.first, cell.second, 0);
    EXPECT_EQ(sheet.GetSubTotalString(0, 2).Str(), "3");
    EXPECT_EQ(sheet.GetSubTotalString(0, 3).Str(), "3");  // only the sub-total on its left
    EXPECT_EQ(sheet.GetSubTotalString(3, 0).Str(), "11"); // 1 + 10, the sub-total skipped
    // A cell outside the grid sums nothing, without decimals; a plain cell sums nothing.
    EXPECT_EQ(sheet.GetSubTotalString(9, 9).Str(), "0");
    EXPECT_EQ(sheet.GetSubTotalString(1, 1).Str(), "0.000000");
}

TEST(Totals, DependentTotalsAreListedOnceInputsFirst)
{
    // Column 0: a value at row 0, column sub-totals at rows 1 to 30 (each summing nothing but
    // the one above walks stop there), and a grand total right of every sub-total. Followed the
    // way each total redraws every total it reaches, this would take 2^30 steps.
    constexpr int kRows = 32;
    std::vector<std::vector<unsigned>> types(kRows, std::vector<unsigned>(3, 0));
    for (int r = 1; r < kRows; ++r) {
        types[r][0] = CT_COLSUBTOTAL;
        types[r][2] = CT_ROWTOTAL;
    }
    auto typeOf = [&](int r, int c) { return types[r][c]; };
    const auto all = ardeno::detail::DependentTotals(kRows, 3, 0, 0, typeOf, [](int, int) { return true; });
    ASSERT_EQ(all.size(), 2u * (kRows - 1));
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_TRUE(all[i - 1].row < all[i].row || (all[i - 1].row == all[i].row && all[i - 1].col < all[i].col));
    EXPECT_EQ(all.front(), CCellID(1, 0));
    EXPECT_EQ(all[1], CCellID(1, 2));

    // Invisible totals are neither listed nor followed.
    const auto some = ardeno::detail::DependentTotals(kRows, 3, 0, 0, typeOf, [](int r, int c) { return c == 0 || r != 1; });
    EXPECT_EQ(some.size(), 2u * (kRows - 1) - 1);
    EXPECT_TRUE(ardeno::detail::DependentTotals(kRows, 3, 0, 1, typeOf, [](int, int) { return true; }).empty());

    // Without a window nothing is redrawn; the texts stay.
    CGridCtrl grid(3, 1);
    grid.SetCellType(2, 0, CT_COLSUBTOTAL);
    grid.SetItemText(2, 0, "old");
    grid.RedrawCellTotalSum(0, 0);
    EXPECT_EQ(grid.GetItemText(2, 0).Str(), "old");
    EXPECT_EQ(grid.RedrawVisibleCalcCell(nullptr), 0);
}

double TimesTen(double value, int direction) { return direction == 0 ? value * 10 : value / 10; }
CString Shown(CString text, int direction) { return direction == 0 ? text.Mid(1) : CString("#") + text; }

TEST(Links, ExchangeValuesBothWays)
{
    CGridCtrl grid(2, 8);
    int check = 1;
    int number = -42;
    std::uint16_t word = 0;
    CString text = "hello";
    int index = 1;
    double real = 2.5;
    double converted = 2.5;
    grid.SetTextMatrixLink(0, 0, 1, &check, 0, nullptr);
    grid.SetTextMatrixLink(0, 1, 2, &number, 0, nullptr);
    grid.SetTextMatrixLink(0, 2, 3, &word, 0, nullptr);
    grid.SetTextMatrixLink(0, 3, 4, &text, 0, nullptr);
    grid.SetComboString(0, 4, "zero!one!two");
    grid.SetTextMatrixLink(0, 4, 5, &index, 0, nullptr);
    grid.SetTextMatrixLink(0, 5, 8, &real, DT_RIGHT, nullptr);
    grid.SetDecimalPoint(0, 5, 2);
    grid.SetTextMatrixLink(0, 6, 8, &converted, 0, TimesTen);
    grid.SetDecimalPoint(0, 6, 2);
    grid.SetTextMatrixLink(0, 7, 8, nullptr, 0, nullptr);
    EXPECT_EQ(grid.GetItemFormat(0, 5), DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_FALSE(grid.SetTextMatrixLink(5, 5, 2, &number, 0, nullptr));

    grid.UpdateLink(0);
    EXPECT_TRUE(grid.IsCheck(0, 0));
    EXPECT_EQ(grid.GetItemText(0, 1).Str(), "-42");
    EXPECT_EQ(grid.GetItemText(0, 2).Str(), "0");
    EXPECT_EQ(grid.GetItemText(0, 3).Str(), "hello");
    EXPECT_EQ(grid.GetItemText(0, 4).Str(), "one");
    EXPECT_EQ(grid.GetItemText(0, 5).Str(), "2.50");
    EXPECT_EQ(grid.GetItemText(0, 6).Str(), "25.00");

    grid.SetCheck(0, 0, 0);
    grid.SetItemText(0, 1, "17abc");
    grid.SetItemText(0, 2, "70000");
    grid.SetItemText(0, 3, "world");
    grid.SetItemText(0, 4, "two");
    grid.SetItemText(0, 5, "3.75");
    grid.UpdateLink(1);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(number, 17);
    EXPECT_EQ(word, 70000 & 0xFFFF);
    EXPECT_EQ(text.Str(), "world");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(real, 3.75);
    EXPECT_DOUBLE_EQ(converted, 2.5);

    // No equal entry leaves the index; an index out of range leaves the text.
    grid.SetItemText(0, 4, "many");
    grid.UpdateLink(1);
    EXPECT_EQ(index, 2);
    index = 7;
    grid.UpdateLink(0);
    EXPECT_EQ(grid.GetItemText(0, 4).Str(), "many");
}

TEST(Links, TextRoutineConvertsBeforeReadingAndAfterEveryExchange)
{
    CGridCtrl grid(1, 2);
    int number = 5;
    grid.SetTextMatrixLink(0, 0, 2, &number, 0, nullptr);
    EXPECT_TRUE(grid.SetStringChangeRtn(0, 0, Shown));
    EXPECT_FALSE(grid.SetStringChangeRtn(3, 3, Shown));
    grid.UpdateLink(0);
    EXPECT_EQ(grid.GetItemText(0, 0).Str(), "#5");
    grid.SetItemText(0, 0, "#12");
    grid.UpdateLink(1);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(grid.GetItemText(0, 0).Str(), "#12");

    // Missing cells are skipped.
    CGridCtrl sparse(2, 3);
    int seven = 7;
    sparse.SetTextMatrixLink(1, 1, 2, &seven, 0, nullptr);
    for (int row = 0; row < 2; ++row) {
        CGridCell* removed = sparse.GetCell(row, 2);
        sparse.SetCell(row, 2, nullptr);
        delete removed;
    }
    sparse.UpdateLink(0);
    EXPECT_EQ(sparse.GetItemText(1, 1).Str(), "7");
}

} // namespace
