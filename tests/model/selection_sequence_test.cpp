// Random sequences of selections, merges, insertions, deletions, swaps and sorts, checked after
// every step against a plain table of which cells carry GVS_SELECTED and which are selected:
// the count, the bits, the bounding range, IsCellSelected and the GetNextItem walk. The table
// follows the rules one cell at a time, the way the selection was first written; the grid keeps
// its selection as regions.
#include <ardeno/gridctrl.h>

#include "model/cell_region.h"
#include "model/selection_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ardeno::detail::CellRegion;

// Between steps a cell in the selection also carries its bit, but a bit can stand without
// membership, because SetItem writes only the bit. That is why the two flags are kept apart. A
// default CellState is a cell with neither.
struct CellState {
    bool bit = false;    // GVS_SELECTED on the cell
    bool member = false; // in the selection
};
using Table = std::vector<std::vector<CellState>>;

// Opens up the grid's selection state, so the sequences can plant an anchor or a previous
// selection directly instead of going through mouse input.
class Driven : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    void SetAnchor(int row, int col) { m_pSelection->selectionStart = CCellID(row, col); }
    ardeno::detail::SelectedCells& Previous() { return m_pSelection->previousSelected; }
    const ardeno::detail::SelectedCells& Selected() const { return m_pSelection->selected; }
};

// The reference: the selection rules applied cell by cell to a table.
class Reference {
public:
    // Both references must outlive this object. The grid is asked only whether selection is
    // enabled and where merges begin and end, so its merge lookups are taken as given, while bits
    // and membership are worked out in the table.
    Reference(Driven& grid, Table& table) : grid_(grid), t_(table) {}

    int Rows() const { return static_cast<int>(t_.size()); }
    // Row 0 stands for the width of every row, so an operation that changes one row must leave its
    // length as it was.
    int Cols() const { return t_.empty() ? 0 : static_cast<int>(t_[0].size()); }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < Rows() && c < Cols(); }
    CellState& At(int r, int c) { return t_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }

    // The order matters: the range grows, the old selection goes, the previous cells come back,
    // and only then is the range checked and selected. A call with four times -1 therefore works
    // as a reset: nothing grows, the members are cleared, the previous cells return and the range
    // check ends it.
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool merge)
    {
        // With selection disabled even the clearing is skipped, so whatever is selected stays.
        if (!grid_.IsSelectable()) return;
        if (merge) Grow(minRow, minCol, maxRow, maxCol);
        // Only members are wiped. A cell whose bit was written through SetItem is no member and
        // keeps that bit.
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c)
                if (At(r, c).member) At(r, c) = CellState{};
        // A previous position may lie outside the table, so Inside has to come before At. A cell
        // that already carries the bit is passed over and does not become a member.
        if (!singleRow)
            for (const auto& [r, c] : previous)
                if (Inside(r, c) && !At(r, c).bit) At(r, c) = CellState{true, true};
        // A range that sticks out is refused whole, not clipped. With 7 rows, rows 0 to 7 fail on
        // 7 < 7 and select nothing, though the old selection is already gone by then.
        const bool valid = minRow >= 0 && minCol >= 0 && minRow <= maxRow && minCol <= maxCol && maxRow < Rows() &&
                           maxCol < Cols();
        if (!valid) return;
        // Cells that already have the bit are skipped, so a bit set without membership stays out
        // of the count even when the range covers it.
        for (int r = minRow; r <= maxRow; ++r)
            for (int c = minCol; c <= maxCol; ++c)
                if (!At(r, c).bit) At(r, c) = CellState{true, true};
    }

    // Before a row or column operation: nothing stays selected and the previous cells go.
    void ClearKeepingFocus()
    {
        SetSelectedRange(-1, -1, -1, -1, true);
        // The call above may just have brought previous cells back, and it does nothing at all
        // while selection is disabled. This loop takes off the members left in either case.
        for (auto& row : t_)
            for (CellState& s : row)
                if (s.member) s = CellState{};
        previous.clear();
    }

    // Cells whose objects moved: membership is read back from their bits.
    void Resync(int r, int c) { At(r, c).member = At(r, c).bit; }

    bool singleRow = false;
    // Positions, not cells, and some may lie past the last row or column. Row and column
    // operations empty the set, so no position survives a shift of the cells it named.
    std::set<std::pair<int, int>> previous;

