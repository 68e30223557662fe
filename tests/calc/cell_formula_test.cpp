// Formulas in cells: references, range sums, cycles, long chains and shared references.
#include <ardeno/gridctrl.h>

#include "calc_output.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace calc_test;

// A small sheet without fixed cells: A1 is (0, 0).
class Sheet : public testing::Test {
protected:
    Sheet() : grid(6, 6) {}
    void Set(int row, int col, const char* text) { grid.SetItemText(row, col, text); }
    std::string Compile(const char* text)
    {
        std::string value;
        output = CapturedOutput([&] { value = grid.DoCompile(text).Str(); });
        return value;
    }
    CGridCtrl grid;
    std::string output;
};

TEST_F(Sheet, CellIdsFromReferences)
{
    struct Case {
        const char* reference;
        int row;
        int col;
    };
    for (const Case& c : {Case{"B3", 2, 1}, Case{"b3", 2, 1}, Case{"AB10", 9, 1}, Case{"BA1", 0, 26}, Case{"A", -1, -1},
                          Case{"", -1, -1}, Case{"1A", -1, '1' - 'A'}, Case{"A99999999999999", 2147483647, 0},
                          Case{"A-99999999999999", -2147483647 - 1, 0}}) {
        const CCellID id = grid.GetCellIDFromString(c.reference);
        EXPECT_EQ(id.row, c.row) << c.reference;
        EXPECT_EQ(id.col, c.col) << c.reference;
    }
}

TEST_F(Sheet, FormulasReadReferencedCells)
{
    Set(0, 0, "1.5");
    Set(0, 1, "2.25");
    Set(1, 0, "=A1+B1");
    Set(1, 1, "12kg");
    EXPECT_EQ(Compile("=A1+B1"), "3.75");
    EXPECT_EQ(output, Lines({kNotNumber, kNotNumber}));
    EXPECT_EQ(Compile("A1*2"), "3");
    EXPECT_EQ(output, Lines({kNotNumber}));
    // The formula's text stays; the numeric readers give its value.
    EXPECT_EQ(grid.GetItemText(1, 0).Str(), "=A1+B1");
    CapturedOutput([&] {
        EXPECT_DOUBLE_EQ(grid.GetTextMatrixDouble(1, 0), 3.75);
        EXPECT_EQ(grid.GetTextMatrixLong(1, 0), 3);
        EXPECT_EQ(grid.GetTextMatrixInt(1, 0), 3);
    });
    CapturedOutput([&] {
        EXPECT_EQ(grid.GetValueOfString("12"), 12);
        EXPECT_EQ(grid.GetValueOfString("A1"), 1.5);
        EXPECT_EQ(grid.GetValueOfString("2A1"), 2);
        EXPECT_EQ(grid.GetValueOfString("B2"), 12);
        EXPECT_EQ(grid.GetValueOfString("Z99"), 0);
    });
    // A signed reference is not a number: it counts 0.
    EXPECT_EQ(Compile("-A1+2"), "2");
    EXPECT_EQ(Compile(""), "");
}

TEST_F(Sheet, RangeSums)
{
    Set(0, 0, "1.5");
    Set(0, 1, "2.25");
    Set(1, 0, "1");
    Set(1, 1, "=A1*2");
    double total = -1;
    CapturedOutput([&] { EXPECT_EQ(grid.DoSum("A1", "B2", total), 2); });
    EXPECT_DOUBLE_EQ(total, 7.75);
    CapturedOutput([&] { EXPECT_EQ(grid.DoSum("B2", "A1", total), 2); });
    EXPECT_DOUBLE_EQ(total, 7.75);
    EXPECT_EQ(grid.DoSum("A1", "A", total), 0);
    EXPECT_EQ(total, 0);
    // A range past the grid sums what the grid holds.
    CapturedOutput([&] { grid.DoSum("A1", "ZZ99999999", total); });
    EXPECT_DOUBLE_EQ(total, 7.75);

    EXPECT_EQ(Compile("SUM(A1:B2)+1"), "8.75");
    EXPECT_EQ(Compile("sum(a1:a2)"), "2.5");
    // Each further pair replaces the sum; without ":" there is no second cell and the sum is 0.
    EXPECT_EQ(Compile("SUM(A1:A2:B1:B2)"), "5.25");
    EXPECT_EQ(Compile("SUM(A1)"), "0");
    EXPECT_EQ(Compile("SUM()"), "0");
    EXPECT_EQ(output, "");
}

