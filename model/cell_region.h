// A set of cells kept by its shape: horizontal bands of rows that share one list of column
// spans. A rectangle is one band, so what a region costs follows the edges of the set, not the
// number of cells in it; the set operations cost the bands they meet.
//
// Invariant: bands are disjoint and ordered by row; no band is empty; two bands that touch
// (one ends on the row before the other starts) have different spans. Within a band the spans
// are ordered, disjoint and never adjacent. `count_` is the number of cells.
#pragma once

#include <ardeno/cellrange.h>

#include <map>
#include <vector>

namespace ardeno::detail {

struct ColumnSpan {
    int first;
    int last; // inclusive
    bool operator==(const ColumnSpan&) const = default;
};

using ColumnSpans = std::vector<ColumnSpan>;

class CellRegion {
public:
    bool Empty() const { return bands_.empty(); }
    long long Count() const { return count_; }
    bool Contains(int row, int col) const;
    // The smallest range that holds every cell; an invalid range when the region is empty.
    CCellRange Bounds() const;

    void Clear();
    // Adds or removes the cells of a range (nothing for an invalid one).
    void Add(const CCellRange& range);
    void Remove(const CCellRange& range);
    void Add(int row, int col) { Add(CCellRange(row, col, row, col)); }
    void Remove(int row, int col) { Remove(CCellRange(row, col, row, col)); }

    static CellRegion Union(const CellRegion& a, const CellRegion& b);
    static CellRegion Difference(const CellRegion& a, const CellRegion& b);
    static CellRegion Intersection(const CellRegion& a, const CellRegion& b);
    static CellRegion Of(const CCellRange& range);

    // Calls f(range) for each band and span, top to bottom and left to right.
    template <typename F>
    void ForEachRange(F f) const
    {
        for (const auto& [first, band] : bands_)
            for (const ColumnSpan& span : band.spans) f(CCellRange(first, span.first, band.last, span.last));
    }
    // Calls f(row, col) for each cell, row by row.
    template <typename F>
    void ForEachCell(F f) const
    {
        for (const auto& [first, band] : bands_)
            for (int row = first; row <= band.last; ++row)
                for (const ColumnSpan& span : band.spans)
                    for (int col = span.first; col <= span.last; ++col) f(row, col);
    }

    bool operator==(const CellRegion& other) const;
    size_t BandCount() const { return bands_.size(); }

private:
    struct Band {
        int last; // inclusive
        ColumnSpans spans;
        bool operator==(const Band&) const = default;
    };
    using Bands = std::map<int, Band>; // by first row

    enum class SpanOp { Union, Difference, Intersection };
    static ColumnSpans Combine(const ColumnSpans& a, const ColumnSpans& b, SpanOp op);
    static CellRegion Combine(const CellRegion& a, const CellRegion& b, SpanOp op);
    static long long Cells(const ColumnSpans& spans);

    // Appends rows [first, last] with `spans` after every band, merging with the last band.
    void Append(int first, int last, const ColumnSpans& spans);
    // Makes `row` the first row of a band if a band covers it.
    void SplitAt(int row);
    // Combines every row of [firstRow, lastRow] with `spans` by `op` (union or difference).
    void Apply(int firstRow, int lastRow, const ColumnSpans& spans, SpanOp op);
    // Merges touching bands with equal spans among the bands from the one before `from` on
    // to the one starting after `to`.
    void Coalesce(int from, int to);

    Bands bands_;
    long long count_ = 0;
};

} // namespace ardeno::detail
