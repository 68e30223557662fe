// The peer widgets: Qt events become WM_ messages with the platform's virtual-key codes and flag
// bits, and the window's pixels live in a surface that only WM_PAINT changes.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/syscolors.h>

#include "platform/qt/wnd_peer.h"
#include "platform/qt/wnd_popup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace ardeno::detail {
namespace {

// Turns the Qt events of a window's widget into messages for its CWnd and records which handles
// are live. An input event goes to Translate, which offers its message to PreTranslateMessage up
// the parent chain and then to Dispatch. Dispatch keeps a frame on a per-thread stack around
// WindowProc; through it default processing is noted and a native control inside the window gets
// its event. Painting goes from an invalid region to PaintInvalid, whose WM_PAINT fills the
// surface that paintEvent copies to the screen. Handlers may destroy their window, so liveness is
// tested again after messages.
std::unordered_set<HWND>& LivePeers()
{
    static std::unordered_set<HWND> peers;
    return peers;
}

// One message being handled, with the parameters it was dispatched with, so that default
// processing can work from the originals. The frame that PreTranslate pushes has no window.
struct MessageFrame {
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool defaultCalled;
    NativeInput* native = nullptr; // the toolkit event this message was made from, if any
};

// The innermost message is last. A stack that is not empty means that some handler is still
// running on this thread, and DestroyPeer then puts off deleting the widget.
std::vector<MessageFrame>& Frames()
{
    static thread_local std::vector<MessageFrame> frames;
    return frames;
}

// The window that was last told it has the focus. This is the framework's own record, changed by
// MoveFocus, and can differ from Qt's focus widget while the focus is on its way. DestroyPeer
// clears it, like the two below, before the peer is freed.
HWND g_focus = nullptr;
HWND g_capture = nullptr;
HWND g_mouse = nullptr;
// Where the mouse was last seen, in screen coordinates. Key messages take their point from here,
// since a key event has no position.
QPoint g_mouseGlobal;

// On a release, Qt's buttons() no longer holds the released button, so WM_LBUTTONUP comes without
// MK_LBUTTON, as on the platform.
UINT KeyFlags(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// The casts through SHORT keep negative coordinates, which occur to the left of or above the
// client area, as 16-bit two's complement. The point (-5, 10) becomes 0x000AFFFB; a reader must
// sign-extend each half to get -5 back.
LPARAM PointParam(QPoint p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x())), static_cast<WORD>(static_cast<SHORT>(p.y())));
}

// The result is 0 when no virtual key is known; Translate then sends no key message but still
// sends the characters. Letters and digits use their ASCII capitals and digits, and the keypad has
// codes of its own: Key_7 gives '7', or VK_NUMPAD0 + 7 = 0x67 when it comes from the keypad.
UINT VirtualKey(const QKeyEvent* e)
{
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; on the platform it is VK_TAB with Shift held.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Hangul: return VK_HANGUL;
    case Qt::Key_Hangul_Hanja: return VK_HANJA;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta: return VK_LWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    // Qt names the character, the platform names the key. An asterisk from the keypad is
    // VK_MULTIPLY, and one from the main block is Shift on the 8 key. The cases below likewise
    // join the two characters of one key, such as the semicolon and the colon.
    case Qt::Key_Asterisk: return (e->modifiers() & Qt::KeypadModifier) ? VK_MULTIPLY : '8';
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return (e->modifiers() & Qt::KeypadModifier) ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash: return (e->modifiers() & Qt::KeypadModifier) ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    default: break;
    }
    // Shifted digits and other printable keys: the key that carries the character.
    const QString text = e->text();
    // Reached only when the key code itself was not recognised: a single ASCII letter in the
    // event's text still names its key, so the text "q" gives 'Q'.
    if (text.size() == 1 && text[0].unicode() < 0x80) {
        const char c = static_cast<char>(text[0].unicode());
        if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<UINT>(c);
    }
    return 0;
}

// Packs the fields as the platform does: repeat count in bits 0 to 15, scan code in 16 to 23, bit
// 30 for a key that was already down and bit 31 for a release. Releasing a key with scan code 0x1E
// and count 1 gives 0xC01E0001.
LPARAM KeyParam(const QKeyEvent* e, bool up)
{
    DWORD lp = static_cast<DWORD>(e->count() > 0 ? e->count() : 1) & 0xFFFF;
    lp |= (e->nativeScanCode() & 0xFF) << 16;
    if (e->isAutoRepeat() || up) lp |= 1u << 30;
    if (up) lp |= 1u << 31;
    return static_cast<LPARAM>(lp);
}

// The characters of a key press in the code page, one WM_CHAR per byte.
std::string KeyChars(const QKeyEvent* e)
{
    return FromQString(e->text()).Str();
}

// True for a widget inside a dialog known to the framework, but not for the dialog itself, which
// has no outer dialog to leave its keys to.
bool InDialog(const QWidget* widget)
{
    const QWidget* top = widget ? widget->window() : nullptr;
    return top && qobject_cast<const QDialog*>(top) != nullptr && PeerOf(top) != nullptr && top != widget;
}

// A window inside a Qt host's own window (not a framework window): Qt moves the focus there, and
// a host's QDialog has its default and cancel buttons.
bool InHostWindow(const QWidget* widget)
{
    const QWidget* top = widget ? widget->window() : nullptr;
    if (!top || top == widget) return false;
    HWND topPeer = PeerOf(top);
    return !topPeer || topPeer->adopted;
}

