// The prefix-sum index over row heights and column widths.
#include "view/view_state.h"

#include <ardeno/platform/wnd.h>

#include <QApplication>
#include <QStyleHints>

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
    top_ = 1;
    while (top_ * 2 <= n_) top_ *= 2;
    if (n_ == 0) top_ = 0;
    valid_ = true;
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
