// The palette strips of the CAD colour dialog: which index each cell stands for, and its picture.
#include "pickers/cad_strip.h"

#include "pickers/cad_palette.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/syscolors.h>

#include <algorithm>

namespace ardeno::detail {

long CadStripIndex(CadStrip strip, int column, int row)
{
    // Hue h = 10 * column + 10 owns the indexes h to h + 9: even offsets are the strong shades,
    // odd ones the pale.
    if (strip == CadStrip::Upper) return 10L * column + 18 - 2L * row;
    return 10L * column + 11 + 2L * row;
}

bool CadStripCellAt(SIZE client, POINT point, int& column, int& row)
{
    const long cellWidth = client.cx / kCadStripColumns;
    const long cellHeight = client.cy / kCadStripRows;
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    if (point.x < 0 || point.y < 0 || point.x >= client.cx || point.y >= client.cy) return false;
    column = static_cast<int>(std::min<long>(point.x / cellWidth, kCadStripColumns - 1));
    row = static_cast<int>(std::min<long>(point.y / cellHeight, kCadStripRows - 1));
    return true;
}

RECT CadStripCellRect(SIZE client, int column, int row)
{
    const int cellWidth = client.cx / kCadStripColumns;
    const int cellHeight = client.cy / kCadStripRows;
    RECT cell{column * cellWidth, row * cellHeight, (column + 1) * cellWidth, (row + 1) * cellHeight};
    if (column == kCadStripColumns - 1) cell.right = client.cx;
    if (row == kCadStripRows - 1) cell.bottom = client.cy;
    return cell;
}

void DrawCadStrip(CDC& dc, const RECT& client, CadStrip strip)
{
    const SIZE size{client.right - client.left, client.bottom - client.top};
    dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
    if (size.cx < kCadStripColumns || size.cy < kCadStripRows) return;
    // Cells of two pixels or more keep a one-pixel line of the face on their right and bottom.
    const int gap = (size.cx / kCadStripColumns > 2 && size.cy / kCadStripRows > 2) ? 1 : 0;
    for (int column = 0; column < kCadStripColumns; ++column) {
        for (int row = 0; row < kCadStripRows; ++row) {
            CRect cell = CadStripCellRect(size, column, row);
            cell.OffsetRect(client.left, client.top);
            cell.right -= gap;
            cell.bottom -= gap;
            dc.FillSolidRect(&cell, CadIndexToColor(CadStripIndex(strip, column, row)));
        }
    }
}

} // namespace ardeno::detail