// Keys a dialog (or a Qt host) keeps for itself unless the control asks for them (WM_GETDLGCODE).
bool DialogTakesKey(HWND peer, const QKeyEvent* e)
{
    if (!peer->wnd) return false;
    const bool dialog = InDialog(peer->widget);
    // A framework dialog is tested first, so the host rules apply only where no such dialog is
    // around the window.
    const bool host = !dialog && InHostWindow(peer->widget);
    if (!dialog && !host) return false;
    const int key = e->key();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool enterOrEscape = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    // In a host window that is not a QDialog only Tab can be kept, because nothing there answers
    // to Enter and Escape as default and cancel buttons do.
    if (!tab && !(enterOrEscape && (dialog || qobject_cast<const QDialog*>(peer->widget->window())))) return false;
    // Asks the control itself. DLGC_WANTALLKEYS wins over the rest, DLGC_WANTTAB gives it Tab
    // only, and Enter and Escape stay with the dialog unless all keys are wanted.
    const UINT code = static_cast<UINT>(Dispatch(peer->wnd, WM_GETDLGCODE, VirtualKey(e), 0));
    if (code & DLGC_WANTALLKEYS) return false;
    if (tab) return !(code & DLGC_WANTTAB);
    return true;
}

// A window's own widget, or the native control inside one.
bool IsFrameworkWidget(const QWidget* widget)
{
    if (!widget) return false;
    // An adopted widget has a peer but belongs to the host, so it counts as the host's. A native
    // control has no peer of its own and is recognised through its parent's inner pointer.
    if (HWND peer = PeerOf(widget)) return !peer->adopted;
    HWND parent = PeerOf(widget->parentWidget());
    return parent && !parent->adopted && parent->inner == widget;
}

// The pixels per logical pixel of a window's surface on the screen its widget is on.
qreal SurfaceRatio(const QWidget* widget)
{
    // Relayout and paintEvent both compare against this clamped value. With the raw ratio on one
    // side, a screen above 4 would look like a change of resolution at every paint.
    return std::clamp<qreal>(widget->devicePixelRatioF(), 1.0, 4.0);
}

// Tab or Shift+Tab without Ctrl or Alt: the keys that move the focus between widgets.
bool MovesFocus(const QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

// The message loop's record of one input message made from a Qt event.
MSG InputMessage(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, const QInputEvent* event, QPoint global)
{
    return MSG{peer, message, wParam, lParam, static_cast<DWORD>(event->timestamp()), POINT{global.x(), global.y()}};
}

// Offers an input message to the window it is addressed to and then to each parent (an owner
// for a top-level window) until one takes it. True when one did, or when a window went away
// meanwhile: the message is then not dispatched.
bool PreTranslate(MSG& msg)
{
    // Counts as handling a message (with no window to default to), so that a window destroyed
    // meanwhile keeps its widget until the event is over.
    Frames().push_back({nullptr, msg.message, msg.wParam, msg.lParam, false});
    // Takes the frame off again on every way out, including an exception from a handler.
    struct PopFrame {
        ~PopFrame() { Frames().pop_back(); }
    } popFrame;
    std::vector<HWND> visited;
    for (HWND current = LivePeer(msg.hwnd); current && current->wnd;) {
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) break; // an owner cycle
        visited.push_back(current);
        CWnd* wnd = current->wnd;
        if (wnd->PreTranslateMessage(&msg)) return true;
        // The handler destroyed the window it was asked about. Reporting the message as taken
        // keeps the caller from using the peer.
        if (!LivePeer(current)) return true;
        CWnd* parent = wnd->GetParent();
        current = parent ? LivePeer(parent->m_hWnd) : nullptr;
    }
    // A handler may have written another window into the message. That window is tested here, so a
    // message redirected to null or to a dead window is dropped.
    return !LivePeer(msg.hwnd) || !msg.hwnd->wnd;
}

// Dispatches a message after its pre-translation, to the window it now names. `defaultCalled`
// tells whether the handler asked for the default processing; a message moved to another
// window never goes to the native control under `peer`.
void DispatchTranslated(HWND peer, const MSG& msg, bool* defaultCalled, NativeInput* native = nullptr)
{
    HWND target = LivePeer(msg.hwnd);
    // When the target is gone, defaultCalled keeps the value the caller gave it.
    if (!target || !target->wnd) return;
    bool def = false;
    Dispatch(target->wnd, msg.message, msg.wParam, msg.lParam, &def, target == peer ? native : nullptr);
    // A message moved to another window reports no default processing, so the original event
    // counts as consumed.
    if (defaultCalled) *defaultCalled = def && target == peer;
}

