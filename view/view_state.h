// The view's state: exact prefix sums over row heights and column widths (so that geometry
// queries cost O(log n) whatever the number of rows above the view), the scroll maxima, the
// skip steps, the wheel setting, the grid font object and the built-in image list.
#pragma once

#include <ardeno/platform/gdi.h>
#include <ardeno/platform/imagelist.h>
#include <ardeno/platform/types.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace ardeno::detail {

// Sums of sizes are 64-bit; coordinates and scroll positions handed out are int.
inline int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Sums of a sequence of non-negative sizes in a Fenwick tree: point updates and prefix queries in
// O(log n). The index keeps a copy of the sizes it was built from, so an update knows its delta.
class SizeIndex {
public:
    void Invalidate() { valid_ = false; }
    // Rebuilds from `sizes` when invalid or when the count changed.
    void Ensure(const std::vector<UINT>& sizes);
    // The size at `index` changed to `size` (ignored while the index is invalid).
    void Update(int index, UINT size);
    // `count` sizes inserted before `at`, or the sizes [first, end) erased. Only the sums from
    // there on are redone, so appending costs O(log n); an invalid index stays invalid.
    void Insert(int at, int count, UINT size);
    void Erase(int first, int end);
    int Count() const { return n_; }
    // Sum of sizes [0, k); k is clamped to [0, Count()].
    long long Prefix(int k) const;
    // The smallest k in [0, Count()] with Prefix(k) >= target, or Count() + 1 when there is none.
    int FirstPrefixAtLeast(long long target) const;

private:
    // Recomputes the tree nodes past `from`; those up to it cover only sizes before it.
    void RebuildFrom(int from);
    void SetTop();

    bool valid_ = false;
    int n_ = 0;
    int top_ = 0; // highest power of two <= n_
    std::vector<long long> tree_;
    std::vector<UINT> sizes_;
};

struct ViewState {
    ViewState();

    SizeIndex rows;
    SizeIndex cols;
    int vScrollMax = 0;
    int hScrollMax = 0;
    int rowSkipStep = 1;
    int colSkipStep = 1;
    UINT wheelScrollLines = 3;
    // While EnsureVisible sends its runs of line messages, the handlers only move the bars; the
    // view is repainted once at the end.
    bool batchScrolling = false;
    CFont font; // the grid font object (WM_GETFONT)
    CImageList imageList;

    // The font of the last text measurement, made again only when another font is asked for:
    // sizing measures every cell, and nearly all of them share one font.
    CFont& MeasuringFont(const LOGFONT& log);

private:
    CFont measuringFont;
    LOGFONT measuringLog{};
};

// Rows per wheel notch from the desktop settings (3 when there are none).
UINT ReadWheelScrollLines();

} // namespace ardeno::detail
