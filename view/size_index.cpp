// The prefix-sum index over row heights and column widths.
#include "view/view_state.h"

#include <ardeno/platform/wnd.h>

#include <QApplication>
#include <QStyleHints>

#include <cstring>

namespace ardeno::detail {

void SizeIndex::Ensure(const std::vector<UINT>& sizes)
{
    if (valid_ && static_cast<size_t>(n_) == sizes.size()) return;
    n_ = static_cast<int>(sizes.size());
    sizes_ = sizes;
    tree_.assign(static_cast<size_t>(n_) + 1, 0);
    for (int i = 1; i <= n_; ++i) {
        tree_[static_cast<size_t>(i)] += sizes_[static_cast<size_t>(i - 1)];
        const int parent = i + (i & -i);
        if (parent <= n_) tree_[static_cast<size_t>(parent)] += tree_[static_cast<size_t>(i)];
    }
    SetTop();
    valid_ = true;
}

void SizeIndex::SetTop()
{
    top_ = 1;
    while (top_ * 2 <= n_) top_ *= 2;
    if (n_ == 0) top_ = 0;
}

void SizeIndex::Insert(int at, int count, UINT size)
{
    if (!valid_) return;
    if (at < 0 || at > n_ || count < 0) {
        valid_ = false;
        return;
    }
    sizes_.insert(sizes_.begin() + at, static_cast<size_t>(count), size);
    n_ += count;
    RebuildFrom(at);
}

void SizeIndex::Erase(int first, int end)
{
    if (!valid_) return;
    if (first < 0 || end > n_ || first > end) {
        valid_ = false;
        return;
    }
    sizes_.erase(sizes_.begin() + first, sizes_.begin() + end);
    n_ -= end - first;
    RebuildFrom(first);
}

// Node i holds the sum of sizes [i - lowbit(i), i): the prefix sum up to i less the one up to
// its start. The prefix sums past `from` are written into the nodes first and turned into node
// sums from the top down, so every start past `from` still holds its prefix sum when read.
void SizeIndex::RebuildFrom(int from)
{
    tree_.resize(static_cast<size_t>(n_) + 1);
    SetTop();
    const long long base = Prefix(from);
    long long running = base;
    for (int i = from + 1; i <= n_; ++i) {
        running += sizes_[static_cast<size_t>(i - 1)];
        tree_[static_cast<size_t>(i)] = running;
    }
    for (int i = n_; i > from; --i) {
        const int start = i - (i & -i);
        tree_[static_cast<size_t>(i)] -= start > from ? tree_[static_cast<size_t>(start)] : start == from ? base : Prefix(start);
    }
}

void SizeIndex::Update(int index, UINT size)
{
    if (!valid_ || index < 0 || index >= n_) {
        valid_ = false;
        return;
    }
    const long long delta = static_cast<long long>(size) - sizes_[static_cast<size_t>(index)];
    sizes_[static_cast<size_t>(index)] = size;
    if (delta == 0) return;
    for (int i = index + 1; i <= n_; i += i & -i) tree_[static_cast<size_t>(i)] += delta;
}

long long SizeIndex::Prefix(int k) const
{
    if (k > n_) k = n_;
    long long sum = 0;
    for (int i = k; i > 0; i -= i & -i) sum += tree_[static_cast<size_t>(i)];
    return sum;
}

int SizeIndex::FirstPrefixAtLeast(long long target) const
{
    if (target <= 0) return 0;
    int pos = 0;
    long long remaining = target;
    for (int step = top_; step > 0; step >>= 1) {
        const int next = pos + step;
        if (next <= n_ && tree_[static_cast<size_t>(next)] < remaining) {
            pos = next;
            remaining -= tree_[static_cast<size_t>(next)];
        }
    }
    // pos is the largest k with Prefix(k) < target.
    return pos + 1;
}

CFont& ViewState::MeasuringFont(const LOGFONT& log)
{
    if (!measuringFont.GetSafeHandle() || std::memcmp(&log, &measuringLog, sizeof log) != 0) {
        measuringFont.DeleteObject();
        measuringFont.CreateFontIndirect(&log);
        measuringLog = log;
    }
    return measuringFont;
}

ViewState::ViewState()
{
    wheelScrollLines = ReadWheelScrollLines();
    // The built-in colour swatches; without the bitmap resource the list stays empty.
    imageList.Create(17126, 12, 1, RGB(0x00, 0x80, 0x80));
}

UINT ReadWheelScrollLines()
{
    if (!QGuiApplication::instance()) return 3;
    const int lines = QGuiApplication::styleHints()->wheelScrollLines();
    return lines > 0 ? static_cast<UINT>(lines) : 3;
}

} // namespace ardeno::detail