// Translates one Qt event for the peer; returns true when the event was consumed. With
// `forwardDefault`, an event whose handler asked for the default processing is not consumed, so
// that the native control under the peer processes it.
bool Translate(HWND peer, QEvent* event, bool forwardDefault)
{
    CWnd* wnd = peer->wnd;
    if (!wnd || peer->destroyed) return false;
    // The modifiers of this event stand for the key state while its messages are handled.
    struct ModifierScope {
        // Saved and put back, not simply cleared, because a handler may run a nested event loop
        // whose events come through here too.
        std::optional<Qt::KeyboardModifiers> saved = EventModifiers();
        explicit ModifierScope(QEvent* e)
        {
            if (auto* input = dynamic_cast<QInputEvent*>(e)) {
                EventModifiers() = input->modifiers();
                EndHostKeyState();
            }
        }
        ~ModifierScope() { EventModifiers() = saved; }
    } scope(event);
    bool def = false;
    // The native control under the peer processes the event when the handler asks for the
    // default processing, at that moment, as a window procedure would.
    NativeInput nativeInput{forwardDefault ? peer->inner.data() : nullptr, event};
    // Null for events on the peer's own widget, and then no frame carries anything to deliver to a
    // native control.
    NativeInput* native = nativeInput.target ? &nativeInput : nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        QWidget* source = peer->inner ? peer->inner.data() : peer->widget;
        QPoint pos = e->position().toPoint();
        if (source != peer->widget) pos = source->mapTo(peer->widget, pos);
        pos -= peer->ClientOrigin();
        g_mouse = peer;
        g_mouseGlobal = e->globalPosition().toPoint();
        const UINT flags = KeyFlags(e->modifiers(), e->buttons());
        UINT message = WM_MOUSEMOVE;
        // Only a class with CS_DBLCLKS is told of double clicks. Without it Qt's double-click
        // event still counts as a press, so the window gets down, up, down, up.
        const bool dbl = event->type() == QEvent::MouseButtonDblClick && (peer->classStyle & CS_DBLCLKS);
        const bool down = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (event->type() != QEvent::MouseMove) {
            switch (e->button()) {
            case Qt::LeftButton: message = dbl ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
            case Qt::RightButton: message = dbl ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
            case Qt::MiddleButton: message = dbl ? WM_MBUTTONDBLCLK : down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
            // The further buttons have no message here and are consumed.
            default: return true;
            }
        }
        if (message == WM_MOUSEMOVE || down) {
            // While a window has the capture the cursor is not asked for, as on the platform.
            if (!g_capture)
                Dispatch(wnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(peer), MAKELPARAM(HTCLIENT, static_cast<WORD>(message)));
            // The cursor handler may have destroyed the window.
            if (!LivePeer(peer) || !peer->wnd) return true;
        }
        MSG msg = InputMessage(peer, message, flags, PointParam(pos), e, g_mouseGlobal);
        if (PreTranslate(msg)) return true;
        DispatchTranslated(peer, msg, &def, native);
        break;
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const int delta = e->angleDelta().y();
        // A purely horizontal turn has no message here and is consumed.
        if (delta == 0) return true;
        const UINT flags = KeyFlags(e->modifiers(), e->buttons());
        const QPoint global = e->globalPosition().toPoint();
        // Unlike the other mouse messages, the wheel carries screen coordinates. The turn is
        // signed in the high word: one notch towards the user with Ctrl held, -120 and MK_CONTROL,
        // gives a wParam of 0xFF880008.
        MSG msg = InputMessage(peer, WM_MOUSEWHEEL,
                               MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(static_cast<SHORT>(delta))),
                               PointParam(global), e, global);
        if (PreTranslate(msg)) return true;
        DispatchTranslated(peer, msg, &def, native);
        break;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        const UINT vk = VirtualKey(e);
        const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
        // Starts true so that a key without a virtual key leaves the decision to its characters
        // alone.
        bool keyDefault = true;
        // With Alt held the key goes out as WM_SYSKEYDOWN and no WM_CHAR follows.
        const std::string chars = alt ? std::string() : KeyChars(e);
        // Must be set before the key message goes out: DeliverTranslatedInput reads it to hold the
        // event back until the first character.
        nativeInput.charsFollow = !chars.empty();
        if (vk) {
            // The windows see the key first; a dialog keeps Tab, Enter and Escape only when they
            // still arrive as the key pressed, addressed to this window.
            MSG msg = InputMessage(peer, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, KeyParam(e, false), e, g_mouseGlobal);
            if (PreTranslate(msg)) return true;
            // A message that a pre-translation changed is no longer the key the dialog knows, so
            // it goes on to the window it names.
            const bool unchanged = msg.hwnd == peer && msg.message == (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) && msg.wParam == vk;
            // Returning false leaves the event unconsumed, and Qt takes it to the dialog or host.
            if (unchanged && DialogTakesKey(peer, e)) return false;
            DispatchTranslated(peer, msg, &keyDefault, native);
        } else if (DialogTakesKey(peer, e)) {
            return false;
        }
        if (!LivePeer(peer) || !peer->wnd) return true;
        bool charDefault = true;
        // A character of two bytes in the code page comes as two messages, lead byte first. The
        // window may vanish between them, hence the test at the end of each round.
        for (unsigned char c : chars) {
            bool one = false;
            MSG msg = InputMessage(peer, WM_CHAR, c, KeyParam(e, false), e, g_mouseGlobal);
            if (!PreTranslate(msg)) DispatchTranslated(peer, msg, &one, native);
            // One character refused or taken before dispatch is enough to consume the whole event,
            // because Qt's event cannot be passed on in part.
            charDefault = charDefault && one;
            if (!LivePeer(peer) || !peer->wnd) return true;
        }
        def = keyDefault && charDefault;
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        const UINT vk = VirtualKey(e);
        const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
        // A release without a virtual key sends nothing, so it stays free for the native control.
        def = true;
        if (vk) {
            MSG msg = InputMessage(peer, alt ? WM_SYSKEYUP : WM_KEYUP, vk, KeyParam(e, true), e, g_mouseGlobal);
            if (PreTranslate(msg)) return true;
            DispatchTranslated(peer, msg, &def, native);
        }
        break;
    }
    case QEvent::ContextMenu: {
        // A native control's own menu: WM_CONTEXTMENU first, the menu only by default processing.
        if (!native) return false;
        const QPoint global = static_cast<QContextMenuEvent*>(event)->globalPos();
        Dispatch(wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(peer), PointParam(global), &def, native);
        break;
    }
    case QEvent::FocusIn:
        // Already equal when the focus change began in MoveFocus; the test avoids starting a
        // second one. The false result lets Qt do its own focus work as well.
        if (g_focus != peer) MoveFocus(peer);
        return false;
    case QEvent::FocusOut: {
        auto* e = static_cast<QFocusEvent*>(event);
        // Focus leaving the framework's windows (for another application, or a host's own
        // widget): the framework's focus goes nowhere. A framework window taking it says so
        // itself, in its FocusIn.
        if (g_focus == peer && e->reason() != Qt::PopupFocusReason && !IsFrameworkWidget(QApplication::focusWidget()))
            MoveFocus(nullptr);
        return false;
    }
    default: return false;
    }
    // The native control had the event while the handler ran, through DeliverTranslatedInput.
    // Passing it on now would make the control act on it twice.
    if (nativeInput.delivered) return true;
    // On the peer's own widget, where forwardDefault is false, this is true, so mouse events do
    // not climb to the parent widget as Qt would otherwise let them.
    return !(forwardDefault && def);
}

