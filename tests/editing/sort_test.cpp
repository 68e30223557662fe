#include <ardeno/gridctrl.h>

#include "editing/row_sort.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts Column(CGridCtrl& grid, int col)
{
    Texts texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetItemText(row, col).Str());
    return texts;
}

// The row quicksort exactly as the grid has always run it, recursing on both parts and moving
// rows at every exchange; the grid's own sort must give the same order of cell objects.
void ReferenceSort(std::vector<CGridCell*>& cells, std::vector<std::string>& keys, int low, int high, bool ascending)
{
    if (high <= low) return;
    const std::string pivot = keys[static_cast<size_t>((low + high) / 2)];
    auto cmp = [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()); };
    int lo = low, hi = high;
    while (lo <= hi) {
        if (ascending) {
            while (lo < high && cmp(keys[static_cast<size_t>(lo)], pivot) < 0) ++lo;
            while (hi > low && cmp(keys[static_cast<size_t>(hi)], pivot) > 0) --hi;
        } else {
            while (lo < high && cmp(keys[static_cast<size_t>(lo)], pivot) > 0) ++lo;
            while (hi > low && cmp(keys[static_cast<size_t>(hi)], pivot) < 0) --hi;
        }
        if (lo <= hi) {
            if (cmp(keys[static_cast<size_t>(lo)], keys[static_cast<size_t>(hi)]) != 0) {
                std::swap(keys[static_cast<size_t>(lo)], keys[static_cast<size_t>(hi)]);
                std::swap(cells[static_cast<size_t>(lo)], cells[static_cast<size_t>(hi)]);
            }
            ++lo;
            --hi;
        }
    }
    if (low < hi) ReferenceSort(cells, keys, low, hi, ascending);
    if (lo < high) ReferenceSort(cells, keys, lo, high, ascending);
}

TEST(Sort, TextsMoveWholeRowsWithTheirHeights)
{
    CGridCtrl grid(4, 3, 1, 1);
    const char* texts[] = {"head", "b", "a", "c"};
    for (int row = 0; row < 4; ++row) {
        grid.SetItemTextOnly(row, 1, texts[row]);
        grid.SetItemTextOnly(row, 2, (std::string("side ") + texts[row]).c_str());
        grid.SetRowHeight(row, 10 + row);
    }
    grid.SetFocusCell(2, 2);
    ASSERT_TRUE(grid.SortTextItems(1, TRUE));
    EXPECT_EQ(Column(grid, 1), Texts({"head", "a", "b", "c"}));
    EXPECT_EQ(Column(grid, 2), Texts({"side head", "side a", "side b", "side c"}));
    EXPECT_EQ(grid.GetRowHeight(1), 12);
    EXPECT_EQ(grid.GetRowHeight(2), 11);
    EXPECT_EQ(grid.GetRowHeight(3), 13);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(-1, -1));

    ASSERT_TRUE(grid.SortTextItems(1, FALSE));
    EXPECT_EQ(Column(grid, 1), Texts({"head", "c", "b", "a"}));

    // Byte order, case-sensitive: upper case before lower case, double-byte text last.
    grid.SetItemTextOnly(1, 1, "a");
    grid.SetItemTextOnly(2, 1, "\xB0\xA1");
    grid.SetItemTextOnly(3, 1, "B");
    ASSERT_TRUE(grid.SortTextItems(1, TRUE));
    EXPECT_EQ(Column(grid, 1), Texts({"head", "B", "a", "\xB0\xA1"}));
}

TEST(Sort, BadArgumentsChangeNothing)
{
    CGridCtrl grid(4, 2, 1, 1);
    grid.SetItemTextOnly(1, 1, "b");
    grid.SetItemTextOnly(2, 1, "a");
    EXPECT_FALSE(grid.SortTextItems(2, TRUE)) << "column past the last";
    EXPECT_FALSE(grid.SortTextItems(-1, TRUE));
    EXPECT_FALSE(grid.SortTextItems(1, TRUE, 2, 1));
    EXPECT_FALSE(grid.SortTextItems(1, TRUE, -3, 2));
    EXPECT_FALSE(grid.SortTextItems(1, TRUE, 1, 9));
    EXPECT_FALSE(grid.SortItems(nullptr, 1, TRUE, 0));
    EXPECT_EQ(grid.GetItemText(1, 1), "b");
    EXPECT_TRUE(grid.SortTextItems(1, TRUE, 1, 2));
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
}

