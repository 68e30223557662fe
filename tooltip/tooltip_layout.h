// Where a tip goes: the direction it takes against the screen's edges, the anchor point inside
// its window, and the shape of the window. Pure geometry, testable without a window.
#pragma once

#include <ardeno/platform/gdi.h>
#include <ardeno/platform/types.h>

namespace ardeno::detail {

struct TipGeometry {
    int anchorWidth = 0;  // base of the anchor
    int anchorHeight = 0; // how far it sticks out
    int anchorMargin = 0; // from the end of its edge
    int roundX = 0;       // corner ellipse
    int roundY = 0;
    bool HasAnchor() const { return anchorWidth != 0 && anchorHeight != 0; }
};

struct TipPlacement {
    DWORD direction = 0;
    CPoint anchor;   // inside the window; the window's top-left goes to point - anchor
    CSize window;    // without the shadow
    CRect body;      // the window without the anchor strip
    CRect text;      // the content (text and margins) inside the window
};

// The direction for a tip whose content (text and margins) has the given size, pointing at
// `point` on a screen spanning `screen`.
TipPlacement PlaceTip(DWORD requested, CPoint point, CSize content, const TipGeometry& geometry, const CRect& screen);

// The window of that size without the anchor's strip on the side the direction names.
CRect TipBody(DWORD direction, CSize window, int anchorHeight);

// The window's shape for a placement: the rounded body and the anchor triangle.
void MakeTipRegion(CRgn& region, const TipPlacement& placement, const TipGeometry& geometry);

// The screen area tips stay inside: the virtual desktop, or the primary screen from (0, 0).
CRect TipScreenArea();

} // namespace ardeno::detail
