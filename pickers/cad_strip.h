// The two palette strips of the CAD colour dialog: 23 hue columns by 5 shade rows each. The upper
// strip holds the even shades of each hue (the full colour in the bottom row), the lower one the
// odd shades (the lightest in the top row). A strip of any size is divided into cells of
// width / 23 by height / 5 pixels; the last column and row also take the pixels left over, so
// that every point of the strip lies in the cell drawn there.
#pragma once

#include <ardeno/platform/types.h>

class CDC;

namespace ardeno::detail {

enum class CadStrip { Upper, Lower };

constexpr int kCadStripColumns = 23;
constexpr int kCadStripRows = 5;

// The colour index of a cell.
long CadStripIndex(CadStrip strip, int column, int row);
// The cell under a point of a strip with that client size; false outside the strip and when the
// strip is too small to have cells.
bool CadStripCellAt(SIZE client, POINT point, int& column, int& row);
// The cell's rectangle (right and bottom exclusive).
RECT CadStripCellRect(SIZE client, int column, int row);
// Paints the strip from the palette: every cell in its index's colour, a button-face line between
// the cells.
void DrawCadStrip(CDC& dc, const RECT& client, CadStrip strip);

} // namespace ardeno::detail
