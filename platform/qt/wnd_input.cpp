// The input state of the framework on Qt: pointer position, key state, timers, mouse capture,
// keyboard focus and the active window.
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <array>
#include <optional>

using namespace ardeno::detail;

UINT GetDoubleClickTime()
{
    ardeno::EnsureApplication();
    return static_cast<UINT>(QGuiApplication::styleHints() ? 500 : 500);
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    ardeno::EnsureApplication();
    QPoint pos = QCursor::pos();
    if (ardeno::IsHeadless()) pos = LastMouseGlobalPos();
    point->x = pos.x();
    point->y = pos.y();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    ardeno::EnsureApplication();
    SetLastMouseGlobalPos(QPoint(x, y));
    if (!ardeno::IsHeadless()) QCursor::setPos(x, y);
    return TRUE;
}

namespace {

// The key state a host set, until the next input event.
std::optional<std::array<BYTE, 256>>& HostKeyState()
{
    static std::optional<std::array<BYTE, 256>> state;
    return state;
}

} // namespace

void ardeno::detail::EndHostKeyState()
{
    HostKeyState().reset();
}

BOOL SetKeyboardState(const BYTE* keyState)
{
    if (!keyState) return FALSE;
    auto& state = HostKeyState().emplace();
    std::copy(keyState, keyState + state.size(), state.begin());
    return TRUE;
}

BOOL GetKeyboardState(BYTE* keyState)
{
    if (!keyState) return FALSE;
    for (int key = 0; key < 256; ++key) keyState[key] = static_cast<BYTE>((GetKeyState(key) & 0x8000) ? 0x80 : 0);
    return TRUE;
}

SHORT GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255) return 0;
    const auto& host = HostKeyState();
    if (!EventModifiers() && host) return ((*host)[static_cast<size_t>(virtualKey)] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
    if (!QGuiApplication::instance()) return 0;
    // While an input event is handled, the keys held with it; otherwise the toolkit's state.
    const Qt::KeyboardModifiers mods = EventModifiers() ? *EventModifiers() : QGuiApplication::keyboardModifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    bool down = false;
    switch (static_cast<UINT>(virtualKey)) {
    case VK_SHIFT: down = mods & Qt::ShiftModifier; break;
    case VK_CONTROL: down = mods & Qt::ControlModifier; break;
    case VK_MENU: down = mods & Qt::AltModifier; break;
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    default: break;
    }
    return down ? static_cast<SHORT>(0x8000) : 0;
}

BOOL ReleaseCapture()
{
    HWND old = LivePeer(CapturePeer());
    CapturePeer() = nullptr;
    if (!old) return TRUE;
    if (old->widget && QWidget::mouseGrabber() == old->widget) old->widget->releaseMouse();
    if (old->wnd) Dispatch(old->wnd, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// The toolkit cannot confine the pointer; a drag keeps its messages through the capture instead.
BOOL ClipCursor(LPCRECT)
{
    return TRUE;
}

// ---- Timers, capture, focus --------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*)(HWND, UINT, UINT_PTR, DWORD))
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    KillTimer(id);
    const int qtId = peer->widget->startTimer(static_cast<int>(std::max<UINT>(elapse, 1)), Qt::PreciseTimer);
    if (qtId == 0) return 0;
    peer->timers[qtId] = id;
    return id ? id : 1;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return FALSE;
    for (auto it = peer->timers.begin(); it != peer->timers.end(); ++it) {
        if (it->second == id) {
            peer->widget->killTimer(it->first);
            peer->timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

CWnd* CWnd::SetCapture()
{
    HWND peer = PeerOfWnd(this);
    HWND old = LivePeer(CapturePeer());
    if (!peer) return old ? old->wnd : nullptr;
    if (old == peer) return this;
    CapturePeer() = peer;
    if (old && old->widget && QWidget::mouseGrabber() == old->widget) old->widget->releaseMouse();
    if (old && old->wnd) Dispatch(old->wnd, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(peer));
    // Without a display there is no pointer to grab; the record above is the capture then.
    if (LivePeer(peer) && peer->widget->isVisible() && !ardeno::IsHeadless()) peer->widget->grabMouse();
    return old ? old->wnd : nullptr;
}

CWnd* CWnd::GetCapture()
{
    HWND peer = LivePeer(CapturePeer());
    return peer ? peer->wnd : nullptr;
}

CWnd* CWnd::SetFocus()
{
    HWND old = LivePeer(FocusPeer());
    CWnd* previous = old ? old->wnd : nullptr;
    HWND peer = PeerOfWnd(this);
    if (!peer) return previous;
    MoveFocus(peer);
    // The handlers of the focus change may have moved the focus on again (an editor that ends
    // and opens the next one): the toolkit's focus follows the framework's.
    if (LivePeer(peer) && FocusPeer() == peer && peer->widget) {
        QWidget* target = peer->inner ? peer->inner.data() : peer->widget;
        if (target->isVisible()) target->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    HWND peer = LivePeer(FocusPeer());
    return peer ? peer->wnd : nullptr;
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* previous = GetActiveWindow();
    if (HWND peer = PeerOfWnd(this)) peer->widget->window()->activateWindow();
    return previous;
}

CWnd* CWnd::GetActiveWindow()
{
    if (!QGuiApplication::instance()) return nullptr;
    QWidget* active = QApplication::activeWindow();
    return active ? FromHandle(PeerOf(active)) : nullptr;
}