private:
    // The four passes over every line of the range, inside the grid or not.
    void Grow(int& minRow, int& minCol, int& maxRow, int& maxCol)
    {
        // Each pass stops before the last line of the range, so a merge met only there does not
        // widen it. When an edge moves, the scan starts over, because the new edge column can
        // touch merges the old one did not.
        for (int r = minRow; r < maxRow;) {
            const int c = grid_.GetCellMergeHead(r, minCol).col;
            if (c != minCol) minCol = c, r = minRow;
            else ++r;
        }
        for (int r = minRow; r < maxRow;) {
            const int c = grid_.GetCellMergeTail(r, maxCol).col;
            if (c != maxCol) maxCol = c, r = minRow;
            else ++r;
        }
        // The column edges are settled by now and are not looked at again, so rows taken in here
        // are not tested for merges that reach sideways. For a merge of rows 2 to 4 in column 3,
        // the range (3,3)-(3,4) gets minRow 2 here and maxRow 4 in the last pass, giving
        // (2,3)-(4,4).
        for (int c = minCol; c < maxCol;) {
            const int r = grid_.GetCellMergeHead(minRow, c).row;
            if (r != minRow) minRow = r, c = minCol;
            else ++c;
        }
        for (int c = minCol; c < maxCol;) {
            const int r = grid_.GetCellMergeTail(maxRow, c).row;
            if (r != maxRow) maxRow = r, c = minCol;
            else ++c;
        }
    }

    Driven& grid_;
    Table& t_;
};

::testing::AssertionResult Agrees(Driven& grid, Table& t)
{
    // The sizes are compared first because the loops below index the table by the grid's own
    // counts.
    const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
    if (rows != static_cast<int>(t.size()) || (rows && cols != static_cast<int>(t[0].size())))
        return ::testing::AssertionFailure() << "size " << rows << "x" << cols;
    int members = 0;
    // Starts inside out, so the first member sets all four edges. In a 7x6 grid, members (2,3) and
    // (4,1) take it from (7,6,-1,-1) to (2,3,2,3) and then to (2,1,4,3). With no member it stays
    // inside out, which is also the range expected of an empty selection.
    CCellRange bounds(rows, cols, -1, -1);
    std::set<std::pair<int, int>> bits;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const CellState s = t[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (((grid.GetItemState(r, c) & GVS_SELECTED) != 0) != s.bit)
                return ::testing::AssertionFailure() << "bit at " << r << "," << c;
            if ((grid.IsCellSelected(r, c) != 0) != s.member)
                return ::testing::AssertionFailure() << "IsCellSelected at " << r << "," << c;
            // The walk is expected to go by the bit, member or not, and to leave out fixed rows
            // and columns.
            if (s.bit && r >= grid.GetFixedRowCount() && c >= grid.GetFixedColumnCount()) bits.emplace(r, c);
            if (!s.member) continue;
            ++members;
            bounds = CCellRange(std::min(bounds.GetMinRow(), r), std::min(bounds.GetMinCol(), c),
                                std::max(bounds.GetMaxRow(), r), std::max(bounds.GetMaxCol(), c));
        }
    if (grid.GetSelectedCount() != members)
        return ::testing::AssertionFailure() << "count " << grid.GetSelectedCount() << " != " << members;
    if (!(grid.GetSelectedCellRange() == bounds)) return ::testing::AssertionFailure() << "bounds";
    std::set<std::pair<int, int>> walked;
    CCellID at(-1, -1);
    for (;;) {
        const CCellID next = grid.GetNextItem(at, GVNI_ALL | GVNI_SELECTED);
        if (!next.IsValid()) break;
        // A repeated cell has to end the loop here, since a walk that went in a circle would never
        // return an invalid cell.
        if (!walked.emplace(next.row, next.col).second) return ::testing::AssertionFailure() << "walk repeats";
        at = next;
    }
    // Compared as sets, so the order of the walk is not checked.
    if (walked != bits) return ::testing::AssertionFailure() << "GetNextItem walk";
    return ::testing::AssertionSuccess();
}

