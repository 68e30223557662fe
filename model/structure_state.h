// What the row and column operations know about the links between cells, so that removing
// cells can clear every link that names them without walking the whole grid each time.
#pragma once

namespace ardeno::detail {

struct StructureState {
    // Some merge was made since the last full clear of the merge links.
    bool mergeLinksSet = false;
    // Cells moved relative to linked neighbours (a row or column was inserted inside a merge,
    // a row was shifted, two rows were swapped…): a link may now name a cell that is not its
    // neighbour, so removals look for links over the whole grid.
    bool mergeLinksMayBeDistant = false;
};

} // namespace ardeno::detail
