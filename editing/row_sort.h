// The row quicksort. It works on an order of keys rather than on the rows themselves: entry i of
// `order` names the key now at position i, and the caller moves the rows once at the end.
//
// The partition is the grid's historic one, kept exactly because hosts see its result: the
// pivot is the key in the middle position, taken once per partition; equal keys are stepped
// over but never exchanged. Recursion goes into the smaller part only and the larger part is
// handled by the loop, so the stack stays within log2(n) frames whatever the input.
//
// A crafted order can make that partition quadratic. Each partition spends one unit of a
// budget of 4 log2(n); a part that exhausts it is finished by a merge sort with the same
// comparison, so the work stays O(n log n). Ordinary inputs never come near the budget (random
// orders nest about 3 log2(n) partitions at the deepest), so they sort exactly as before.
#pragma once

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace ardeno::detail {

// Sorts positions low..high of `order` by merging runs: O(n log n) comparisons whatever the
// comparison answers, and never an index outside the range. Equal keys keep their order.
template <typename Less>
void MergeSortKeyOrder(std::vector<int>& order, int low, int high, const Less& less)
{
    const size_t first = static_cast<size_t>(low);
    const size_t count = static_cast<size_t>(high - low + 1);
    std::vector<int> buffer(count);
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t start = 0; start < count; start += 2 * width) {
            const size_t middle = std::min(start + width, count);
            const size_t end = std::min(start + 2 * width, count);
            size_t a = start;
            size_t b = middle;
            size_t out = start;
            while (a < middle && b < end)
                buffer[out++] = less(order[first + b], order[first + a]) ? order[first + b++] : order[first + a++];
            while (a < middle) buffer[out++] = order[first + a++];
            while (b < end) buffer[out++] = order[first + b++];
        }
        std::copy(buffer.begin(), buffer.end(), order.begin() + static_cast<std::ptrdiff_t>(first));
    }
}

template <typename Compare>
void SortKeyOrderWithin(std::vector<int>& order, int low, int high, bool ascending, const Compare& compare, int budget)
{
    while (low < high) {
        if (budget-- <= 0) {
            MergeSortKeyOrder(order, low, high, [&](int a, int b) {
                const int c = compare(a, b);
                return ascending ? c < 0 : c > 0;
            });
            return;
        }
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
                SortKeyOrderWithin(order, low, hi, ascending, compare, budget);
                low = lo;
            } else {
                SortKeyOrderWithin(order, lo, high, ascending, compare, budget);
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

// compare(a, b) compares the keys a and b (indexes into the caller's keys) and returns a
// negative number, 0 or a positive number. Sorts positions low..high (inclusive) of `order`.
template <typename Compare>
void SortKeyOrder(std::vector<int>& order, int low, int high, bool ascending, const Compare& compare)
{
    if (high <= low) return;
    const int budget = 4 * std::bit_width(static_cast<unsigned>(high - low + 1)) + 4;
    SortKeyOrderWithin(order, low, high, ascending, compare, budget);
}

} // namespace ardeno::detail
