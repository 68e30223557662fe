// What the clipboard and sorting commands remember between calls.
#pragma once

#include <ardeno/platform/datasource.h>

#include <memory>

namespace ardeno::detail {

struct EditingState {
    // The data source of the last copy; kept until the next copy or the grid's end.
    std::unique_ptr<COleDataSource> dataSource;
    // The user accepted pasting into a grid that is not editable, for the paste under way.
    bool pasteIntoReadOnlyAccepted = false;
    // Header sort: the column of the last sort and its direction.
    int sortColumn = -1;
    bool sortAscending = true;
};

} // namespace ardeno::detail
