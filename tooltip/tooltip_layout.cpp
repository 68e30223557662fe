// A tip flips to the other side of the point, or to the other end of its edge, when it would
// leave the screen; the anchor then stays on the point and the window inside the screen.
#include "tooltip/tooltip_layout.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/wnd.h>

#include <algorithm>

namespace ardeno::detail {
namespace {

DWORD High(DWORD direction) { return direction & 0xF0; }
DWORD Low(DWORD direction) { return direction & 0x0F; }

// The end of the edge the anchor takes (0 near the start, 1 near the end, 2 centred) for a tip
// that extends along one axis from `pos` with `extent`, between `lo` and `hi`.
DWORD FitAlongEdge(DWORD end, int pos, int extent, int margin, int lo, int hi)
{
    switch (end) {
    case 0:
        if (pos - margin + extent > hi) return pos + margin - extent < lo ? 2 : 1;
        return 0;
    case 1:
        if (pos + margin - extent < lo) return pos - margin + extent <= hi ? 0 : 2;
        return 1;
    default:
        if (pos - lo <= margin) return 0;
        if (hi - pos <= margin) return 1;
        return 2;
    }
}

// Where the anchor sits along an edge of `extent`, kept so that the window stays between `lo`
// and `hi` when the point allows it.
int AnchorAlong(DWORD end, int pos, int extent, int margin, int lo, int hi)
{
    int along = end == 0 ? margin : end == 1 ? extent - margin : extent / 2;
    if (pos - along + extent > hi) along = pos - (hi - extent);
    if (pos - along < lo) along = pos - lo;
    return along;
}

} // namespace

TipPlacement PlaceTip(DWORD requested, CPoint point, CSize content, const TipGeometry& geometry, const CRect& screen)
{
    TipPlacement place;
    const int ah = geometry.HasAnchor() ? geometry.anchorHeight : 0;
    const int m = geometry.anchorMargin;
    DWORD high = std::min<DWORD>(High(requested), 0x30);
    DWORD low = std::min<DWORD>(Low(requested), 2);
    const bool vertical = high <= 0x10; // the anchor on the top or bottom edge
    const int W = content.cx + (vertical ? 0 : ah);
    const int H = content.cy + (vertical ? ah : 0);
    const int x = point.x;
    const int y = point.y;

    if (vertical) {
        low = FitAlongEdge(low, x, W, m, screen.left, screen.right);
        if (high == 0x00 && y + H > screen.bottom) high = 0x10;
        else if (high == 0x10 && y - H < screen.top) high = 0x00;
    } else {
        if (high == 0x20 && x + W > screen.right) high = 0x30;
        else if (high == 0x30 && x - W < screen.left) high = 0x20;
        low = FitAlongEdge(low, y, H, m, screen.top, screen.bottom);
    }
    place.direction = high | low;
    place.window = CSize(W, H);

    // The anchor on its edge, along it where the window stays on the screen; then across.
    if (vertical) {
        place.anchor.x = AnchorAlong(low, x, W, m, screen.left, screen.right);
        place.anchor.y = high == 0x00 ? 0 : H;
        if (y - place.anchor.y + H > screen.bottom) place.anchor.y = y - (screen.bottom - H);
        if (y - place.anchor.y < screen.top) place.anchor.y = y - screen.top;
    } else {
        place.anchor.y = AnchorAlong(low, y, H, m, screen.top, screen.bottom);
        place.anchor.x = high == 0x20 ? 0 : W;
        if (x - place.anchor.x + W > screen.right) place.anchor.x = x - (screen.right - W);
        if (x - place.anchor.x < screen.left) place.anchor.x = x - screen.left;
    }

    place.body = TipBody(place.direction, place.window, ah);
    place.text = CRect(place.body.TopLeft(), content);
    return place;
}

CRect TipBody(DWORD direction, CSize window, int anchorHeight)
{
    CRect body(0, 0, window.cx, window.cy);
    switch (High(direction)) {
    case 0x00: body.top += anchorHeight; break;
    case 0x10: body.bottom -= anchorHeight; break;
    case 0x20: body.left += anchorHeight; break;
    default: body.right -= anchorHeight; break;
    }
    return body;
}

void MakeTipRegion(CRgn& region, const TipPlacement& place, const TipGeometry& geometry)
{
    region.DeleteObject();
    const CRect& b = place.body;
    region.CreateRoundRectRgn(b.left, b.top, b.right + 1, b.bottom + 1, geometry.roundX, geometry.roundY);
    if (!geometry.HasAnchor()) return;

    const DWORD high = High(place.direction);
    const DWORD low = Low(place.direction);
    const bool vertical = high <= 0x10;
    const int m = geometry.anchorMargin;
    const int base = geometry.anchorWidth;
    const int length = vertical ? b.Width() : b.Height();
    const int apexAlong = vertical ? place.anchor.x - b.left : place.anchor.y - b.top;
    int start = low == 0 ? m : low == 1 ? length - m - base : apexAlong - base / 2;
    start = std::clamp(start, 0, std::max(length - base, 0));

    POINT points[3];
    points[0] = POINT{place.anchor.x, place.anchor.y};
    if (vertical) {
        const int edge = high == 0x00 ? b.top : b.bottom;
        points[1] = POINT{b.left + start, edge};
        points[2] = POINT{b.left + start + base, edge};
    } else {
        const int edge = high == 0x20 ? b.left : b.right;
        points[1] = POINT{edge, b.top + start};
        points[2] = POINT{edge, b.top + start + base};
    }
    CRgn anchor;
    anchor.CreatePolygonRgn(points, 3, ALTERNATE);
    region.CombineRgn(&region, &anchor, RGN_OR);
}

CRect TipScreenArea()
{
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width > 0 && height > 0) {
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        return CRect(left, top, left + width, top + height);
    }
    return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

} // namespace ardeno::detail
