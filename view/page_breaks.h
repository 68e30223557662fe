// The page-break rule of printing: a page takes rows while the sum of their heights, counted from
// the page's first row, stays within the body height; the row that would exceed it starts the
// next page. A page always takes its first row, so a row taller than the body gets a page of its
// own (printed clipped to the body) and the count always ends.
#pragma once

#include <vector>

namespace ardeno::detail {

// The first row of each page over the rows [firstRow, endRow); one page starting at endRow when
// the range is empty.
template <class RowHeight>
std::vector<int> PageStartRows(int firstRow, int endRow, long bodyHeight, RowHeight rowHeight)
{
    std::vector<int> starts{firstRow};
    long sum = 0;
    for (int row = firstRow; row < endRow; ++row) {
        const long height = rowHeight(row);
        if (row > starts.back() && sum + height > bodyHeight) {
            starts.push_back(row);
            sum = 0;
        }
        sum += height;
    }
    return starts;
}

} // namespace ardeno::detail
