// Which total cells depend on a changed cell, in the order they must be recomputed.
//
// Column totals (types 20 and 22) below a cell and row totals (21 and 23) right of it depend
// on it; the totals found depend in turn on nothing else the walk must know. Every dependent
// total is listed once, in row-then-column order, which puts each total after all the cells it
// sums (they lie above it or left of it). The walk keeps its own work list, so its depth does
// not grow with the grid.
#pragma once

#include <ardeno/cellrange.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace ardeno::detail {

inline bool IsColumnTotalType(unsigned type) { return type == 20 || type == 22; }
inline bool IsRowTotalType(unsigned type) { return type == 21 || type == 23; }

// typeOf(row, col) gives a cell's type, visible(row, col) whether it is on screen; only
// visible totals are listed and followed.
template <typename TypeOf, typename Visible>
std::vector<CCellID> DependentTotals(int rows, int cols, int row, int col, TypeOf typeOf, Visible visible)
{
    std::set<std::pair<int, int>> found;
    std::vector<std::pair<int, int>> work{{row, col}};
    while (!work.empty()) {
        const auto [r, c] = work.back();
        work.pop_back();
        for (int below = r + 1; below < rows; ++below)
            if (visible(below, c) && IsColumnTotalType(typeOf(below, c)) && found.emplace(below, c).second)
                work.emplace_back(below, c);
        for (int right = c + 1; right < cols; ++right)
            if (visible(r, right) && IsRowTotalType(typeOf(r, right)) && found.emplace(r, right).second)
                work.emplace_back(r, right);
    }
    std::vector<CCellID> ordered;
    ordered.reserve(found.size());
    for (const auto& [r, c] : found) ordered.emplace_back(r, c);
    return ordered;
}

} // namespace ardeno::detail
