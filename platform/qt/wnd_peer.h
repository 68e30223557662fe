// The native peer of a CWnd: the Qt widget, its client surface, scroll bars, timers and the
// bookkeeping that turns Qt's model (widgets paint themselves on request) into the framework's
// (a window keeps its pixels; invalid areas are repainted through WM_PAINT).
#pragma once

#include <ardeno/platform/wnd.h>
#include <ardeno/qt.h>

#include "platform/qt/surface.h"

#include <QCursor>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>

#include <map>
#include <optional>
#include <memory>

#include <QEvent>

// A cursor is made when first shown, so that loading one (a window class does at start-up) needs
// no application object.
struct HCURSOR__ {
    UINT id = 0;
    bool library = false; // one of the library's cursor resources
    std::optional<QCursor> cursor;
    const QCursor& Get();
};

struct HWND__ {
    CWnd* wnd = nullptr;          // receives the messages; null once detached
    QWidget* widget = nullptr;    // the peer widget (owned by Qt's parent chain or by the peer)
    QPointer<QWidget> inner;      // a native control filling the client area, if any
    QScrollBar* bars[2] = {nullptr, nullptr};
    SCROLLINFO info[2] = {};
    bool barShown[2] = {false, false};
    bool syncingBar = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    COLORREF background = 0xFFFFFFFF; // class background; all bits set: none
    CString className;
    CString text;
    HFONT font = nullptr;
    HWND owner = nullptr; // the owner of a top-level window
    bool redraw = true;
    bool adopted = false; // a widget of the host (CWidgetWnd): it stays when the window goes

    std::shared_ptr<ardeno::detail::Surface> surface = std::make_shared<ardeno::detail::Surface>();
    QRegion invalid;
    bool erase = false;
    bool painting = false;
    bool validatedInPaint = false;

    std::map<int, UINT_PTR> timers; // Qt timer id -> caller's id
    bool destroyed = false;
    QSize clientSize;

    // Client rectangle inside the widget: the border inset and the visible scroll bars removed.
    int Inset() const;
    QRect ClientRectInWidget() const;
    QPoint ClientOrigin() const { return QPoint(Inset(), Inset()); }
    // Lays out scroll bars and the inner control; resizes the surface; sends WM_SIZE when the
    // client size changed.
    void Relayout(bool sendSize);
    void InvalidateClient(const QRegion& region, bool eraseBackground);
    // Sends WM_PAINT when something is invalid; the result lands in the surface.
    void PaintInvalid();
    void ShowBar(int bar, bool show);
    void SyncBar(int bar);
};

namespace ardeno::detail {

// Mix-in of every peer widget class, so that any QWidget can be asked for its peer.
class PeerHost {
public:
    virtual ~PeerHost() = default;
    HWND peer = nullptr;
};

HWND PeerOf(const QWidget* widget);
// The peer of a host widget a CWidgetWnd stands for, or null.
HWND AdoptedPeerOf(const QWidget* widget);
// Lets go of a host widget when its window is destroyed: the widget stays as it is.
void ReleaseAdoptedWidget(HWND peer);
// Counts a peer made outside CreatePeer among the live ones.
void RegisterPeer(HWND peer);
// The live peer behind a handle, or null (handles of destroyed windows are refused).
HWND LivePeer(HWND hWnd);
// Where a child's client coordinates start inside its parent's widget: past the parent's border,
// so that a child sits where ClientToScreen says. (0, 0) for a top-level widget.
QPoint ChildOrigin(const QWidget* widget);
// The live peer of a window object, or null.
inline HWND PeerOfWnd(const CWnd* wnd)
{
    return wnd ? LivePeer(wnd->m_hWnd) : nullptr;
}

// A toolkit input event being translated for a native control under a peer: the control
// processes it when the window's handler asks for the default processing (once per event).
struct NativeInput {
    QObject* target = nullptr;
    QEvent* event = nullptr;
    bool charsFollow = false; // a key press that also makes WM_CHAR messages
    bool delivered = false;
    // The event being handed to its control now, which the translation lets through.
    static QEvent*& Delivering();
};

// Delivers a message to the window's WindowProc, recording it for CWnd::Default(). `native` is
// the toolkit event the message was translated from, if any.
LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, bool* defaultCalled = nullptr,
                 NativeInput* native = nullptr);
// The translated event behind the message `wnd` is handling now, or null when it was sent.
NativeInput* TranslatedInput(const CWnd* wnd, UINT message);
// The default processing of a translated input message of a native control: the control gets
// the event now, unless it had it already. False when the message was sent, not translated.
bool DeliverTranslatedInput(const CWnd* wnd, UINT message);

// Creates the peer widget for a window. `dialog` makes a QDialog-based widget.
HWND CreatePeer(CWnd* wnd, QWidget* parentWidget, DWORD style, DWORD exStyle, bool dialog);
// Tears the peer down (WM_DESTROY, WM_NCDESTROY) and deletes its widget.
void DestroyPeer(HWND peer);
// Installs the event translation on a native control placed inside the peer.
void AttachInner(HWND peer, QWidget* inner);

// Makes the native control of a built-in class ("EDIT", "BUTTON", "STATIC") inside the peer.
void CreateBuiltInControl(HWND peer, const char* className, DWORD style, const CString& text);
// The default processing of the control messages (text, check state, selection) of the native
// control; false when the message is not one of them.
bool ControlDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Converts between the code-page text of the framework and Qt's Unicode (the bridge's own).
using ardeno::FromQString;
using ardeno::ToQString;
QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

// Focus, capture and cursor bookkeeping shared by the window functions and the peer widgets.
HWND& FocusPeer();
HWND& CapturePeer();
HWND& MousePeer();
QPoint LastMouseGlobalPos();
void SetLastMouseGlobalPos(QPoint pos);
// Ends the key state a host set with SetKeyboardState: real input took over.
void EndHostKeyState();
// Moves the framework's focus to `peer` (null: nowhere), sending WM_KILLFOCUS / WM_SETFOCUS.
void MoveFocus(HWND peer);

// The keyboard modifiers of the input event being translated, if any (GetKeyState reads them).
std::optional<Qt::KeyboardModifiers>& EventModifiers();

// A message posted to a window, carried through Qt's event queue.
int PostedMessageEventType();
struct PostedMessageEvent : QEvent {
    PostedMessageEvent(UINT m, WPARAM w, LPARAM l)
        : QEvent(static_cast<QEvent::Type>(PostedMessageEventType())), message(m), wParam(w), lParam(l)
    {
    }
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Marks the innermost message being dispatched to `wnd` as passed to the default processing and
// returns it; false when `wnd` is not handling a message.
bool NoteDefaultCalled(CWnd* wnd, UINT* message, WPARAM* wParam, LPARAM* lParam);

} // namespace ardeno::detail