// Equal keys are never exchanged, so the order among them is the algorithm's; the same random
// shapes through the grid and through the reference must give the same cell objects in order.
// Sorts `rows` random keys of `distinct` values and expects the cell objects in the order the
// reference quicksort gives them.
void ExpectTheQuicksortsOrder(int rows, int distinct, bool ascending, std::mt19937& random)
{
    CGridCtrl grid(rows + 1, 2, 1, 0);
    for (int row = 1; row <= rows; ++row)
        grid.SetItemTextOnly(row, 1, ("k" + std::to_string(random() % static_cast<unsigned>(distinct))).c_str());
    std::vector<CGridCell*> cells;
    std::vector<std::string> keys;
    for (int row = 1; row <= rows; ++row) {
        cells.push_back(grid.GetCell(row, 0));
        keys.push_back(grid.GetItemText(row, 1).Str());
    }
    ReferenceSort(cells, keys, 0, rows - 1, ascending);
    ASSERT_TRUE(grid.SortTextItems(1, ascending));
    for (int row = 1; row <= rows; ++row) ASSERT_EQ(grid.GetCell(row, 0), cells[static_cast<size_t>(row - 1)]) << row;
}

TEST(Sort, OrderIsTheQuicksortsOrderForEveryShape)
{
    std::mt19937 random(7);
    for (const int distinct : {1, 2, 5, 1000}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << distinct << " distinct keys, ascending " << ascending);
            ExpectTheQuicksortsOrder(700, distinct, ascending, random);
        }
    }
}

// The ranged form keeps the selection and the focus in step with the state bits: the selected
// cell takes its selection along, the focus stays on its address.
TEST(Sort, RangedSortKeepsSelectionAndFocusInStep)
{
    CGridCtrl grid(4, 2, 1, 1);
    grid.SetItemTextOnly(1, 1, "c");
    grid.SetItemTextOnly(2, 1, "b");
    grid.SetItemTextOnly(3, 1, "a");
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.SetFocusCell(1, 1);
    ASSERT_TRUE(grid.SortTextItems(1, TRUE, 1, 3));
    EXPECT_EQ(grid.GetItemText(1, 1), "a");
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 1, 3, 1));
    EXPECT_TRUE(grid.GetItemState(3, 1) & GVS_SELECTED);
    EXPECT_FALSE(grid.GetItemState(1, 1) & GVS_SELECTED);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_TRUE(grid.GetItemState(1, 1) & GVS_FOCUSED);
    EXPECT_FALSE(grid.GetItemState(3, 1) & GVS_FOCUSED);
}

int CompareLParam(LPARAM a, LPARAM b, LPARAM direction)
{
    return a < b ? static_cast<int>(-direction) : (a > b ? static_cast<int>(direction) : 0);
}

TEST(Sort, ItemsSortThroughTheComparisonRoutine)
{
    CGridCtrl grid(5, 2, 1, 0);
    const long values[] = {0, 30, 10, 20, 10};
    for (int row = 1; row < 5; ++row) {
        grid.SetItemData(row, 1, values[row]);
        grid.SetItemTextOnly(row, 0, std::to_string(values[row]).c_str());
    }
    ASSERT_TRUE(grid.SortItems(CompareLParam, 1, TRUE, 1));
    EXPECT_EQ(Column(grid, 0), Texts({"", "10", "10", "20", "30"}));
    ASSERT_TRUE(grid.SortItems(CompareLParam, 1, TRUE, -1, 1, -1)) << "the routine decides the direction";
    EXPECT_EQ(Column(grid, 0), Texts({"", "30", "20", "10", "10"}));
}

