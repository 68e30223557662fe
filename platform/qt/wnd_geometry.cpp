// CWnd on its Qt peer: screen metrics, client and window rectangles, coordinate mapping, moving,
// showing, enabling and finding windows by point.
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"
#include "platform/qt/wnd_popup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace ardeno::detail;

// Answers geometry and visibility questions for a CWnd by translating them to the Qt widget held
// by its peer. Callers work in client coordinates, which start at the peer's ClientOrigin inside
// the widget, while child positions are shifted by ChildOrigin of the parent; the conversions here
// add or subtract those offsets around Qt's own mapping. A window without a peer gets a null,
// FALSE or no-op answer in the methods that move, show, enable or search. When headless, top-level
// windows are not raised, and the search by point walks the top-level widgets itself.
int GetSystemMetrics(int index)
{
    ardeno::EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect primary = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect virtualArea = screen ? screen->virtualGeometry() : primary;
    switch (index) {
    case SM_CXSCREEN: return primary.width();
    case SM_CYSCREEN: return primary.height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return QApplication::startDragDistance();
    // The virtual desktop need not start at zero: with a 1920 wide screen to the left of the
    // primary one, left() is -1920.
    case SM_XVIRTUALSCREEN: return virtualArea.left();
    case SM_YVIRTUALSCREEN: return virtualArea.top();
    case SM_CXVIRTUALSCREEN: return virtualArea.width();
    case SM_CYVIRTUALSCREEN: return virtualArea.height();
    case SM_CMONITORS: return static_cast<int>(QGuiApplication::screens().size());
    default: return 0;
    }
}

// ---- Position and size -------------------------------------------------------------------

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect) return;
    HWND peer = PeerOfWnd(this);
    const QSize size = peer ? peer->ClientRectInWidget().size() : QSize();
    *rect = RECT{0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect) return;
    HWND peer = PeerOfWnd(this);
    if (!peer || !peer->widget) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    // Right and bottom are exclusive: a 300 by 200 widget at global (100, 50) gives {100, 50, 400,
    // 250}.
    const QPoint topLeft = peer->widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + peer->widget->width(), topLeft.y() + peer->widget->height()};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !point) return;
    // Qt maps from the widget's corner, not the client area's, so the client origin goes in before
    // mapping; ScreenToClient takes it off after mapping, which keeps the two inverse.
    const QPoint p = peer->widget->mapToGlobal(QPoint(point->x, point->y) + peer->ClientOrigin());
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!rect) return;
    // A RECT is laid out as left, top, right, bottom, so it can be read as two POINTs, starting at
    // left and at right.
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !point) return;
    const QPoint p = peer->widget->mapFromGlobal(QPoint(point->x, point->y)) - peer->ClientOrigin();
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect) return;
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    // Negative sizes are clamped to zero before Qt sees them. The new geometry must be set before
    // Relayout, which works on the resized widget.
    peer->widget->setGeometry(QRect(QPoint(x, y) + ChildOrigin(peer->widget), QSize(std::max(width, 0), std::max(height, 0))));
    peer->Relayout(true);
    if (repaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return FALSE;
    QWidget* w = peer->widget;
    // Only the caller's coordinates need the child origin; pos() of a child is already measured in
    // the parent widget, and adding it again would shift the window on every call with SWP_NOMOVE.
    const QPoint pos = (flags & SWP_NOMOVE) ? w->pos() : QPoint(x, y) + ChildOrigin(w);
    const QSize size = (flags & SWP_NOSIZE) ? w->size() : QSize(std::max(cx, 0), std::max(cy, 0));
    w->setGeometry(QRect(pos, size));
    peer->Relayout(true);
    // A null insertAfter counts as the top. Any window other than the special ones leaves the
    // stacking as it is.
    const bool raise = insertAfter == nullptr || insertAfter == &wndTop || insertAfter == &wndTopMost;
    if (!(flags & SWP_NOZORDER) && !(w->isWindow() && ardeno::IsHeadless())) {
        if (raise) w->raise();
        else if (insertAfter == &wndBottom) w->lower();
        if (raise) RaiseOwnedTopmost(peer);
    }
    if ((flags & SWP_SHOWWINDOW) && (flags & SWP_NOACTIVATE)) ShowWithoutActivating(w);
    else if (flags & SWP_SHOWWINDOW) w->show();
    // Hiding comes last, so it wins when both the show and the hide flag are given.
    if (flags & SWP_HIDEWINDOW) w->hide();
    return TRUE;
}

