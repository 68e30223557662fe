// Sizing rows and columns from their borders in the headers: the band that follows the pointer
// while a border is dragged, the size it gives on release, and auto-sizing on a double click.
//
// The pointer cannot be confined to the window on every display, so the band and the size are
// clamped instead: a border never passes the start of its own row or column, nor the client edge.
#include <ardeno/gridctrl.h>

#include "interaction/mouse_state.h"

#include <algorithm>

namespace {

constexpr int kBorderCapture = 3; // pixels beside a border that still grab it
constexpr int kBandThickness = 2;

// The row or column whose border is at the point: the one under it, or the previous one when
// the point is just right of (below) its start. False when that one has no origin on screen.
bool SizedAt(const CGridCtrl& grid, bool column, CPoint point, int& index, int& origin)
{
    const CCellID hit = grid.GetCellFromPt(point, TRUE);
    POINT start;
    if (!grid.GetCellOrigin(column ? 0 : hit.row, column ? hit.col : 0, &start)) return false;
    index = column ? hit.col : hit.row;
    origin = column ? start.x : start.y;
    const int at = column ? point.x : point.y;
    if (at - origin > kBorderCapture) return true;
    --index;
    if (!grid.GetCellOrigin(column ? 0 : index, column ? index : 0, &start)) return false;
    origin = column ? start.x : start.y;
    return true;
}

} // namespace

// Starts dragging the border under the point (the mode is 6 or 8); false when it cannot be sized.
bool CGridCtrl::StartBorderDrag(const CCellID& /*click*/, CPoint point)
{
    auto& mouse = *m_pMouse;
    const bool column = mouse.mode == GM_COLUMN_BORDER;
    int index = -1;
    int origin = 0;
    if (!SizedAt(*this, column, point, index, origin)) return false;
    RECT client;
    GetClientRect(&client);
    const int at = std::clamp(column ? point.x : point.y, origin, column ? client.right : client.bottom);
    mouse.StartDrag(index, origin, at);
    InvertSizingBand(at);
    return true;
}

void CGridCtrl::InvertSizingBand(int at)
{
    CDC* dc = GetDC();
    if (!dc) return;
    RECT client;
    GetClientRect(&client);
    const bool column = m_pMouse->mode == GM_COLUMN_DRAG;
    const RECT band = column ? RECT{at, client.top, at + kBandThickness, client.bottom}
                             : RECT{client.left, at, client.right, at + kBandThickness};
    dc->InvertRect(&band);
    ReleaseDC(dc);
}

void CGridCtrl::MoveSizingBand(CPoint point)
{
    auto& mouse = *m_pMouse;
    if (mouse.sizedIndex < 0) return;
    RECT client;
    GetClientRect(&client);
    const bool column = mouse.mode == GM_COLUMN_DRAG;
    const int at = std::clamp(column ? point.x : point.y, mouse.sizedOrigin, column ? client.right : client.bottom);
    if (at == mouse.bandAt) return;
    InvertSizingBand(mouse.bandAt);
    InvertSizingBand(at);
    mouse.bandAt = at;
}

// Removes the band; the row or column takes the size up to the release point unless the
// pointer came back to where it was pressed.
void CGridCtrl::FinishBorderDrag(CPoint point)
{
    auto& mouse = *m_pMouse;
    if (mouse.sizedIndex < 0) return;
    InvertSizingBand(mouse.bandAt);
    if (point == mouse.clickPoint) return;
    RECT client;
    GetClientRect(&client);
    const bool column = mouse.mode == GM_COLUMN_DRAG;
    const int at = std::clamp(column ? point.x : point.y, mouse.sizedOrigin, column ? client.right : client.bottom);
    if (column) SetColumnWidth(mouse.sizedIndex, at - mouse.sizedOrigin);
    else SetRowHeight(mouse.sizedIndex, at - mouse.sizedOrigin);
    ResetScrollBars();
    Invalidate();
}

// A double click on a border fits the row or column left of (above) it to its contents.
void CGridCtrl::AutoSizeBorderAt(CPoint point)
{
    const bool column = m_pMouse->mode == GM_COLUMN_BORDER;
    int index = -1;
    int origin = 0;
    if (!SizedAt(*this, column, point, index, origin)) return;
    if (column) AutoSizeColumn(index);
    else AutoSizeRow(index);
    Invalidate();
}