// The same event handling over QWidget for ordinary windows and over QDialog for dialogs. PeerHost
// holds the link to the peer; once DestroyPeer clears it, the widget behaves as a plain Qt widget
// until it is deleted.
template <class Base>
class PeerWidgetT : public Base, public PeerHost {
public:
    explicit PeerWidgetT(QWidget* parent) : Base(parent) {}
    ~PeerWidgetT() override
    {
        // Here Qt deletes the widget first, for instance together with its parent. Both links are
        // cut before DestroyPeer, which would otherwise hide and delete this same widget again.
        if (peer) {
            HWND p = peer;
            peer = nullptr;
            p->widget = nullptr;
            DestroyPeer(p);
        }
    }

protected:
    bool event(QEvent* e) override
    {
        HWND p = peer;
        if (!p || p->destroyed) return Base::event(e);
        // A posted message waits in Qt's event queue and is dispatched when the loop reaches it.
        // If the window object is gone by then, the message is dropped.
        if (e->type() == PostedMessageEventType()) {
            auto* posted = static_cast<PostedMessageEvent*>(e);
            if (p->wnd) Dispatch(p->wnd, posted->message, posted->wParam, posted->lParam);
            return true;
        }
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            if (Translate(p, e, false)) return true;
            return Base::event(e);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (Translate(p, e, false)) return true;
            if (e->type() == QEvent::KeyPress && MovesFocus(static_cast<QKeyEvent*>(e))) {
                // Tab the window leaves to its dialog or host: the focus moves on once (an ignored
                // event would also move it again from every parent it reaches).
                this->focusNextPrevChild(static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab &&
                                         !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // A key the window left unhandled travels on to the parent widgets, where a QDialog
            // acts on Enter and Escape.
            e->ignore();
            return Base::event(e);
        case QEvent::FocusIn:
        case QEvent::FocusOut: Translate(p, e, false); return Base::event(e);
        case QEvent::ContextMenu: return true; // WM_CONTEXTMENU follows WM_RBUTTONUP instead
        case QEvent::Timer: {
            auto* te = static_cast<QTimerEvent*>(e);
            // Timers are kept by Qt's timer id, and the value stored with it is the id the window
            // knows and gets in WM_TIMER. An id not found here is one of Qt's own.
            auto it = p->timers.find(te->timerId());
            if (it == p->timers.end()) return Base::event(e);
            if (p->wnd) Dispatch(p->wnd, WM_TIMER, it->second, 0);
            return true;
        }
        case QEvent::Close:
            // Qt never closes the window by itself: the event is refused, and the handler of
            // WM_CLOSE decides whether the window goes.
            e->ignore();
            if (p->wnd) Dispatch(p->wnd, WM_CLOSE, 0, 0);
            return true;
        default: return Base::event(e);
        }
    }

    void paintEvent(QPaintEvent* e) override
    {
        HWND p = peer;
        if (!p || p->destroyed) return;
        // Moved to a screen of another resolution: the surface follows, and is painted anew.
        if (p->surface->HasPixels() && p->surface->Ratio() != SurfaceRatio(this)) p->Relayout(false);
        // A window that took the capture before it was on the screen could not hold the pointer
        // yet; its first paint finds it there.
        if (this->isWindow() && LivePeer(CapturePeer()) == p && QWidget::mouseGrabber() != this && !ardeno::IsHeadless())
            this->grabMouse();
        // Brings the surface up to date before it is copied. WM_PAINT runs in here, before this
        // widget's painter opens, and may destroy the window, so the next line tests the handle.
        p->PaintInvalid();
        if (!LivePeer(p)) return;
        QPainter painter(this);
        const QPoint origin = p->ClientOrigin();
        if (!p->surface->image.isNull()) {
            // Only the part that Qt asks for and that lies in the client area is copied. PixelRect
            // turns the logical rectangle into the surface's pixels, so at a ratio above 1 the
            // image is shown at full resolution.
            const QRect target = e->rect() & p->ClientRectInWidget();
            painter.drawImage(QRectF(target), p->surface->image, QRectF(p->surface->PixelRect(target.translated(-origin))));
        }
        const int inset = p->Inset();
        if (inset > 0) {
            const QRect frame = this->rect();
            // The dark lines at the top and left and the light ones at the bottom and right make
            // the sunken look.
            if (p->exStyle & WS_EX_CLIENTEDGE) {
                painter.setPen(ToQColor(GetSysColor(COLOR_3DSHADOW)));
                painter.drawLine(frame.left(), frame.top(), frame.right(), frame.top());
                painter.drawLine(frame.left(), frame.top(), frame.left(), frame.bottom());
                painter.setPen(ToQColor(GetSysColor(COLOR_3DHIGHLIGHT)));
                painter.drawLine(frame.left(), frame.bottom(), frame.right(), frame.bottom());
                painter.drawLine(frame.right(), frame.top(), frame.right(), frame.bottom());
            } else {
                painter.setPen(Qt::black);
                // One less each way, because drawRect puts its right and bottom lines one pixel
                // beyond the rectangle's size.
                painter.drawRect(frame.adjusted(0, 0, -1, -1));
            }
        }
    }

    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        // Follows the base class, so the widget already has its new size when the client area is
        // worked out and WM_SIZE goes out.
        if (peer && !peer->destroyed) peer->Relayout(true);
    }