TEST(Sort, HeaderClicksInListModeAlternate)
{
    CGridCtrl grid(4, 3, 1, 1);
    const char* col1[] = {"", "b", "c", "a"};
    const char* col2[] = {"", "x", "z", "y"};
    for (int row = 1; row < 4; ++row) {
        grid.SetItemTextOnly(row, 1, col1[row]);
        grid.SetItemTextOnly(row, 2, col2[row]);
    }
    grid.SetListMode(TRUE);
    CCellID header(0, 1);
    grid.OnFixedRowClick(header);
    EXPECT_EQ(Column(grid, 1), Texts({"", "a", "b", "c"}));
    grid.OnFixedRowClick(header);
    EXPECT_EQ(Column(grid, 1), Texts({"", "c", "b", "a"}));
    EXPECT_EQ(grid.GetSortColumn(), 1);
    EXPECT_FALSE(grid.GetSortAscending());
    CCellID other(0, 2);
    grid.OnFixedRowClick(other);
    EXPECT_EQ(Column(grid, 2), Texts({"", "x", "y", "z"}));
    EXPECT_TRUE(grid.GetSortAscending());

    grid.SetHeaderSort(FALSE);
    grid.OnFixedRowClick(other);
    EXPECT_EQ(Column(grid, 2), Texts({"", "x", "y", "z"}));

    // Outside list mode a header click selects instead: columns, or everything from the corner.
    grid.SetListMode(FALSE);
    grid.SetItemTextOnly(1, 2, "z");
    grid.OnFixedRowClick(other);
    EXPECT_EQ(grid.GetMouseMode(), 2);
    EXPECT_EQ(grid.GetItemText(1, 2), "z") << "no sort";
    CCellID corner(0, 0);
    grid.OnFixedRowClick(corner);
    EXPECT_EQ(grid.GetMouseMode(), 1);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 3, 2));
}

} // namespace

namespace {

// An adversary that answers comparisons so as to make any quicksort do the most work, fixing a
// key's value only when it must (the classic "gas" construction): the order it settles on is the
// worst input for this partition.
class QuicksortAdversary {
public:
    explicit QuicksortAdversary(int n) : value_(static_cast<size_t>(n), n), gas_(n) {}

    int Compare(int a, int b)
    {
        ++comparisons;
        if (Gas(a) && Gas(b)) Freeze(a == candidate_ ? a : b);
        if (Gas(a)) candidate_ = a;
        else if (Gas(b)) candidate_ = b;
        return value_[static_cast<size_t>(a)] - value_[static_cast<size_t>(b)];
    }

    long long comparisons = 0;

private:
    bool Gas(int key) const { return value_[static_cast<size_t>(key)] == gas_; }
    void Freeze(int key) { value_[static_cast<size_t>(key)] = solid_++; }

    std::vector<int> value_;
    int gas_;
    int solid_ = 0;
    int candidate_ = -1;
};

TEST(Sort, ACraftedOrderCostsNoMoreThanNLogN)
{
    const int n = 64000;
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    QuicksortAdversary adversary(n);
    ardeno::detail::SortKeyOrder(order, 0, n - 1, true, [&](int a, int b) { return adversary.Compare(a, b); });
    // Quadratic work would be about n * n / 4 = 10^9 comparisons.
    EXPECT_LT(adversary.comparisons, 40LL * n * 16);
    // And the result is sorted by the values the adversary settled on.
    for (int i = 1; i < n; ++i)
        ASSERT_LE(adversary.Compare(order[static_cast<size_t>(i - 1)], order[static_cast<size_t>(i)]), 0) << i;
}

TEST(Sort, LargeOrdinaryInputsSortExactlyAsTheQuicksortDoes)
{
    std::mt19937 random(11);
    for (const int distinct : {3, 1 << 30}) {
        ExpectTheQuicksortsOrder(50000, distinct, true, random);
    }
}

} // namespace
