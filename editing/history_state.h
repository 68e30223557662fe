// The undo list of a grid: records in order, the index of the last record in effect (-1 when
// none), the pending group start, and the text a cell had before the last in-place edit.
#pragma once

#include <ardeno/history.h>

#include <memory>
#include <vector>

namespace ardeno::detail {

struct HistoryState {
    std::vector<std::unique_ptr<CHistory>> records;
    int position = -1;
    bool pendingGroupStart = false;
    CHistory* lastAdded = nullptr;
    CString lastChangeData;
};

} // namespace ardeno::detail