    void moveEvent(QMoveEvent* e) override
    {
        Base::moveEvent(e);
        if (peer && peer->wnd && !peer->destroyed)
            Dispatch(peer->wnd, WM_MOVE, 0, PointParam(this->pos()));
    }

    void showEvent(QShowEvent* e) override
    {
        Base::showEvent(e);
        // Spontaneous events come from the window system, as when the user minimises the window;
        // they are no showing or hiding by the program and send no message.
        if (peer && peer->wnd && !peer->destroyed && !e->spontaneous()) Dispatch(peer->wnd, WM_SHOWWINDOW, TRUE, 0);
    }

    void hideEvent(QHideEvent* e) override
    {
        Base::hideEvent(e);
        if (peer && peer->wnd && !peer->destroyed && !e->spontaneous()) Dispatch(peer->wnd, WM_SHOWWINDOW, FALSE, 0);
    }
};

using PeerWidget = PeerWidgetT<QWidget>;
using PeerDialog = PeerWidgetT<QDialog>;

// Translates the events of a native control placed inside a peer.
class InnerFilter : public QObject {
public:
    // The filter is a child of the control and goes with it. It can still outlive the peer, so it
    // keeps the handle and tests it at each event.
    explicit InnerFilter(HWND peer, QObject* parent) : QObject(parent), m_peer(peer) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        HWND p = LivePeer(m_peer);
        // An event that DeliverTranslatedInput is just sending must reach the control untouched;
        // translating it again would go round in circles.
        if (!p || !p->wnd || watched != p->inner.data() || NativeInput::Delivering() == e) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu: return Translate(p, e, true);
        case QEvent::FocusIn:
        // The control always gets its focus events too, whatever the window does with the change,
        // since it needs them for its own caret and look.
        case QEvent::FocusOut: Translate(p, e, true); return false;
        default: return false;
        }
    }

private:
    HWND m_peer;
};

} // namespace

HWND PeerOf(const QWidget* widget)
{
    auto* host = dynamic_cast<const PeerHost*>(widget);
    return host ? host->peer : AdoptedPeerOf(widget);
}

// LivePeer accepts no handle before it is entered here. CreatePeer enters its own.
void RegisterPeer(HWND peer)
{
    LivePeers().insert(peer);
}

// How far a child at client position (0, 0) lies from the corner of its parent's widget. Windows
// and children of foreign widgets have no such shift.
QPoint ChildOrigin(const QWidget* widget)
{
    if (!widget || widget->isWindow()) return QPoint(0, 0);
    HWND parent = LivePeer(PeerOf(widget->parentWidget()));
    return parent ? parent->ClientOrigin() : QPoint(0, 0);
}

HWND LivePeer(HWND hWnd)
{
    if (!hWnd) return nullptr;
    auto& peers = LivePeers();
    // The lookup by address comes first: only a handle found in the set may be read for its
    // destroyed flag, so a freed one is never dereferenced.
    return peers.count(hWnd) && !hWnd->destroyed ? hWnd : nullptr;
}

LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, bool* defaultCalled, NativeInput* native)
{
    auto& frames = Frames();
    frames.push_back({wnd, message, wParam, lParam, false, native});
    // Kept as an index and not as a reference, because messages sent from within the handler push
    // frames of their own and may move the vector.
    const size_t index = frames.size() - 1;
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        // An exception must not leave this frame behind: the stack would look busy for good, and
        // later default calls would be noted on the wrong message.
        frames.resize(index);
        throw;
    }
    // From here on wnd is not used; the handler may have deleted it.
    if (defaultCalled) *defaultCalled = frames[index].defaultCalled;
    frames.resize(index);
    return result;
}

// The event being handed to a native control at the moment, or null. InnerFilter compares with it
// to let that event through.
QEvent*& NativeInput::Delivering()
{
    static thread_local QEvent* event = nullptr;
    return event;
}

