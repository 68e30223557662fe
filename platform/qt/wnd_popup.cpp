// Pop-ups over other windows: a tip shows without taking the activation or the focus from the
// window it helps, stays above its owner, and answers the hit test so that it can hand the
// pointer's messages on to the window below.
#include "platform/qt/wnd_popup.h"

#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

// Shows, raises and hit-tests windows that sit over others, reports application activation to the
// top-level windows, and looks windows up by class name or title. Handles and widgets are resolved
// through LivePeer before their peers are used, so that a destroyed window drops out;
// DefaultHitTest instead takes a peer its caller has already resolved. The activation watcher
// needs an application object and connects once, after which Qt's signals drive it.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace ardeno::detail {

void ShowWithoutActivating(QWidget* widget)
{
    if (!widget || widget->isVisible()) return;
    const bool before = widget->testAttribute(Qt::WA_ShowWithoutActivating);
    // The attribute is set just for this show and then put back, so later shows follow the
    // widget's own setting.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    widget->show();
    widget->setAttribute(Qt::WA_ShowWithoutActivating, before);
}

void RaiseOwnedTopmost(HWND owner)
{
    owner = LivePeer(owner);
    // A null owner must stop here: unowned windows also carry a null owner and would match the
    // test below.
    if (!owner || !QApplication::instance() || ardeno::IsHeadless()) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        HWND peer = LivePeer(PeerOf(top));
        if (peer && peer != owner && peer->owner == owner && (peer->exStyle & WS_EX_TOPMOST) && top->isVisible())
            top->raise();
    }
}

void WatchApplicationActivation()
{
    static bool watching = false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without an application the flag stays unset, so a later call can still install the handlers.
    if (watching || !app) return;
    watching = true;
    // A window that takes no focus (a tip) never stays the active one, whatever the platform does
    // when it shows: the window active before it gets the activation back.
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow* now) {
        // Holds the last focus window that accepts focus; QPointer clears it if that window is
        // deleted. A tip taking the focus leaves it unchanged, so the activation can go back
        // there.
        static QPointer<QWindow> last;
        if (now && (now->flags() & Qt::WindowDoesNotAcceptFocus) && last && last != now) {
            last->requestActivate();
            return;
        }
        last = now;
    });
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
        const WPARAM active = state == Qt::ApplicationActive ? TRUE : FALSE;
        // Handlers may create or destroy windows, so the peers are collected first and each is
        // checked again before its message is sent.
        std::vector<HWND> tops;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (HWND peer = LivePeer(PeerOf(top))) tops.push_back(peer);
        for (HWND peer : tops)
            if (LivePeer(peer) && peer->wnd) Dispatch(peer->wnd, WM_ACTIVATEAPP, active, 0);
    });
}

LRESULT DefaultHitTest(HWND peer, POINT screen)
{
    if (!peer || !peer->widget) return HTNOWHERE;
    const QPoint local = peer->widget->mapFromGlobal(QPoint(screen.x, screen.y));
    if (!peer->widget->rect().contains(local)) return HTNOWHERE;
    const QRect client = peer->ClientRectInWidget();
    if (client.contains(local)) return HTCLIENT;
    // QRect's right and bottom are inclusive, so the strip starts one pixel past them. With a
    // client of 100 by 80 at (0, 0) and both bars shown, (105, 40) is the vertical bar, (50, 85)
    // the horizontal one and (105, 85) the size corner.
    if (peer->barShown[SB_VERT] && local.x() > client.right() && local.y() <= client.bottom()) return HTVSCROLL;
    if (peer->barShown[SB_HORZ] && local.y() > client.bottom() && local.x() <= client.right()) return HTHSCROLL;
    if (peer->barShown[SB_VERT] && peer->barShown[SB_HORZ] && local.x() > client.right() && local.y() > client.bottom())
        return HTSIZE;
    return HTBORDER;
}

} // namespace ardeno::detail

int GetClassName(HWND hWnd, LPTSTR className, int maxCount)
{
    HWND peer = ardeno::detail::LivePeer(hWnd);
    if (!peer || !className || maxCount <= 0) return 0;
    const std::string& name = peer->className.Str();
    // One byte is kept for the terminator: "BUTTON" with maxCount 5 gives "BUTT" and returns 4.
    // The check above keeps maxCount - 1 from going negative and wrapping in the cast.
    const size_t n = std::min(name.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(className, name.data(), n);
    className[n] = '\0';
    return static_cast<int>(n);
}

// A null argument matches any value. Hidden windows are skipped, and the first match in Qt's list
// wins, which says nothing about stacking order.
HWND FindWindow(LPCTSTR className, LPCTSTR windowName)
{
    if (!QApplication::instance()) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        HWND peer = ardeno::detail::LivePeer(ardeno::detail::PeerOf(top));
        if (!peer || !top->isVisible()) continue;
        if (className && peer->className != className) continue;
        if (windowName && peer->text != windowName) continue;
        return peer;
    }
    return nullptr;
}

LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
