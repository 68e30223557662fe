// Random sequences of insertions, deletions, swaps, merges and tree links, checked after every
// step against a plain table of texts. No link may ever name a cell that is gone; the sanitizer
// build (which bypasses the cell pool) also reports any use of one.
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

class Checked : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;

    // Every merge and tree link names a cell of the table; bits and maps agree.
    ::testing::AssertionResult Consistent() const
    {
        // Links are compared by address with the cells now in the grid and never followed, so a
        // link to a deleted cell is reported without being read.
        std::unordered_set<const CGridCell*> cells;
        for (int r = 0; r < GetRowCount(); ++r)
            for (int c = 0; c < GetColumnCount(); ++c) cells.insert(GetCell(r, c));
        int selectedBits = 0, focusedBits = 0;
        for (int r = 0; r < GetRowCount(); ++r) {
            if (m_RowData[static_cast<size_t>(r)].size() != static_cast<size_t>(GetColumnCount()))
                return ::testing::AssertionFailure() << "row " << r << " has a wrong length";
            for (int c = 0; c < GetColumnCount(); ++c) {
                const CGridCell* cell = GetCell(r, c);
                if (!cell) return ::testing::AssertionFailure() << "hole at " << r << "," << c;
                // A null link means there is none and is allowed.
                for (const CGridCell* link : {cell->GetMergeNext(), cell->GetMergePrev(), cell->GetParentCell()})
                    if (link && !cells.count(link))
                        return ::testing::AssertionFailure() << "dangling link at " << r << "," << c;
                if (cell->GetState() & GVS_SELECTED) {
                    ++selectedBits;
                    if (!m_pSelection->selected.count(ardeno::detail::MakeCellKey(r, c)))
                        return ::testing::AssertionFailure() << "selected cell missing from the map";
                }
                if (cell->GetState() & GVS_FOCUSED) {
                    ++focusedBits;
                    if (GetFocusCell() != CCellID(r, c))
                        return ::testing::AssertionFailure() << "focus bit at " << r << "," << c;
                }
            }
        }
        // Each bit was found in the map above, so equal totals also rule out map entries without a
        // bit.
        if (selectedBits != GetSelectedCount()) return ::testing::AssertionFailure() << "selected map size";
        // Every focus bit was already matched to the focus cell. What remains is that there is at
        // most one, and exactly one when the focus cell is valid.
        if (focusedBits > 1 || (IsValid(GetFocusCell()) && focusedBits != 1))
            return ::testing::AssertionFailure() << "focus bits: " << focusedBits;
        if (m_arRowHeights.size() != static_cast<size_t>(GetRowCount()) ||
            m_arColWidths.size() != static_cast<size_t>(GetColumnCount()))
            return ::testing::AssertionFailure() << "sizes out of step";
        return ::testing::AssertionSuccess();
    }
};

Table Texts(CGridCtrl& grid)
{
    Table t(static_cast<size_t>(grid.GetRowCount()));
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c) t[static_cast<size_t>(r)].push_back(grid.GetItemText(r, c).GetString());
    return t;
}