NativeInput* TranslatedInput(const CWnd* wnd, UINT message)
{
    const auto& frames = Frames();
    // Only the innermost message counts. A message that a handler sends itself has a frame without
    // a native event, so it never passes the user's input to the control a second time.
    if (frames.empty() || frames.back().wnd != wnd || frames.back().message != message) return nullptr;
    return frames.back().native;
}

// True means that the message came from a real event and needs no other default processing, even
// when nothing is delivered at this point. False tells the caller that the message was sent by the
// program.
bool DeliverTranslatedInput(const CWnd* wnd, UINT message)
{
    NativeInput* native = TranslatedInput(wnd, message);
    if (!native) return false;
    // A key with characters is the edit's on its first WM_CHAR, as on the platform, where the
    // key-down of a character key changes nothing.
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    // Typing "a" brings WM_KEYDOWN, which is held back, and the control gets the event on WM_CHAR;
    // F5 has no text and goes on WM_KEYDOWN. The second WM_CHAR of a two-byte character finds the
    // event already delivered.
    const bool owner = message == WM_CHAR || !(keyDown && native->charsFollow);
    if (native->delivered || !owner || !native->target) return true;
    // Set before sending, so that messages sent by the control in response cannot deliver the
    // event again.
    native->delivered = true;
    QEvent*& delivering = NativeInput::Delivering();
    // Restored afterwards, because a delivery can happen inside another one.
    QEvent* outer = delivering;
    delivering = native->event;
    QCoreApplication::sendEvent(native->target, native->event);
    delivering = outer;
    return true;
}

// Marks the innermost message as left to default processing, which is what Dispatch reports to its
// caller, and gives back the message with its dispatched parameters. False when that message is
// not for this window.
bool NoteDefaultCalled(CWnd* wnd, UINT* message, WPARAM* wParam, LPARAM* lParam)
{
    auto& frames = Frames();
    if (frames.empty() || frames.back().wnd != wnd) return false;
    frames.back().defaultCalled = true;
    *message = frames.back().message;
    *wParam = frames.back().wParam;
    *lParam = frames.back().lParam;
    return true;
}

HWND CreatePeer(CWnd* wnd, QWidget* parentWidget, DWORD style, DWORD exStyle, bool dialog)
{
    auto* peer = new HWND__();
    peer->wnd = wnd;
    peer->style = style;
    peer->exStyle = exStyle;
    QWidget* widget = nullptr;
    // A child style without a parent widget is treated as a top-level window.
    const bool child = (style & WS_CHILD) != 0 && parentWidget;
    if (dialog) {
        auto* w = new PeerDialog(parentWidget);
        // A QDialog is a window of its own unless told otherwise; as a plain widget it sits inside
        // its parent.
        if (child) w->setWindowFlags(Qt::Widget);
        // A dialog without a caption (a pop-up palette) has no title bar to move it by either.
        else if (!(style & WS_CAPTION)) w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        w->peer = peer;
        widget = w;
    } else {
        auto* w = new PeerWidget(child ? parentWidget : nullptr);
        w->peer = peer;
        widget = w;
        if (!child) {
            Qt::WindowFlags flags = Qt::Window;
            if (style & WS_POPUP) {
                // A pop-up is a frameless tool window, and as a tool window of the extended style
                // it takes no focus from the window being worked in.
                flags = Qt::Tool | Qt::FramelessWindowHint;
                if (exStyle & WS_EX_TOOLWINDOW) flags |= Qt::WindowDoesNotAcceptFocus;
            }
            if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
            WatchApplicationActivation();
            if (parentWidget && (style & WS_POPUP)) {
                // Owned by the whole top-level window, not by the single widget the caller named,
                // so it stays above it and goes with it.
                w->setParent(parentWidget->window(), flags);
            } else {
                w->setWindowFlags(flags);
            }
        }
    }
    // The surface covers the client area, so Qt need not clear the background before each paint;
    // clearing would flicker.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    // Without it Qt reports moves only while a button is held, and WM_MOUSEMOVE would be missing
    // in between.
    widget->setMouseTracking(true);
    // A click alone never moves Qt's focus here; that is left to the message handlers.
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::TabFocus : Qt::NoFocus);
    peer->widget = widget;
    LivePeers().insert(peer);
    return peer;
}

void AttachInner(HWND peer, QWidget* inner)
{
    peer->inner = inner;
    inner->setParent(peer->widget);
    inner->installEventFilter(new InnerFilter(peer, inner));
    inner->setMouseTracking(true);
    // Fits the control to the client area without a WM_SIZE.
    peer->Relayout(false);
    // Qt hides a widget when it gets a new parent, so the control is shown explicitly.
    inner->show();
}

