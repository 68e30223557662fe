// Focus and selection of a grid. A cell is in `selected` exactly when its state has
// GVS_SELECTED; the key is the full (row, column) pair so that no two cells collide.
#pragma once

#include <ardeno/cellrange.h>

#include "model/cell_key.h"

#include <unordered_map>

namespace ardeno::detail {

struct SelectionState {
    CCellID focus;
    CCellID selectionStart;
    std::unordered_map<CellKey, CCellID> selected;
    std::unordered_map<CellKey, CCellID> previousSelected;
};

} // namespace ardeno::detail