void RunSequence(unsigned seed)
{
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Checked grid(6, 5, 1, 1);
    grid.SetCheckEmptyCol(FALSE);
    // Goes on counting in the write case, so no text is used twice and a cell that ends up in the
    // wrong place shows.
    int serial = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) grid.SetItemTextOnly(r, c, ("x" + std::to_string(serial++)).c_str());
    // The model starts as a copy of the grid; from here on each case must change both in the same
    // way.
    Table model = Texts(grid);
    // Sizes come from the model, so a grid that changed its size wrongly is not followed but
    // caught by the comparison.
    const auto rows = [&] { return static_cast<int>(model.size()); };
    const auto cols = [&] { return model.empty() ? grid.GetColumnCount() : static_cast<int>(model[0].size()); };

    for (int step = 0; step < 600; ++step) {
        const int op = pick(0, 13);
        const int nr = rows(), nc = cols();
        const int r = nr > 0 ? pick(0, nr - 1) : 0;
        const int c = nc > 0 ? pick(0, nc - 1) : 0;
        std::string what;
        switch (op) {
        case 0:
            if (nr < 14 && nc > 0) {
                what = "InsertRow";
                ASSERT_EQ(grid.InsertRow("", r), r);
                model.insert(model.begin() + r, std::vector<std::string>(static_cast<size_t>(nc)));
            }
            break;
        case 1:
            if (nr < 14 && nc > 0) {
                what = "AppendRow";
                // Position -1 appends, and the index returned is the row count from before.
                ASSERT_EQ(grid.InsertRow("", -1), nr);
                model.emplace_back(static_cast<size_t>(nc));
            }
            break;
        case 2:
            if (nc < 10 && nr > 0) {
                what = "InsertColumn";
                ASSERT_EQ(grid.InsertColumn("", 0, c), c);
                for (auto& row : model) row.insert(row.begin() + c, std::string());
            }
            break;
        case 3:
            // At least one row and one column always remain; the column case and the shrinking
            // below keep to the same limit.
            if (nr > 1) {
                what = "DeleteRow";
                ASSERT_TRUE(grid.DeleteRow(r));
                model.erase(model.begin() + r);
            }
            break;
        case 4:
            if (nc > 1) {
                what = "DeleteColumn";
                ASSERT_TRUE(grid.DeleteColumn(c));
                for (auto& row : model) row.erase(row.begin() + c);
            }
            break;
        case 5:
            if (nr > 0 && nc > 0) {
                what = "DeleteOneCell";
                ASSERT_TRUE(grid.DeleteColumn(c, r));
                auto& row = model[static_cast<size_t>(r)];
                row.erase(row.begin() + c);
                // Only this row closes up, so a blank text at its end keeps all rows equally long.
                row.emplace_back();
            }
            break;
        case 6:
            if (nr > 0 && nc > 0) {
                what = "InsertOneCell";
                ASSERT_EQ(grid.InsertColumn("", 0, c, r), c); // texts never read as numbers
                auto& row = model[static_cast<size_t>(r)];
                // The last text falls off the end before the new one goes in. With texts a, b, c
                // and an insertion at 1, the row becomes a, blank, b.
                row.pop_back();
                row.insert(row.begin() + c, std::string());
            }
            break;
        case 7:
            if (nr > 0) {
                what = "ChangeRow";
                const int r2 = pick(0, nr - 1);
                grid.ChangeRow(r, r2, pick(0, 1));
                // Texts in fixed columns stay with their row. Drawing the same row twice swaps
                // each text with itself and changes nothing.
                for (int k = grid.GetFixedColumnCount(); k < nc; ++k)
                    std::swap(model[static_cast<size_t>(r)][static_cast<size_t>(k)], model[static_cast<size_t>(r2)][static_cast<size_t>(k)]);
            }
            break;
        case 8:
            if (nc > 0) {
                what = "ChangeCol";
                const int c2 = pick(0, nc - 1);
                grid.ChangeCol(c, c2, pick(0, 1));
                // Here the fixed rows are the ones left alone, so column headings keep their
                // place.
                for (int k = grid.GetFixedRowCount(); k < nr; ++k)
                    std::swap(model[static_cast<size_t>(k)][static_cast<size_t>(c)], model[static_cast<size_t>(k)][static_cast<size_t>(c2)]);
            }
            break;
        case 9:
            what = "Merge";
            // Merges change links but no texts, so the model stays as it is. Starting from the
            // last row or column, the clamp makes the merge a single cell.
            if (pick(0, 1)) grid.SetMergeRow(r, std::min(r + pick(1, 3), nr - 1), c, pick(0, 4) != 0);
            else grid.SetMergeCol(r, c, std::min(c + pick(1, 3), nc - 1), pick(0, 4) != 0);
            break;
        case 10:
            if (nr > 0 && nc > 0) {
                what = "AddChild";
                // Parent and child are drawn freely, so they may be the same cell, or a later draw
                // may ask for the reverse of an earlier link.
                grid.AddChild(r, c, pick(0, nr - 1), pick(0, nc - 1));
            }
            break;
        case 11: {
            what = "Focus and select";
            grid.SetFocusCell(r, c);
            const int r2 = nr > 0 ? pick(0, nr - 1) : 0, c2 = nc > 0 ? pick(0, nc - 1) : 0;
            // The corners are put in order first, so the range is always valid. Half of the calls
            // also grow it over merges.
            grid.SetSelectedRange(std::min(r, r2), std::min(c, c2), std::max(r, r2), std::max(c, c2), FALSE, pick(0, 1));
            break;
        }
        case 12:
            if (nr > 2) {
                what = "Shrink rows keeping merges";
                // At least one row stays and at least one goes. Links from the rows that stay must
                // not point into those cut off, which Consistent checks after the step.
                const int keep = pick(1, nr - 1);
                grid.SetRowCount(keep, FALSE);
                model.resize(static_cast<size_t>(keep));
            }
            break;
        default:
            if (nr > 0 && nc > 0) {
                what = "Write";
                const std::string text = "w" + std::to_string(serial++);
                grid.SetItemText(r, c, text.c_str());
                model[static_cast<size_t>(r)][static_cast<size_t>(c)] = text;
            }
            break;
        }
        // Links and row lengths are checked before the texts, so a broken structure is reported as
        // such and not as a difference in text.
        ASSERT_TRUE(grid.Consistent()) << "seed " << seed << " step " << step << " " << what;
        ASSERT_EQ(Texts(grid), model) << "seed " << seed << " step " << step << " " << what;
        // Walks must stay inside the grid whatever the links look like.
        for (int k = 0; k < grid.GetRowCount(); ++k) {
            // Besides returning a valid cell, each walk has to come to an end: a ring of links
            // that was followed forever would hang the test here.
            const CCellID head = grid.GetCellMergeHead(k, 0);
            const CCellID tail = grid.GetCellMergeTail(k, 0);
            ASSERT_TRUE(grid.IsValid(head) || grid.GetColumnCount() == 0);
            ASSERT_TRUE(grid.IsValid(tail) || grid.GetColumnCount() == 0);
        }
    }
}

TEST(StructureSequence, RandomEditsKeepTextsAndLinksSound)
{
    // Eight seeds of 600 steps make 4,800 checked steps.
    for (unsigned seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        RunSequence(seed);
        // A failed assertion returns from RunSequence alone, so the remaining seeds have to be
        // stopped here.
        if (HasFatalFailure()) return;
    }
}

} // namespace