void DestroyPeer(HWND peer)
{
    // Also ends the second call that comes when the widget's destructor and this function reach
    // the same peer.
    if (!peer || peer->destroyed) return;
    peer->destroyed = true;
    CWnd* wnd = peer->wnd;
    if (g_focus == peer) g_focus = nullptr;
    if (g_capture == peer) g_capture = nullptr;
    if (g_mouse == peer) g_mouse = nullptr;
    QWidget* widget = peer->widget;
    if (widget) {
        // The timers stop before WM_DESTROY, so none can fire into a window that is going away.
        for (const auto& timer : peer->timers) widget->killTimer(timer.first);
    }
    peer->timers.clear();
    if (wnd) {
        peer->destroyed = false; // the handlers still see a window
        Dispatch(wnd, WM_DESTROY, 0, 0);
        peer->destroyed = true;
    }
    peer->surface->EndPainter();
    if (widget && peer->adopted) {
        // The host's widget and what it holds stay the host's.
        ReleaseAdoptedWidget(peer);
        peer->widget = nullptr;
    } else if (widget) {
        // The children's windows go now, after the parent's WM_DESTROY, as on the platform.
        const QObjectList children = widget->children(); // a copy: the loop removes entries
        for (QObject* child : children) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (HWND childPeer = childWidget ? LivePeer(PeerOf(childWidget)) : nullptr) DestroyPeer(childPeer);
        }
        // The link is cut so that deleting the widget does not come back here through its
        // destructor.
        if (auto* host = dynamic_cast<PeerHost*>(widget)) host->peer = nullptr;
        peer->widget = nullptr;
        widget->hide();
        // A window may destroy itself while it handles one of its own events: the widget is then
        // deleted once the event is over.
        if (Frames().empty()) delete widget;
        else widget->deleteLater();
    }
    // Out of the registry and off its CWnd before the final notification. A parent with one child
    // sees: parent's WM_DESTROY, child's WM_DESTROY, child's OnNcDestroy, parent's OnNcDestroy.
    LivePeers().erase(peer);
    if (wnd) {
        wnd->m_hWnd = nullptr;
        // An object may delete itself in this call, so wnd is not touched after it.
        wnd->OnNcDestroy();
    }
    delete peer;
}

// Holds the modifiers of the event being translated, and is empty when there is none.
std::optional<Qt::KeyboardModifiers>& EventModifiers()
{
    static std::optional<Qt::KeyboardModifiers> modifiers;
    return modifiers;
}

// This and the next two give out the variables themselves: assigning through them changes the
// record without sending a message. MoveFocus is the way that tells the windows.
HWND& FocusPeer() { return g_focus; }
HWND& CapturePeer() { return g_capture; }
HWND& MousePeer() { return g_mouse; }
QPoint LastMouseGlobalPos() { return g_mouseGlobal; }
void SetLastMouseGlobalPos(QPoint pos) { g_mouseGlobal = pos; }