TEST_F(Sheet, CyclesEndWithTheClosingReferenceReadAsZero)
{
    Set(0, 0, "=A1+1");
    Set(1, 0, "=A3+1");
    Set(2, 0, "=A2+10");
    Set(3, 0, "=A4*2+SUM(A4:A4)+1");
    std::string out = CapturedOutput([&] {
        // The top-level text is not a cell: A1's own evaluation meets A1 again.
        EXPECT_EQ(grid.GetTextMatrixDouble(0, 0), 2);
        EXPECT_EQ(grid.GetTextMatrixDouble(1, 0), 12);
        EXPECT_EQ(grid.GetTextMatrixDouble(2, 0), 21);
        // SUM computes A4 once (its own A4s read 0), and the later A4 reuses that value.
        EXPECT_EQ(grid.GetTextMatrixDouble(3, 0), 4);
    });
    EXPECT_FALSE(out.empty());
}

TEST_F(Sheet, SharedReferencesAreComputedOncePerEvaluation)
{
    // A diamond: B1 and C1 both use A1; D1 uses both. A1's fault is reported once, where A1 is
    // first used (inside B1); C1 still reports its own reference to A1.
    Set(0, 0, "=1+");
    Set(0, 1, "=A1+1");
    Set(0, 2, "=A1+2");
    Set(0, 3, "=B1+C1");
    const std::string expected = Lines({kNotNumber, kNotNumber, kNotNumber, kNoResult, kNotNumber, kNotNumber});
    EXPECT_EQ(Compile("D1"), "3");
    EXPECT_EQ(output, expected);
    // Nothing is kept between evaluations.
    EXPECT_EQ(Compile("D1"), "3");
    EXPECT_EQ(output, expected);
}

TEST(CellFormulaDepth, LongChainsAndLatticesEvaluate)
{
    // 10,000 cells, each adding 1 to the one above: no stack is exhausted, and every reference
    // writes its message exactly once.
    constexpr int kRows = 10000;
    CGridCtrl chain(kRows, 1);
    chain.SetItemText(0, 0, "1");
    for (int row = 1; row < kRows; ++row) chain.SetItemText(row, 0, ("=A" + std::to_string(row) + "+1").c_str());
    double value = 0;
    const std::string out = CapturedOutput([&] { value = chain.GetTextMatrixDouble(kRows - 1, 0); });
    EXPECT_EQ(value, kRows);
    EXPECT_EQ(out, Lines(std::vector<std::string>(kRows - 1, kNotNumber)));

    // A 60 x 60 lattice where each cell uses the cells left of it and above it: each cell is
    // computed once, so this is quick; the corner holds the number of paths, C(118, 59)
    // (here counted from 1 at each edge).
    constexpr int kSide = 60;
    CGridCtrl lattice(kSide, kSide);
    auto name = [](int row, int col) {
        std::string n;
        n += static_cast<char>('A' + col / 26);
        n += static_cast<char>('A' + col % 26);
        return n + std::to_string(row + 1);
    };
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col)
            lattice.SetItemText(row, col,
                                row == 0 || col == 0 ? "1"
                                                     : ("=" + name(row - 1, col) + "+" + name(row, col - 1)).c_str());
    CapturedOutput([&] { value = lattice.GetTextMatrixDouble(kSide - 1, kSide - 1); });
    double paths = 1;
    for (int k = 1; k <= kSide - 1; ++k) paths = paths * (kSide - 1 + k) / k;
    EXPECT_NEAR(value / paths, 1.0, 1e-6);
}

TEST(CellFormulaUtf8, WritesUtf8Messages)
{
    Utf8Scope utf8;
    CGridCtrl sheet(2, 2);
    sheet.SetItemText(0, 0, "=1+");
    std::string value;
    const std::string out = CapturedOutput([&] { value = sheet.DoCompile("=A1*2").Str(); });
    EXPECT_EQ(value, "0");
    EXPECT_EQ(out, "\n" + kNotNumber + "\n" + kNoResult);
}

} // namespace
