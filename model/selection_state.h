// Focus and selection of a grid. A cell is in `selected` exactly when its state has
// GVS_SELECTED; the key is the full (row, column) pair so that no two cells collide.
#pragma once

#include <ardeno/cellrange.h>

#include <cstdint>
#include <unordered_map>

namespace ardeno::detail {

using CellKey = std::uint64_t;

inline CellKey MakeCellKey(int row, int col)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(col);
}

struct SelectionState {
    CCellID focus;
    CCellID selectionStart;
    std::unordered_map<CellKey, CCellID> selected;
    std::unordered_map<CellKey, CCellID> previousSelected;
};

} // namespace ardeno::detail