std::string Label(int serial)
{
    return "L" + std::to_string(serial);
}

// A seed replays the same sequence under the same standard library; the distribution's algorithm
// differs between libraries. Adding or removing one pick shifts every draw after it, so a failing
// seed is only good for the code as it stands.
void RunSequence(unsigned seed)
{
    std::mt19937 rng(seed);
    // Both ends are included and lo must not exceed hi. The size limits in the cases below keep at
    // least two rows and two columns, so bounds such as nr - 2 never turn negative.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Driven grid(7, 6, pick(0, 1), pick(0, 1));
    grid.SetCheckEmptyCol(FALSE);
    Table table(7, std::vector<CellState>(6));
    Reference ref(grid, table);
    // Never reset, so no label is given out twice and the sort case can find a row's old place by
    // its label alone.
    int serial = 0;
    // Column 0 names each row, so that a sort shows where every row went.
    const auto name = [&](int r) { grid.SetItemText(r, 0, Label(serial++).c_str()); };
    for (int r = 0; r < 7; ++r) name(r);

    for (int step = 0; step < 120; ++step) {
        // Sizes and fixed counts are taken before the operation; the cases rely on these old
        // values after the grid has changed.
        const int nr = ref.Rows(), nc = ref.Cols();
        const int r = pick(0, nr - 1), c = pick(0, nc - 1);
        // Deleting a fixed row or column lowers the fixed counts.
        const int fixedRows = grid.GetFixedRowCount(), fixedCols = grid.GetFixedColumnCount();
        std::string what;
        switch (pick(0, 15)) {
        case 0:
        case 1: {
            what = "SetSelectedRange";
            // Ranges reach past the grid on every side now and then.
            int r1 = pick(-2, nr + 1), r2 = pick(-2, nr + 1), c1 = pick(-2, nc + 1), c2 = pick(-2, nc + 1);
            if (pick(0, 3)) r1 = std::clamp(r1, 0, nr - 1), r2 = std::clamp(r2, 0, nr - 1);
            if (pick(0, 3)) c1 = std::clamp(c1, 0, nc - 1), c2 = std::clamp(c2, 0, nc - 1);
            // One time in six the corners stay as drawn. A reversed range is not valid, so it must
            // clear the selection without selecting anything.
            if (pick(0, 5)) {
                if (r1 > r2) std::swap(r1, r2);
                if (c1 > c2) std::swap(c1, c2);
            }
            const bool merge = pick(0, 2) != 0;
            grid.SetSelectedRange(r1, c1, r2, c2, FALSE, merge);
            ref.SetSelectedRange(r1, c1, r2, c2, merge);
            break;
        }
        case 2: {
            what = "SelectCells from the anchor";
            const int ar = pick(0, nr - 1), ac = pick(0, nc - 1);
            grid.SetAnchor(ar, ac);
            grid.SelectCells(CCellID(r, c));
            // Selecting up to a fixed cell changes nothing, not even the old selection. Otherwise
            // the corners are put in order: anchor (4,1) and cell (2,3) give (2,1)-(4,3). The
            // anchor itself may be fixed.
            if (r >= fixedRows && c >= fixedCols)
                ref.SetSelectedRange(std::min(ar, r), std::min(ac, c), std::max(ar, r), std::max(ac, c), true);
            break;
        }
        case 3:
            what = "SelectAllCells";
            grid.SelectAllCells();
            ref.SetSelectedRange(fixedRows, fixedCols, nr - 1, nc - 1, false);
            break;
        case 4:
            what = "ResetSelectedRange";
            grid.ResetSelectedRange();
            ref.SetSelectedRange(-1, -1, -1, -1, true);
            break;
        case 5:
            what = "SetItemState";
            if (pick(0, 1)) {
                // Membership follows only a change of the bit. If SetItem set the bit earlier,
                // setting it again here leaves the cell outside the selection.
                grid.SetItemState(r, c, grid.GetItemState(r, c) | GVS_SELECTED);
                if (!ref.At(r, c).bit) ref.At(r, c) = CellState{true, true};
            } else {
                grid.SetItemState(r, c, grid.GetItemState(r, c) & ~GVS_SELECTED);
                if (ref.At(r, c).bit) ref.At(r, c) = CellState{};
            }
            break;
        case 6:
            // SetItem writes the bit alone; only cells outside the selection are given one.
            if (!ref.At(r, c).member) {
                what = "SetItem state";
                GV_ITEM item;
                item.row = r;
                item.col = c;
                item.mask = GVM_STATE;
                item.state = pick(0, 1) ? GVS_SELECTED : 0;
                grid.SetItem(&item);
                ref.At(r, c).bit = item.state != 0;
            }
            break;
        case 7:
            what = "Previous selection";
            switch (pick(0, 2)) {
            case 0:
                grid.Previous().Clear();
                ref.previous.clear();
                break;
            case 1: // a Ctrl-drag begins: what is selected now comes back during it
                grid.Previous() = grid.Selected();
                ref.previous.clear();
                for (int i = 0; i < nr; ++i)
                    for (int j = 0; j < nc; ++j)
                        if (ref.At(i, j).member) ref.previous.emplace(i, j);
                break;
            default: {
                // Reaches one step past the grid on each side. The reference drops negative
                // positions at once and keeps those past the end, which Inside filters out later.
                const int pr = pick(-1, nr), pc = pick(-1, nc);
                grid.Previous().Add(pr, pc);
                if (pr >= 0 && pc >= 0) ref.previous.emplace(pr, pc);
                break;
            }
            }
            break;
        case 8:
            what = "Merge";
            // Merging changes no bit and no membership, so the reference needs no update. From the
            // last row the clamp makes it a merge of one cell.
            if (pick(0, 1)) grid.SetMergeRow(r, std::min(r + pick(1, 3), nr - 1), c, pick(0, 3) != 0);
            else grid.SetMergeCol(r, c, std::min(c + pick(1, 3), nc - 1), pick(0, 3) != 0);
            break;
        case 9:
            if (nr < 12) {
                what = "InsertRow";
                const int at = pick(0, 1) ? r : -1;
                grid.InsertRow("", at);
                ref.ClearKeepingFocus();
                table.insert(at < 0 ? table.end() : table.begin() + at, std::vector<CellState>(static_cast<size_t>(nc)));
                // The new row needs a label of its own. After an append its index is nr, the row
                // count from before the insertion.
                name(at < 0 ? nr : at);
            }
            break;
        case 10:
            if (nr > 2) {
                what = "DeleteRow";
                grid.DeleteRow(r);
                ref.ClearKeepingFocus();
                table.erase(table.begin() + r);
            }
            break;
        case 11:
            // Column 0 is never inserted before or deleted, because it holds the row labels.
            if (c > 0 && nc < 9) {
                // With two columns left, kind 1 ends up in the last branch, so the grid never gets
                // narrower than two columns.
                const int kind = pick(0, 2);
                ref.ClearKeepingFocus();
                if (kind == 0) {
                    what = "InsertColumn";
                    grid.InsertColumn("", 0, c);
                    for (auto& row : table) row.insert(row.begin() + c, CellState{});
                } else if (kind == 1 && nc > 2) {
                    what = "DeleteColumn";
                    grid.DeleteColumn(c);
                    for (auto& row : table) row.erase(row.begin() + c);
                } else {
                    what = "DeleteOneCell"; // the row closes up behind it
                    grid.DeleteColumn(c, r);
                    auto& row = table[static_cast<size_t>(r)];
                    row.erase(row.begin() + c);
                    // A blank cell at the end keeps the row as long as the others.
                    row.emplace_back();
                }
            }
            break;
        case 12: {
            what = "ChangeRow";
            const int r2 = pick(0, nr - 1);
            grid.ChangeRow(r, r2, pick(0, 1));
            // Cells in fixed columns stay where they are. Reading membership back from the bits
            // means that a bit SetItem set alone becomes a member once its row is swapped.
            if (r != r2) {
                for (int k = grid.GetFixedColumnCount(); k < nc; ++k) {
                    std::swap(table[static_cast<size_t>(r)][static_cast<size_t>(k)], table[static_cast<size_t>(r2)][static_cast<size_t>(k)]);
                    ref.Resync(r, k);
                    ref.Resync(r2, k);
                }
            }
            break;
        }
        case 13:
        case 14: {
            what = "Sort";
            // Six possible keys over up to twelve rows make ties common. Column 1 exists because
            // there are always at least two columns.
            for (int k = fixedRows; k < nr; ++k)
                if (pick(0, 1)) grid.SetItemTextOnly(k, 1, ("k" + std::to_string(pick(0, 5))).c_str());
            std::vector<std::string> before;
            for (int k = 0; k < nr; ++k) before.push_back(grid.GetItemText(k, 0).Str());
            const bool whole = pick(0, 1) != 0;
            // A partial sort may start inside the fixed rows and spans at least two rows.
            const int low = whole ? fixedRows : pick(0, nr - 2);
            if (whole) {
                grid.SortTextItems(1, pick(0, 1));
                ref.SetSelectedRange(-1, -1, -1, -1, true);
            } else {
                grid.SortTextItems(1, pick(0, 1), low, -1);
            }
            // Taken after the reset of a whole sort, which may have brought previous cells back,
            // and before the bits move. With nothing selected no resync takes place, and bits
            // without membership stay that way.
            bool anyMember = false;
            for (const auto& row : table)
                for (const CellState& s : row) anyMember = anyMember || s.member;
            // The bits move with the rows; the selection stays by address until it is resynced.
            Table moved = table;
            for (int k = low; k < nr; ++k) {
                const std::string label = grid.GetItemText(k, 0).Str();
                const int from = static_cast<int>(std::find(before.begin(), before.end(), label) - before.begin());
                // A label that is not found gives nr, which would index past the table.
                ASSERT_LT(from, nr);
                for (int j = 0; j < nc; ++j) moved[static_cast<size_t>(k)][static_cast<size_t>(j)].bit = table[static_cast<size_t>(from)][static_cast<size_t>(j)].bit;
            }
            table = moved;
            if (anyMember)
                for (int k = low; k < nr; ++k)
                    for (int j = 0; j < nc; ++j) ref.Resync(k, j);
            break;
        }
        default:
            what = "Switches";
            if (pick(0, 3) == 0) {
                const BOOL enable = !grid.IsSelectable();
                // The reference asks the grid whether selection is enabled, so these calls must
                // stand on either side of EnableSelection. As the switch flips, exactly one of
                // them takes effect and the other returns at once.
                ref.SetSelectedRange(-1, -1, -1, -1, true); // EnableSelection resets before and after
                grid.EnableSelection(enable);
                ref.SetSelectedRange(-1, -1, -1, -1, true);
            } else {
                ref.singleRow = !ref.singleRow;
                grid.SetSingleRowSelection(ref.singleRow);
            }
            break;
        }
        ASSERT_TRUE(Agrees(grid, table)) << "seed " << seed << " step " << step << " " << what;
    }
}

