// The bridge for Qt hosts: the widget behind a framework window, and host widgets standing in as
// framework windows (CWidgetWnd), so that framework windows live inside Qt layouts.
#include <ardeno/qt.h>

#include "platform/qt/wnd_peer.h"

#include <QPointer>
#include <QTimerEvent>
#include <QWidget>

#include <unordered_map>

namespace ardeno::detail {
namespace {

// Delivers to the window what the framework sends through the widget's event queue: posted
// messages and the window's timers. Everything else is the host widget's own business.
class AdoptedFilter : public QObject {
public:
    explicit AdoptedFilter(HWND peer) : m_peer(peer) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The handle is looked up again for each event, since the peer may have died while events
        // were still queued. A dead peer, a peer without a window object or an event for some
        // other widget passes on to the host untouched.
        HWND p = LivePeer(m_peer);
        if (!p || !p->wnd || watched != p->widget) return false;
        if (e->type() == PostedMessageEventType()) {
            auto* posted = static_cast<PostedMessageEvent*>(e);
            Dispatch(p->wnd, posted->message, posted->wParam, posted->lParam);
            // True ends the delivery here, so the host widget is not shown an event type it knows
            // nothing of.
            return true;
        }
        if (e->type() == QEvent::Timer) {
            auto it = p->timers.find(static_cast<QTimerEvent*>(e)->timerId());
            // A timer id that is not in the peer's map was started by the host widget, whose own
            // timer handling must still get it.
            if (it == p->timers.end()) return false;
            Dispatch(p->wnd, WM_TIMER, it->second, 0);
            return true;
        }
        return false;
    }

private:
    HWND m_peer;
};

// What is needed to undo one adoption. The filter sits in a QPointer, so it reads as null if
// something else has deleted it.
struct Adoption {
    HWND peer = nullptr;
    QPointer<AdoptedFilter> filter;
    QMetaObject::Connection destroyed;
};

std::unordered_map<const QWidget*, Adoption>& Adoptions()
{
    static std::unordered_map<const QWidget*, Adoption> adoptions;
    return adoptions;
}

// Builds a peer around a widget that already exists. The widget must be non-null and without a
// peer, which AttachWidget checks before it calls.
HWND Adopt(CWnd* wnd, QWidget* widget)
{
    auto* peer = new HWND__();
    peer->wnd = wnd;
    peer->widget = widget;
    peer->adopted = true;
    peer->style = widget->isWindow() ? WS_OVERLAPPED : WS_CHILD;
    peer->clientSize = widget->size();
    Adoption adoption;
    adoption.peer = peer;
    adoption.filter = new AdoptedFilter(peer);
    widget->installEventFilter(adoption.filter);
    // The host deletes its widget when it likes: the window then goes with it.
    adoption.destroyed = QObject::connect(widget, &QObject::destroyed, [widget] {
        // The widget is being destroyed at this point, so its address serves only as the key of
        // the map.
        auto it = Adoptions().find(widget);
        if (it == Adoptions().end()) return;
        // Copied out first, because ReleaseAdoptedWidget erases the entry that `it` points to.
        HWND gone = it->second.peer;
        ReleaseAdoptedWidget(gone);
        // Cleared before DestroyPeer runs, so that the peer no longer leads to the dying widget.
        gone->widget = nullptr;
        DestroyPeer(gone);
    });
    Adoptions().emplace(widget, std::move(adoption));
    RegisterPeer(peer);
    return peer;
}

} // namespace

HWND AdoptedPeerOf(const QWidget* widget)
{
    if (!widget) return nullptr;
    auto it = Adoptions().find(widget);
    return it == Adoptions().end() ? nullptr : it->second.peer;
}

void ReleaseAdoptedWidget(HWND peer)
{
    auto& adoptions = Adoptions();
    // The map is keyed by widget, so finding a peer takes a walk through it; a peer that was not
    // adopted is left alone. The connection is cut before the entry goes, so a later deletion of
    // the widget does not come back here, and deleting the filter also takes it off the widget.
    for (auto it = adoptions.begin(); it != adoptions.end(); ++it) {
        if (it->second.peer != peer) continue;
        QObject::disconnect(it->second.destroyed);
        delete it->second.filter.data();
        adoptions.erase(it);
        return;
    }
}

} // namespace ardeno::detail

namespace ardeno {

QWidget* WidgetOf(const CWnd* wnd)
{
    HWND peer = wnd ? detail::LivePeer(wnd->GetSafeHwnd()) : nullptr;
    return peer ? peer->widget : nullptr;
}

CWnd* WndOf(const QWidget* widget)
{
    return widget ? CWnd::FromHandle(detail::PeerOf(widget)) : nullptr;
}

CWidgetWnd::CWidgetWnd(QWidget* widget)
{
    AttachWidget(widget);
}

BOOL CWidgetWnd::AttachWidget(QWidget* widget)
{
    // Keeps the pairing one to one: an object that already has a window and a widget that already
    // has a peer are both refused.
    if (!widget || GetSafeHwnd() || detail::PeerOf(widget)) return FALSE;
    EnsureApplication();
    m_hWnd = detail::Adopt(this, widget);
    return TRUE;
}

QWidget* CWidgetWnd::GetWidget() const
{
    return WidgetOf(this);
}

void CWidgetWnd::SetNotifyHandler(NotifyHandler handler)
{
    m_notify = std::move(handler);
}

BOOL CWidgetWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (m_notify && header) {
        LRESULT result = 0;
        // Once a handler is set, its answer is final: a refusal returns FALSE without asking CWnd,
        // and `*pResult` is written only when the handler accepts.
        if (m_notify(header, &result)) {
            if (pResult) *pResult = result;
            return TRUE;
        }
        return FALSE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

} // namespace ardeno
