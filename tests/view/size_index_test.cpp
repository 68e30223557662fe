// The prefix sums over row heights and column widths, kept up to date through insertions,
// erasures and size changes, answer exactly as sums built afresh from the same sizes.
#include "view/view_state.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using ardeno::detail::SizeIndex;

::testing::AssertionResult SameAsFresh(SizeIndex& kept, const std::vector<UINT>& sizes)
{
    SizeIndex fresh;
    fresh.Ensure(sizes);
    kept.Ensure(sizes);
    if (kept.Count() != fresh.Count()) return ::testing::AssertionFailure() << "count";
    const int n = fresh.Count();
    for (int k = 0; k <= n; ++k)
        if (kept.Prefix(k) != fresh.Prefix(k)) return ::testing::AssertionFailure() << "prefix " << k;
    const long long total = fresh.Prefix(n);
    for (long long target = 0; target <= total + 1; ++target)
        if (kept.FirstPrefixAtLeast(target) != fresh.FirstPrefixAtLeast(target))
            return ::testing::AssertionFailure() << "search " << target;
    return ::testing::AssertionSuccess();
}

TEST(SizeIndex, InsertionsAndErasuresKeepTheSumsExact)
{
    std::mt19937 rng(11);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        std::vector<UINT> sizes(static_cast<size_t>(pick(0, 40)));
        for (UINT& s : sizes) s = static_cast<UINT>(pick(0, 3) ? pick(1, 30) : 0);
        SizeIndex index;
        index.Ensure(sizes);
        for (int step = 0; step < 60; ++step) {
            const int n = static_cast<int>(sizes.size());
            switch (pick(0, 3)) {
            case 0: { // rows inserted with size 0, as the structure code inserts them
                const int at = pick(0, n), count = pick(1, 3);
                sizes.insert(sizes.begin() + at, static_cast<size_t>(count), 0U);
                index.Insert(at, count, 0);
                break;
            }
            case 1:
                if (n > 0) {
                    const int first = pick(0, n - 1), end = pick(first, n);
                    sizes.erase(sizes.begin() + first, sizes.begin() + end);
                    index.Erase(first, end);
                }
                break;
            case 2: // appended, the way loading a file grows a grid
                sizes.push_back(0U);
                index.Insert(n, 1, 0);
                break;
            default:
                if (n > 0) {
                    const int at = pick(0, n - 1);
                    sizes[static_cast<size_t>(at)] = static_cast<UINT>(pick(0, 30));
                    index.Update(at, sizes[static_cast<size_t>(at)]);
                }
                break;
            }
            ASSERT_TRUE(SameAsFresh(index, sizes)) << "round " << round << " step " << step;
        }
    }
    // An index that was never built stays unbuilt until it is asked, then builds afresh.
    SizeIndex unbuilt;
    unbuilt.Insert(0, 1, 0);
    unbuilt.Erase(0, 1);
    EXPECT_TRUE(SameAsFresh(unbuilt, {5, 0, 7}));
}

} // namespace
