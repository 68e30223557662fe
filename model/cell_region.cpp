/*
 * Holds a set of cells as row bands with shared column spans, and does set algebra on that shape.
 * Whole-region operations sweep two regions from top to bottom and build a new one through Append.
 * In-place edits go through Apply, which cuts bands at the edges of the edited rows, rewrites the
 * spans between the cuts and lets Coalesce join what became equal. Both paths use the same
 * span-level Combine and adjust the cell count as they go, so Count needs no walk.
 */
#include "model/cell_region.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace ardeno::detail {

namespace {

// Rows of an inclusive interval, in 64 bits: 3 to 5 gives 3, and even the full int range does not
// overflow.
long long Rows(long long first, long long last)
{
    return last - first + 1;
}

} // namespace

long long CellRegion::Cells(const ColumnSpans& spans)
{
    long long cells = 0;
    for (const ColumnSpan& span : spans) cells += Rows(span.first, span.last);
    return cells;
}

// Needs both lists ordered, disjoint and without adjacent spans, and returns a list in the same
// form; the comparisons of spans in Append and Coalesce depend on that.
ColumnSpans CellRegion::Combine(const ColumnSpans& a, const ColumnSpans& b, SpanOp op)
{
    ColumnSpans out;
    switch (op) {
    case SpanOp::Union:
        for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
            // Takes the span that starts first from either list; a list that has run out is passed
            // over.
            const ColumnSpan next = (j == b.size() || (i < a.size() && a[i].first <= b[j].first)) ? a[i++] : b[j++];
            // Adjacent spans join as well as overlapping ones: {1,3} then {4,6} gives {1,6}. The
            // sum is widened because a span may end at INT_MAX.
            if (!out.empty() && static_cast<long long>(out.back().last) + 1 >= next.first)
                out.back().last = std::max(out.back().last, next.last);
            else
                out.push_back(next);
        }
        break;
    case SpanOp::Intersection:
        for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
            const int first = std::max(a[i].first, b[j].first);
            const int last = std::min(a[i].last, b[j].last);
            if (first <= last) out.push_back({first, last});
            // Moves past the span that ends first, since the other one may still meet its
            // successor.
            if (a[i].last < b[j].last) ++i;
            else ++j;
        }
        break;
    case SpanOp::Difference: {
        size_t j = 0;
        // j only moves forward because the spans of `a` ascend; k scans ahead separately, as one
        // span of `b` can cut several spans of `a`.
        for (const ColumnSpan& span : a) {
            while (j < b.size() && b[j].last < span.first) ++j;
            // First column not yet decided, 64-bit so that it can step past INT_MAX. {1,10} minus
            // {3,4} and {8,12} emits {1,2}, moves to 5, emits {5,7}, moves to 13 and leaves
            // nothing.
            long long first = span.first;
            for (size_t k = j; k < b.size() && b[k].first <= span.last; ++k) {
                if (b[k].first > first) out.push_back({static_cast<int>(first), b[k].first - 1});
                first = std::max(first, static_cast<long long>(b[k].last) + 1);
            }
            if (first <= span.last) out.push_back({static_cast<int>(first), span.last});
        }
        break;
    }
    }
    return out;
}

// One sweep down both regions, cut into row intervals over which neither region changes.
CellRegion CellRegion::Combine(const CellRegion& a, const CellRegion& b, SpanOp op)
{
    static const ColumnSpans kNone;
    CellRegion out;
    auto ia = a.bands_.begin();
    auto ib = b.bands_.begin();
    long long row = LLONG_MIN;
    for (;;) {
        while (ia != a.bands_.end() && ia->second.last < row) ++ia;
        while (ib != b.bands_.end() && ib->second.last < row) ++ib;
        if (ia == a.bands_.end() && ib == b.bands_.end()) break;
        // A finished region counts as starting at LLONG_MAX, so it neither begins nor cuts an
        // interval.
        const long long aFirst = ia != a.bands_.end() ? ia->first : LLONG_MAX;
        const long long bFirst = ib != b.bands_.end() ? ib->first : LLONG_MAX;
        // Jumps over rows that neither region covers, so at least one of inA and inB holds below.
        row = std::max(row, std::min(aFirst, bFirst));
        const bool inA = aFirst <= row;
        const bool inB = bFirst <= row;
        // The interval stops where a current band ends or a waiting one starts. With `a` on rows
        // 1-5 and `b` on rows 4-9 the sweep yields 1-3, 4-5 and 6-9.
        const long long end = std::min(inA ? ia->second.last : aFirst - 1, inB ? ib->second.last : bFirst - 1);
        const ColumnSpans spans = Combine(inA ? ia->second.spans : kNone, inB ? ib->second.spans : kNone, op);
        // Intervals left without columns are dropped, which keeps empty bands out; Append rejoins
        // neighbours that the sweep cut apart needlessly.
        if (!spans.empty()) out.Append(static_cast<int>(row), static_cast<int>(end), spans);
        row = end + 1;
    }
    return out;
}

CellRegion CellRegion::Union(const CellRegion& a, const CellRegion& b)
{
    return Combine(a, b, SpanOp::Union);
}

CellRegion CellRegion::Difference(const CellRegion& a, const CellRegion& b)
{
    return Combine(a, b, SpanOp::Difference);
}

CellRegion CellRegion::Intersection(const CellRegion& a, const CellRegion& b)
{
    return Combine(a, b, SpanOp::Intersection);
}

CellRegion CellRegion::Of(const CCellRange& range)
{
    CellRegion out;
    out.Add(range);
    return out;
}

