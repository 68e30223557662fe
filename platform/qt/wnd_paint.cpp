// CWnd on its Qt peer: invalid areas, synchronous updates, scrolling the pixels, window drawing
// contexts and the redraw switch.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <QPainter>

using namespace ardeno::detail;

// ---- Painting ----------------------------------------------------------------------------

void CWnd::Invalidate(BOOL erase)
{
    // PeerOfWnd gives null for a window that was never created or is already destroyed, so the
    // call then does nothing.
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    peer->InvalidateClient(QRegion(QRect(QPoint(0, 0), peer->clientSize)), erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    // RECT excludes its right and bottom edges while QRect built from two points includes them,
    // hence the -1: left 10, right 15 covers pixels 10 to 14. An empty rectangle gives an invalid
    // QRect and is ignored.
    const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    if (r.isValid()) peer->InvalidateClient(QRegion(r), erase != FALSE);
}

void CWnd::InvalidateRgn(CRgn* region, BOOL erase)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    if (!region) {
        Invalidate(erase);
        return;
    }
    // Only the bounding box is invalidated, so an L-shaped region also repaints its empty corner.
    RECT box{};
    region->GetRgnBox(&box);
    InvalidateRect(&box, erase);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    if (!rect) peer->invalid = QRegion();
    else peer->invalid -= QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
}

void CWnd::UpdateWindow()
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    // The region is copied first because painting changes peer->invalid, and the same area must
    // afterwards be shown on the widget.
    const QRegion region = peer->invalid;
    peer->PaintInvalid();
    // A paint handler may destroy the window, so the peer is looked up again before it is touched.
    if (PeerOfWnd(this) && peer->widget && !region.isEmpty()) peer->widget->update(region.translated(peer->ClientOrigin()));
}

// The flags are ignored: the area is erased and repainted at once. A region takes precedence over
// the rectangle, and with neither the whole client area is redrawn.
BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT)
{
    if (!PeerOfWnd(this)) return FALSE;
    if (region) InvalidateRgn(region, TRUE);
    else InvalidateRect(rect, TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL)
{
    HWND peer = PeerOfWnd(this);
    const QRect box = peer ? peer->invalid.boundingRect() : QRect();
    if (rect) *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return !box.isEmpty();
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect)
{
    HWND peer = PeerOfWnd(this);
    if (!peer || (dx == 0 && dy == 0)) return;
    QRect area(QPoint(0, 0), peer->clientSize);
    if (scrollRect) area &= QRect(QPoint(scrollRect->left, scrollRect->top), QPoint(scrollRect->right - 1, scrollRect->bottom - 1));
    if (clipRect) area &= QRect(QPoint(clipRect->left, clipRect->top), QPoint(clipRect->right - 1, clipRect->bottom - 1));
    if (area.isEmpty()) return;
    QImage& image = peer->surface->image;
    // The surface's painter must end first, since Qt allows one active painter per image.
    peer->surface->EndPainter();
    if (!image.isNull()) {
        // Source and target overlap, so the pixels go through a copy. PixelRect serves the copy,
        // while the painter works in client coordinates.
        const QImage copy = image.copy(peer->surface->PixelRect(area));
        QPainter painter(&image);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(dx, dy), copy);
    }
    // What was invalid moves with the pixels; what the move uncovered becomes invalid.
    const QRegion inside = peer->invalid & area;
    // With a 50-row area and dy = -10, invalid rows 20 to 29 become 10 to 19, and rows 40 to 49
    // are exposed. A shift larger than the area exposes all of it.
    peer->invalid -= area;
    peer->invalid += inside.translated(dx, dy) & area;
    QRegion exposed(area);
    exposed -= QRegion(area.translated(dx, dy)) & area;
    peer->InvalidateClient(exposed, true);
    if (peer->widget && peer->redraw) peer->widget->update(area.translated(peer->ClientOrigin()));
}

// The caller owns the returned context and must hand it to ReleaseDC, which deletes it.
CDC* CWnd::GetDC()
{
    if (!PeerOfWnd(this)) return nullptr;
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc) return 0;
    delete dc;
    return 1;
}

void CWnd::SetRedraw(BOOL redraw)
{
    SendMessage(WM_SETREDRAW, redraw, 0);
}
