// The row quicksort. It works on an order of keys rather than on the rows themselves: entry i of
// `order` names the key now at position i, and the caller moves the rows once at the end.
//
// The partition is the grid's historic one, kept exactly because hosts see its result: the
// pivot is the key in the middle position, taken once per partition; equal keys are stepped
// over but never exchanged. Recursion goes into the smaller part only and the larger part is
// handled by the loop, so the stack stays within log2(n) frames whatever the input.
#pragma once

#include <utility>
#include <vector>

namespace ardeno::detail {

// compare(a, b) compares the keys a and b (indexes into the caller's keys) and returns a
// negative number, 0 or a positive number. Sorts positions low..high (inclusive) of `order`.
template <typename Compare>
void SortKeyOrder(std::vector<int>& order, int low, int high, bool ascending, const Compare& compare)
{
    while (low < high) {
        const int pivot = order[static_cast<size_t>(low + (high - low) / 2)];
        auto before = [&](int key) {
            const int c = compare(key, pivot);
            return ascending ? c < 0 : c > 0;
        };
        auto after = [&](int key) {
            const int c = compare(key, pivot);
            return ascending ? c > 0 : c < 0;
        };
        int lo = low;
        int hi = high;
        while (lo <= hi) {
            while (lo < high && before(order[static_cast<size_t>(lo)])) ++lo;
            while (hi > low && after(order[static_cast<size_t>(hi)])) --hi;
            if (lo <= hi) {
                int& a = order[static_cast<size_t>(lo)];
                int& b = order[static_cast<size_t>(hi)];
                if (compare(a, b) != 0) std::swap(a, b);
                ++lo;
                --hi;
            }
        }
        // Parts low..hi and lo..high; either may be empty.
        const bool leftPart = low < hi;
        const bool rightPart = lo < high;
        if (leftPart && rightPart) {
            if (hi - low < high - lo) {
                SortKeyOrder(order, low, hi, ascending, compare);
                low = lo;
            } else {
                SortKeyOrder(order, lo, high, ascending, compare);
                high = hi;
            }
        } else if (leftPart) {
            high = hi;
        } else if (rightPart) {
            low = lo;
        } else {
            return;
        }
    }
}

} // namespace ardeno::detail