bool CellRegion::Contains(int row, int col) const
{
    // Bands are keyed by first row, so only the last one starting at or before `row` can hold it.
    // The spans are searched the same way.
    auto it = bands_.upper_bound(row);
    if (it == bands_.begin()) return false;
    --it;
    if (it->second.last < row) return false;
    const ColumnSpans& spans = it->second.spans;
    auto span = std::upper_bound(spans.begin(), spans.end(), col,
                                 [](int c, const ColumnSpan& s) { return c < s.first; });
    return span != spans.begin() && std::prev(span)->last >= col;
}

CCellRange CellRegion::Bounds() const
{
    if (bands_.empty()) return CCellRange();
    int minCol = INT_MAX;
    int maxCol = INT_MIN;
    // The rows come from the first and last bands, but any band may reach furthest left or right,
    // so all are scanned. front() and back() rely on no band being empty.
    for (const auto& entry : bands_) {
        minCol = std::min(minCol, entry.second.spans.front().first);
        maxCol = std::max(maxCol, entry.second.spans.back().last);
    }
    return CCellRange(bands_.begin()->first, minCol, bands_.rbegin()->second.last, maxCol);
}

void CellRegion::Clear()
{
    bands_.clear();
    count_ = 0;
}

void CellRegion::Add(const CCellRange& range)
{
    if (!range.IsValid()) return;
    Apply(range.GetMinRow(), range.GetMaxRow(), {{range.GetMinCol(), range.GetMaxCol()}}, SpanOp::Union);
}

void CellRegion::Remove(const CCellRange& range)
{
    if (!range.IsValid() || bands_.empty()) return;
    Apply(range.GetMinRow(), range.GetMaxRow(), {{range.GetMinCol(), range.GetMaxCol()}}, SpanOp::Difference);
}

void CellRegion::Append(int first, int last, const ColumnSpans& spans)
{
    // Counted before the merge test, so the total is right whether the rows extend the last band
    // or start a new one.
    count_ += Cells(spans) * Rows(first, last);
    if (!bands_.empty()) {
        Band& back = bands_.rbegin()->second;
        if (static_cast<long long>(back.last) + 1 == first && back.spans == spans) {
            back.last = last;
            return;
        }
    }
    bands_.emplace_hint(bands_.end(), first, Band{last, spans});
}

// Band 2-8 split at 5 becomes 2-4 and 5-8 with equal spans. That breaks the rule on touching bands
// until Coalesce runs; the cell count does not change.
void CellRegion::SplitAt(int row)
{
    auto it = bands_.upper_bound(row);
    if (it == bands_.begin()) return;
    --it;
    if (it->first == row || it->second.last < row) return;
    Band tail{it->second.last, it->second.spans};
    it->second.last = row - 1;
    bands_.emplace_hint(std::next(it), row, std::move(tail));
}

void CellRegion::Apply(int firstRow, int lastRow, const ColumnSpans& spans, SpanOp op)
{
    SplitAt(firstRow);
    // No row follows INT_MAX, so there is nothing to split there and lastRow + 1 would overflow.
    if (lastRow < INT_MAX) SplitAt(lastRow + 1);
    // Every band that meets [firstRow, lastRow] now lies inside it.
    auto it = bands_.lower_bound(firstRow);
    if (op == SpanOp::Union) {
        // Union must also fill rows that have no band. Adding rows 1-10 over a band on 4-6 creates
        // 1-3, widens 4-6 and creates 7-10. The 64-bit row can step past INT_MAX and end the loop.
        for (long long row = firstRow; row <= lastRow;) {
            if (it == bands_.end() || it->first > row) {
                const long long gapEnd = it == bands_.end() ? lastRow : std::min<long long>(lastRow, it->first - 1);
                // Stepping past the new band puts `it` back on the band that bounded the gap,
                // which the next pass handles.
                it = std::next(bands_.emplace_hint(it, static_cast<int>(row), Band{static_cast<int>(gapEnd), spans}));
                count_ += Cells(spans) * Rows(row, gapEnd);
                row = gapEnd + 1;
                continue;
            }
            Band& band = it->second;
            // Taken before the spans are replaced, so that count_ changes by the difference alone.
            const long long before = Cells(band.spans);
            band.spans = Combine(band.spans, spans, op);
            count_ += (Cells(band.spans) - before) * Rows(it->first, band.last);
            row = static_cast<long long>(band.last) + 1;
            ++it;
        }
    } else {
        // Difference cannot create cells, so gaps between bands need no work.
        while (it != bands_.end() && it->first <= lastRow) {
            Band& band = it->second;
            const long long before = Cells(band.spans);
            band.spans = Combine(band.spans, spans, op);
            count_ += (Cells(band.spans) - before) * Rows(it->first, band.last);
            it = band.spans.empty() ? bands_.erase(it) : std::next(it);
        }
    }
    Coalesce(firstRow, lastRow);
}

void CellRegion::Coalesce(int from, int to)
{
    // Starts one band early because the first edited band may now match the one above it.
    auto it = bands_.lower_bound(from);
    if (it != bands_.begin()) --it;
    while (it != bands_.end()) {
        const auto next = std::next(it);
        // Looks as far as the band starting right after `to`; pairs below that were not touched by
        // the edit.
        if (next == bands_.end() || next->first > static_cast<long long>(to) + 1) break;
        if (static_cast<long long>(it->second.last) + 1 == next->first && it->second.spans == next->second.spans) {
            it->second.last = next->second.last;
            // `it` stays put after a merge, so a run of several equal bands folds into one.
            bands_.erase(next);
        } else {
            it = next;
        }
    }
}

// Equal sets have equal bands because the form is canonical; the count rejects most unequal ones
// cheaply.
bool CellRegion::operator==(const CellRegion& other) const
{
    return count_ == other.count_ && bands_ == other.bands_;
}

} // namespace ardeno::detail
