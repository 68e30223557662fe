// State of the grid that the persistence folder owns.
#pragma once

#include <ardeno/platform/types.h>

namespace ardeno::detail {

struct PersistenceState {
    // Orientation set by InputTesselTitle: non-zero when the title records describe columns
    // (SetGridData then picks titles[col]), zero when they describe rows (titles[row]).
    BOOL bTitleColumns = FALSE;
};

} // namespace ardeno::detail