BOOL CWnd::ShowWindow(int command)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return FALSE;
    const bool wasVisible = peer->widget->isVisible();
    if (command == SW_HIDE) {
        peer->widget->hide();
    } else {
        const bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
        // Maximizing applies to top-level windows only; a child given SW_SHOWMAXIMIZED is simply
        // shown.
        if (command == SW_SHOWMAXIMIZED && peer->widget->isWindow()) peer->widget->showMaximized();
        else if (activate) peer->widget->show();
        else ShowWithoutActivating(peer->widget);
        if (activate && peer->widget->isWindow() && !ardeno::IsHeadless()) {
            peer->widget->raise();
            RaiseOwnedTopmost(peer);
        }
    }
    // The result is the visibility before the call, not whether the call succeeded.
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    HWND peer = PeerOfWnd(this);
    return peer && peer->widget->isVisible();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return FALSE;
    const bool wasDisabled = !peer->widget->isEnabled();
    peer->widget->setEnabled(enable != FALSE);
    if (enable) peer->style &= ~WS_DISABLED;
    else peer->style |= WS_DISABLED;
    // WM_ENABLE is sent only on a change. Disabling an enabled window compares false with true,
    // sends the message with 0 and returns FALSE; disabling it again sends nothing and returns
    // TRUE.
    if (wasDisabled != !enable && peer->wnd) Dispatch(this, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    HWND peer = PeerOfWnd(this);
    return peer && peer->widget->isEnabled();
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    if (!QGuiApplication::instance()) return nullptr;
    // Without a display the toolkit knows neither the stacking nor the shapes of windows: look
    // through ours, top-most ones first, each within its shape.
    QWidget* widget = ardeno::IsHeadless() ? nullptr : QApplication::widgetAt(point.x, point.y);
    if (!widget) {
        for (const bool topmost : {true, false}) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                HWND peer = LivePeer(PeerOf(top));
                // The first pass takes only windows with WS_EX_TOPMOST, the second only the
                // others; once a widget is found, the remaining windows are skipped.
                if (widget || !top->isVisible() || !peer || ((peer->exStyle & WS_EX_TOPMOST) != 0) != topmost) continue;
                const QPoint local = top->mapFromGlobal(QPoint(point.x, point.y));
                // An empty mask means the window has no special shape, so the rectangle alone
                // decides.
                if (!top->rect().contains(local) || (!top->mask().isEmpty() && !top->mask().contains(local))) continue;
                widget = top->childAt(local);
                if (!widget) widget = top;
            }
        }
    }
    // The widget found may be an inner part of a control with no peer of its own, so the nearest
    // ancestor with a live peer answers.
    for (; widget; widget = widget->parentWidget()) {
        if (HWND peer = LivePeer(PeerOf(widget))) return peer->wnd;
    }
    return nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return nullptr;
    QWidget* child = peer->widget->childAt(QPoint(point.x, point.y) + peer->ClientOrigin());
    // The climb stops below this window's own widget; if nothing on the way has a live peer, the
    // window itself is the result.
    for (; child && child != peer->widget; child = child->parentWidget()) {
        if (HWND cp = LivePeer(PeerOf(child))) return cp->wnd;
    }
    return const_cast<CWnd*>(this);
}

void CWnd::BringWindowToTop()
{
    if (HWND peer = PeerOfWnd(this); peer && !(peer->widget->isWindow() && ardeno::IsHeadless())) {
        peer->widget->raise();
        RaiseOwnedTopmost(peer);
    }
}

void CWnd::CenterWindow(CWnd* alternate)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    QRect area;
    if (HWND other = PeerOfWnd(alternate ? alternate : GetParent())) {
        area = QRect(other->widget->mapToGlobal(QPoint(0, 0)), other->widget->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    QRect frame(QPoint(0, 0), peer->widget->size());
    // For an 800 by 600 area at (0, 0), the center is (399, 299), and a 200 by 100 window lands at
    // (300, 250).
    frame.moveCenter(area.center());
    QPoint pos = frame.topLeft();
    // The position so far is global, but move() on a child expects coordinates of its parent
    // widget.
    if (!peer->widget->isWindow()) pos = peer->widget->parentWidget()->mapFromGlobal(pos);
    peer->widget->move(pos);
}