void MoveFocus(HWND peer)
{
    HWND old = LivePeer(g_focus);
    peer = LivePeer(peer);
    if (old == peer) return;
    // Recorded before WM_KILLFOCUS, so that the handler losing the focus already sees where it
    // goes.
    g_focus = peer;
    if (old && old->wnd) Dispatch(old->wnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(peer), 0);
    // That handler may have destroyed the new window or moved the focus elsewhere. In the second
    // case the inner call has sent its own WM_SETFOCUS, and this one would be wrong.
    if (peer && LivePeer(peer) && peer->wnd && g_focus == peer)
        Dispatch(peer->wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

int PostedMessageEventType()
{
    // Qt hands out a new number at each registration, so it is asked for once and kept.
    static const int type = QEvent::registerEventType();
    return type;
}

} // namespace ardeno::detail

using namespace ardeno::detail;

// The width of the border on each side: a child with WS_BORDER and WS_EX_CLIENTEDGE has 2.
// WS_CAPTION is made of two bits, one of them WS_BORDER, so a pop-up counts as captioned only when
// both are set.
int HWND__::Inset() const
{
    // Framed top-level windows get their frame from the toolkit; a pop-up draws its own border.
    const bool framelessPopup = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
    if (!(style & WS_CHILD) && !framelessPopup) return 0;
    int inset = 0;
    if (style & WS_BORDER) inset += 1;
    if (exStyle & WS_EX_CLIENTEDGE) inset += 1;
    return inset;
}

// The border comes off first, then the visible bars. A 200 by 100 child with WS_BORDER and a
// 16-pixel vertical bar has 198 by 98 inside its border and a client area of 182 by 98.
QRect HWND__::ClientRectInWidget() const
{
    if (!widget) return QRect();
    const int inset = Inset();
    QRect r = widget->rect().adjusted(inset, inset, -inset, -inset);
    const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (barShown[SB_VERT]) r.setRight(r.right() - extent);
    if (barShown[SB_HORZ]) r.setBottom(r.bottom() - extent);
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    return r;
}

void HWND__::Relayout(bool sendSize)
{
    if (!widget) return;
    const QRect client = ClientRectInWidget();
    const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int inset = Inset();
    if (bars[SB_VERT]) {
        // QRect::right() is the last column inside, so one more is the first column free for the
        // bar; bottom() works the same way below.
        bars[SB_VERT]->setGeometry(client.right() + 1, inset, extent, client.height());
        bars[SB_VERT]->setVisible(barShown[SB_VERT]);
    }
    if (bars[SB_HORZ]) {
        bars[SB_HORZ]->setGeometry(inset, client.bottom() + 1, client.width(), extent);
        bars[SB_HORZ]->setVisible(barShown[SB_HORZ]);
    }
    if (inner) inner->setGeometry(client);

    const QSize size = client.size();
    const qreal ratio = SurfaceRatio(widget);
    const bool newRatio = !surface->image.isNull() && surface->Ratio() != ratio;
    if (surface->LogicalSize() != size || newRatio) {
        // A painter may still be open on the old image, and it must end before that image is
        // replaced.
        surface->EndPainter();
        QImage image = ardeno::detail::Surface::MakeImage(size, ratio);
        image.fill(Qt::white);
        // The old pixels stay at the top left unless the class asks for a full redraw on resizing.
        // After a change of ratio they are not reused, being of another scale.
        if (!surface->image.isNull() && !newRatio && !(classStyle & (CS_HREDRAW | CS_VREDRAW))) {
            QPainter copy(&image);
            copy.drawImage(0, 0, surface->image);
        }
        surface->image = image;
        if (newRatio || (classStyle & (CS_HREDRAW | CS_VREDRAW))) {
            InvalidateClient(QRegion(QRect(QPoint(0, 0), size)), true);
        } else {
            QRegion exposed(QRect(QPoint(0, 0), size));
            exposed -= QRegion(QRect(QPoint(0, 0), clientSize));
            InvalidateClient(exposed, true);
        }
    }
    if (size != clientSize) {
        // Stored before WM_SIZE, so a handler that asks for the client size gets the new one, and
        // a nested call finds nothing changed.
        clientSize = size;
        if (sendSize && wnd)
            Dispatch(wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
    }
}

void HWND__::InvalidateClient(const QRegion& region, bool eraseBackground)
{
    const QRegion area = region & QRect(QPoint(0, 0), clientSize.isValid() ? clientSize : surface->LogicalSize());
    if (area.isEmpty()) return;
    // Regions add up until a paint takes them, so many small requests lead to one WM_PAINT.
    invalid += area;
    if (eraseBackground) erase = true;
    // With redrawing switched off the region is still remembered, but Qt is not asked for a paint.
    if (widget && redraw) widget->update(area.translated(ClientOrigin()));
}

void HWND__::PaintInvalid()
{
    // The painting flag keeps a paint event that arrives during WM_PAINT from starting another
    // one.
    if (painting || !wnd || invalid.isEmpty() || surface->image.isNull() || !redraw) return;
    painting = true;
    validatedInPaint = false;
    HWND self = this;
    Dispatch(wnd, WM_PAINT, 0, 0);
    if (!LivePeer(self)) return;
    // A handler that validated nothing would otherwise leave the region invalid and be asked again
    // at every paint. When it did validate, whatever became invalid meanwhile is kept for the next
    // paint.
    if (!validatedInPaint) invalid = QRegion();
    painting = false;
}

void HWND__::ShowBar(int bar, bool show)
{
    if (bar != SB_HORZ && bar != SB_VERT) return;
    // The bar is made when first shown and only hidden later, so its connections are made once.
    if (show && !bars[bar]) {
        auto* scroll = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, widget);
        // Clicking the bar must not take the focus from the window.
        scroll->setFocusPolicy(Qt::NoFocus);
        bars[bar] = scroll;
        HWND self = this;
        const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        QObject::connect(scroll, &QAbstractSlider::actionTriggered, scroll, [self, bar, message, scroll](int action) {
            HWND p = LivePeer(self);
            // The code's own changes to the slider also arrive as actions; the flag tells them
            // from the user's.
            if (!p || !p->wnd || p->syncingBar) return;
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            default: return;
            }
            // At this signal Qt has moved the slider position but not yet the value, so this is
            // where the user wants to go.
            const int track = scroll->sliderPosition();
            p->info[bar].nTrackPos = track;
            // The window decides where the bar goes; until it does, the thumb stays.
            p->syncingBar = true;
            scroll->setSliderPosition(p->info[bar].nPos);
            p->syncingBar = false;
            // The message has 16 bits for the position: 70000 arrives as 4464. The full number is
            // in nTrackPos, stored above before the message goes out.
            Dispatch(p->wnd, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(track)), 0);
            // The thumb takes the position the handler settled on, or stays where it was if the
            // handler did nothing.
            if (LivePeer(self)) self->SyncBar(bar);
        });
        QObject::connect(scroll, &QAbstractSlider::sliderReleased, scroll, [self, bar, message, scroll] {
            HWND p = LivePeer(self);
            if (!p || !p->wnd) return;
            // The last tracked position, since the slider itself was put back to the window's
            // position during the drag.
            const int track = p->info[bar].nTrackPos;
            Dispatch(p->wnd, message, MAKEWPARAM(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(track)), 0);
            if (!LivePeer(self)) return;
            Dispatch(p->wnd, message, MAKEWPARAM(static_cast<WORD>(SB_ENDSCROLL), 0), 0);
            if (LivePeer(self)) self->SyncBar(bar);
            (void)scroll;
        });
    }
    if (barShown[bar] == show) return;
    barShown[bar] = show;
    // The range is set before the layout. Relayout then changes the client size by the bar's width
    // and sends WM_SIZE.
    SyncBar(bar);
    Relayout(true);
}

void HWND__::SyncBar(int bar)
{
    QScrollBar* scroll = bars[bar];
    if (!scroll) return;
    const SCROLLINFO& si = info[bar];
    syncingBar = true;
    const int page = static_cast<int>(si.nPage);
    // The platform's range covers the whole content, Qt's only the positions the thumb can take.
    // From 0 to 99 with a page of 10 the last position is 90; with no page it is 99, and a page
    // larger than the range leaves only nMin.
    const int maxPos = std::max(si.nMin, si.nMax - std::max(page - 1, 0));
    scroll->setRange(si.nMin, maxPos);
    scroll->setPageStep(std::max(page, 1));
    scroll->setSingleStep(1);
    scroll->setValue(si.nPos);
    // Setting the slider position makes Qt report a move, which is why syncingBar is raised around
    // these calls.
    scroll->setSliderPosition(si.nPos);
    syncingBar = false;
}
