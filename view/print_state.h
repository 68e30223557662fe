// The printing subsystem's state. Measures are in printer units, the logical units of the page
// mapping; they are set by OnBeginPrinting and stay until the next one.
//
// Invariant after OnBeginPrinting: pageStarts is not empty, ascending, pageStarts[0] is the first
// non-fixed row, and page p holds the rows [pageStarts[p], pageStarts[p + 1]) (the last page up
// to the row count); a grid without non-fixed rows has one page that holds no rows.
#pragma once

#include <ardeno/platform/gdi.h>
#include <ardeno/platform/print.h>

#include <vector>

class CFrameWnd;
class CSingleDocTemplate;

namespace ardeno::detail {

struct PrintState {
    CFont printerFont; // lives from OnBeginPrinting to OnEndPrinting
    CSize charSize;    // the sample text's width / 52, and its height
    CSize paperSize;   // printable width and height in device pixels
    CSize pageSize;    // logical page: the grid's width plus 8 characters, the paper's aspect
    int bodyHeight = 0;
    std::vector<int> pageStarts;

    // The printer the last confirmed print dialog chose, owned by the grid.
    HDC printer = nullptr;
    // The preview's template (owned by the application once registered) and the open preview.
    CSingleDocTemplate* previewTemplate = nullptr;
    BOOL previewOpen = FALSE;
    CFrameWnd* previewFrame = nullptr; // while the preview is open

    PrintState() = default;
    PrintState(const PrintState&) = delete;
    PrintState& operator=(const PrintState&) = delete;
    // Closes an open preview and frees the printer.
    ~PrintState();

    int PageCount() const { return static_cast<int>(pageStarts.size()); }
};

} // namespace ardeno::detail