TEST(SelectionSequence, RegionsMatchThePlainRulesAfterEveryStep)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RunSequence(seed);
        // A fatal assertion leaves only RunSequence, so the loop has to stop by itself.
        if (HasFatalFailure()) return;
    }
}

// The region on its own against a table of cells, through every operation it has.
TEST(CellRegion, MatchesATableOfCellsThroughEveryOperation)
{
    constexpr int kSide = 9;
    using Cells = std::vector<std::vector<bool>>;
    const auto same = [](const CellRegion& region, const Cells& cells) {
        long long count = 0;
        CCellRange bounds(kSide, kSide, -1, -1);
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                if (region.Contains(r, c) != cells[static_cast<size_t>(r)][static_cast<size_t>(c)]) return false;
                if (!cells[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
                ++count;
                bounds = CCellRange(std::min(bounds.GetMinRow(), r), std::min(bounds.GetMinCol(), c),
                                    std::max(bounds.GetMaxRow(), r), std::max(bounds.GetMaxCol(), c));
            }
        long long visited = 0;
        // A cell that should not be visited adds 100, more than the 81 cells there are, so a stray
        // visit cannot make up for a missed one.
        region.ForEachCell([&](int r, int c) { visited += cells[static_cast<size_t>(r)][static_cast<size_t>(c)] ? 1 : 100; });
        // An empty region is asked only whether it is empty; its bounds are not compared.
        return region.Count() == count && visited == count &&
               (count == 0 ? region.Empty() : region.Bounds() == bounds);
    };
    std::mt19937 rng(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto randomRange = [&] {
        const int r1 = pick(0, kSide - 1), r2 = pick(0, kSide - 1), c1 = pick(0, kSide - 1), c2 = pick(0, kSide - 1);
        return CCellRange(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2));
    };
    const auto apply = [](Cells& cells, const CCellRange& range, bool value) {
        for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
            for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
    };
    for (int round = 0; round < 300; ++round) {
        CellRegion a, b;
        Cells ca(kSide, std::vector<bool>(kSide)), cb = ca;
        for (int step = 0; step < 12; ++step) {
            const CCellRange range = randomRange();
            const bool add = pick(0, 2) != 0;
            if (pick(0, 1)) {
                add ? a.Add(range) : a.Remove(range);
                apply(ca, range, add);
            } else {
                add ? b.Add(range) : b.Remove(range);
                apply(cb, range, add);
            }
            // Both regions are checked although only one changed, so a change that leaked into the
            // other would show.
            ASSERT_TRUE(same(a, ca)) << round << "/" << step;
            ASSERT_TRUE(same(b, cb)) << round << "/" << step;
        }
        Cells cu = ca, cd = ca, ci = ca;
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                const size_t i = static_cast<size_t>(r), j = static_cast<size_t>(c);
                cu[i][j] = ca[i][j] || cb[i][j];
                cd[i][j] = ca[i][j] && !cb[i][j];
                ci[i][j] = ca[i][j] && cb[i][j];
            }
        const CellRegion u = CellRegion::Union(a, b), d = CellRegion::Difference(a, b), i = CellRegion::Intersection(a, b);
        ASSERT_TRUE(same(u, cu)) << round;
        ASSERT_TRUE(same(d, cd)) << round;
        ASSERT_TRUE(same(i, ci)) << round;
        // One set has one shape however it was reached.
        CellRegion rebuilt;
        u.ForEachCell([&](int r, int c) { rebuilt.Add(r, c); });
        EXPECT_TRUE(rebuilt == u) << round;
        // The cells of a outside b and those inside b share nothing and together make up a, so
        // their union must equal it in shape as well.
        EXPECT_TRUE(CellRegion::Union(d, i) == a) << round;
    }
    // A whole-grid region is one band; far rows never meet.
    CellRegion whole = CellRegion::Of(CCellRange(0, 0, 999999, 19));
    // 1,000,000 rows of 20 columns make 20,000,000 cells.
    EXPECT_EQ(whole.Count(), 20000000);
    EXPECT_EQ(whole.BandCount(), 1u);
    whole.Remove(500000, 7);
    EXPECT_EQ(whole.Count(), 19999999);
    EXPECT_FALSE(whole.Contains(500000, 7));
    EXPECT_TRUE(whole.Contains(500001, 7));
    whole.Add(500000, 7);
    // Taking out one cell splits the rows around it; putting it back must join them into a single
    // band again.
    EXPECT_EQ(whole.BandCount(), 1u);
}

} // namespace
