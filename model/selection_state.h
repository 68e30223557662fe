// Focus and selection of a grid. The selected cells are kept as regions (model/cell_region.h),
// so that selecting, growing and clearing a selection cost the cells whose state changes.
//
// Invariant: a cell is in `selected` exactly when it was given GVS_SELECTED through the
// selection operations or SetItemState; SetItem alone changes the bit and not the set.
#pragma once

#include <ardeno/cellrange.h>

#include "model/cell_key.h"
#include "model/cell_region.h"

#include <cstddef>

namespace ardeno::detail {

// A region of cells with the map-style access (`count`, `size`, assignment by key) of the
// selected-cell map it replaces, for callers that treat it as one.
class SelectedCells : public CellRegion {
public:
    std::size_t count(CellKey key) const { return Contains(CellKeyRow(key), CellKeyCol(key)) ? 1 : 0; }
    std::size_t size() const { return static_cast<std::size_t>(Count()); }

    class Entry {
    public:
        Entry(SelectedCells& cells, CellKey key) : cells_(cells), key_(key) {}
        Entry& operator=(const CCellID&)
        {
            cells_.Add(CellKeyRow(key_), CellKeyCol(key_));
            return *this;
        }

    private:
        SelectedCells& cells_;
        CellKey key_;
    };
    Entry operator[](CellKey key) { return Entry(*this, key); }

    SelectedCells& operator=(const CellRegion& region)
    {
        CellRegion::operator=(region);
        return *this;
    }
};

struct SelectionState {
    CCellID focus;
    CCellID selectionStart;
    SelectedCells selected;
    // The cells selected before the current mouse selection began; range selection adds them
    // back unless single-row selection is on.
    SelectedCells previousSelected;
};

} // namespace ardeno::detail
