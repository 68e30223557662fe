// CWnd on its Qt peer: window classes, creation and lifetime, family and dialog items, sending
// and posting messages. Geometry, text, painting, input state and scroll bars have files of
// their own (wnd_geometry, wnd_text, wnd_paint, wnd_input, wnd_scroll).
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace ardeno::detail;

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {

// Owns the text of the class name; the pointer in `cls` is aimed at it on registration.
struct ClassRecord {
    WNDCLASS cls;
    std::string name;
};

std::map<std::string, ClassRecord>& Classes()
{
    static std::map<std::string, ClassRecord> classes;
    return classes;
}

// A small handle value is not a brush but a system colour index plus one: 16 stands for
// GetSysColor(15). 0xFFFFFFFF is the answer for no colour, given for a null brush and for one
// whose record cannot be read; it cannot be mistaken for a COLORREF made by RGB, which has a zero
// high byte.
COLORREF BackgroundOf(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value == 0) return 0xFFFFFFFF;
    if (value <= 32) return GetSysColor(static_cast<int>(value) - 1);
    LOGBRUSH lb{};
    if (CGdiObject* object = CBrush::FromHandle(brush)) {
        if (static_cast<CBrush*>(object)->GetLogBrush(&lb)) return lb.lbColor;
    }
    return 0xFFFFFFFF;
}

QWidget* ParentWidget(CWnd* parent)
{
    HWND p = PeerOfWnd(parent);
    return p ? p->widget : nullptr;
}

} // namespace

// ---- Free functions ------------------------------------------------------------------------

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND peer = LivePeer(hWnd);
    if (!peer || !peer->wnd) return 0;
    // The qualified call goes past any override in a derived class, straight to the default
    // handling of CWnd.
    return peer->wnd->CWnd::DefWindowProc(message, wParam, lParam);
}

// The name is compared exactly, case included. `wndClass` may be null to ask only whether the
// class exists.
BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* wndClass)
{
    if (!className) return FALSE;
    auto it = Classes().find(className);
    if (it == Classes().end()) return FALSE;
    if (wndClass) *wndClass = it->second.cls;
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS* wndClass)
{
    if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName) return FALSE;
    // The name is copied first, so the caller's buffer may go afterwards. Registering a name again
    // replaces its record and still succeeds.
    ClassRecord record{*wndClass, wndClass->lpszClassName};
    auto& slot = Classes()[record.name];
    slot = record;
    // Must follow the copy, which brought the caller's pointer along. Entries of a std::map do not
    // move, so the pointer stays good while other classes are added.
    slot.cls.lpszClassName = slot.name.c_str();
    return TRUE;
}

HINSTANCE AfxGetInstanceHandle()
{
    // The address of a static gives a handle that is not null and stays the same for the whole
    // run.
    static int module = 0;
    return reinterpret_cast<HINSTANCE>(&module);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

BOOL IsWindow(HWND hWnd)
{
    return LivePeer(hWnd) != nullptr;
}

// ---- CWnd ----------------------------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (HWND peer = PeerOfWnd(this)) {
        // The object goes away: its window goes with it, without calling into the dying object.
        peer->wnd = nullptr;
        DestroyPeer(peer);
    }
    m_hWnd = nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    // WS_CHILD is added whatever the caller passes, so a parent with a live window is required.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, void*, LPVOID param)
{
    // A parent handle that is dead counts as no parent: a child window then fails, while a
    // top-level one is created without an owner. The id is 0 in this form.
    HWND parentPeer = LivePeer(parent);
    const RECT rect{x, y, x + width, y + height};
    return CreateEx(exStyle, className, windowName, style, rect, parentPeer ? parentPeer->wnd : nullptr, 0, param);
}

// Runs in a fixed order: checks, PreCreateWindow, the peer, geometry, the native control,
// WM_CREATE, WM_SIZE and last the showing. A refusal up to PreCreateWindow leaves the object
// without a window, so it can try again. An object that already has a window is refused.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    if (m_hWnd) return FALSE;
    ardeno::EnsureApplication();
    WNDCLASS cls{};
    bool known = false;
    if (className && *className) {
        known = GetClassInfo(nullptr, className, &cls);
        const bool builtIn = !std::strcmp(className, "EDIT") || !std::strcmp(className, "BUTTON") ||
                             !std::strcmp(className, "STATIC") || !std::strcmp(className, "SCROLLBAR") ||
                             IsCommonControlClass(className);
        // A class name must be registered or built in. A null or empty name passes and gives a
        // plain window without class style, cursor or background.
        if (!known && !builtIn) return FALSE;
    }
    if ((style & WS_CHILD) && !PeerOfWnd(parent)) return FALSE;

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = AfxGetInstanceHandle();
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // An override may change `cs` or refuse. Style, position and size are read back from it;
    // class, title, extended style and parent are still taken from the arguments.
    if (!PreCreateWindow(cs)) return FALSE;
    style = static_cast<DWORD>(cs.style);

    const bool dialog = IsKindOf(RUNTIME_CLASS(CDialog));
    HWND peer = CreatePeer(this, ParentWidget(parent), style, exStyle, dialog);
    peer->id = id;
    peer->className = className ? className : "";
    if (known) {
        peer->classStyle = cls.style;
        peer->classCursor = cls.hCursor;
        peer->background = BackgroundOf(cls.hbrBackground);
    }
    // A top-level window is not a child of its parent argument but is owned by it; GetParent
    // answers with this owner.
    if (!(style & WS_CHILD) && parent) peer->owner = parent->m_hWnd;
    peer->text = windowName ? windowName : "";
    if (!(style & WS_CHILD)) peer->widget->setWindowTitle(ToQString(peer->text));
    // Set before the geometry and WM_CREATE, so that a handler called from here on finds the
    // window through its object.
    m_hWnd = peer;

    peer->widget->setGeometry(QRect(QPoint(cs.x, cs.y) + ChildOrigin(peer->widget), QSize(std::max(cs.cx, 0), std::max(cs.cy, 0))));
    peer->Relayout(false);
    // A registered class takes precedence: one registered under a built-in name gets no native
    // control.
    if (className && !known) CreateBuiltInControl(peer, className, style, peer->text);
    if (style & WS_DISABLED) peer->widget->setEnabled(false);

    // A handler vetoes the creation by answering -1; the half-built window is then taken down
    // again.
    if (Dispatch(this, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The handler may have destroyed the window without answering -1. `peer` would then be stale,
    // so this check has to come before the client size is read.
    if (!PeerOfWnd(this)) return FALSE;
    const QSize client = peer->clientSize;
    Dispatch(this, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.width()), static_cast<WORD>(client.height())));
    // Shown last, so that children made in WM_CREATE and placed in WM_SIZE are there when the
    // window appears. The WM_SIZE handler may have destroyed the window too, hence the check here
    // and in the return value.
    if (PeerOfWnd(this) && (style & WS_VISIBLE)) peer->widget->show();
    return PeerOfWnd(this) != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND peer = PeerOfWnd(this);
    if (!peer) {
        m_hWnd = nullptr;
        return FALSE;
    }
    // Has to be asked before DestroyPeer, since the peer cannot be used after it.
    const bool topLevel = peer->widget && peer->widget->isWindow();
    DestroyPeer(peer);
    if (topLevel && QCoreApplication::instance()) {
        // The message loop ends with the last visible top-level window.
        bool anyVisible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && PeerOf(w)) anyVisible = true;
        // Posted, not carried out at once, so the handler that destroyed the window returns before
        // the loop ends. Only widgets with a peer count as visible windows here.
        if (!anyVisible && QApplication::quitOnLastWindowClosed()) QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    }
    return TRUE;
}

void CWnd::OnNcDestroy()
{
    // Nothing may follow this call, since an override of PostNcDestroy commonly deletes the
    // object.
    PostNcDestroy();
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    HWND peer = LivePeer(hWnd);
    if (!peer || m_hWnd) return FALSE;
    // An object that held the window before lives on, but without a handle.
    if (peer->wnd && peer->wnd != this) peer->wnd->m_hWnd = nullptr;
    peer->wnd = this;
    m_hWnd = peer;
    // The window is this object's from now on: a native control under it goes.
    if (peer->inner) {
        QWidget* inner = peer->inner;
        // Cleared first, so that nothing finds the old control through the peer any more.
        // deleteLater puts off the deletion until control is back in the event loop, as this call
        // may come from one of the control's own signals.
        peer->inner = nullptr;
        inner->hide();
        inner->deleteLater();
    }
    // Called once the handle is in place, so an override can already use the window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    // The window lives on without an object. A native control that SubclassWindow removed does not
    // come back.
    return Detach();
}

// Takes the window over as SubclassWindow does, but keeps its native control and does not call
// PreSubclassWindow.
BOOL CWnd::Attach(HWND hWnd)
{
    HWND peer = LivePeer(hWnd);
    if (!peer || m_hWnd) return FALSE;
    if (peer->wnd && peer->wnd != this) peer->wnd->m_hWnd = nullptr;
    peer->wnd = this;
    m_hWnd = peer;
    return TRUE;
}

HWND CWnd::Detach()
{
    // The handle is returned even if its window is already gone; only a live peer is told that it
    // has lost its object.
    HWND peer = m_hWnd;
    if (HWND live = PeerOfWnd(this)) live->wnd = nullptr;
    m_hWnd = nullptr;
    return peer;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    HWND peer = LivePeer(hWnd);
    return peer ? peer->wnd : nullptr;
}

DWORD CWnd::GetStyle() const
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    // The stored bits are brought in line with the present state of the widget and the scroll
    // bars. isVisible is also false while an ancestor is hidden, so a child of a hidden dialog
    // reports no WS_VISIBLE.
    DWORD style = peer->style;
    if (peer->widget && peer->widget->isVisible()) style |= WS_VISIBLE;
    else style &= ~WS_VISIBLE;
    if (peer->barShown[SB_HORZ]) style |= WS_HSCROLL;
    if (peer->barShown[SB_VERT]) style |= WS_VSCROLL;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    HWND peer = PeerOfWnd(this);
    return peer ? peer->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return FALSE;
    const DWORD before = peer->style;
    // Bits are removed before others are added, so a bit named in both ends up set. Only a touched
    // WS_BORDER needs a new layout; the result is TRUE only if the stored style changed.
    peer->style = (peer->style & ~remove) | add;
    if ((remove | add) & (WS_BORDER)) peer->Relayout(true);
    return before != peer->style;
}

// ---- Family ----------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return nullptr;
    // Only a child has a real parent; other windows answer with their owner.
    if (!(peer->style & WS_CHILD)) return FromHandle(peer->owner);
    // A host's layout may have put Qt containers (a splitter, a tab widget's stack) between the
    // window and the framework window it lives in: they are not windows of the framework.
    for (QWidget* parent = peer->widget ? peer->widget->parentWidget() : nullptr; parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget())
        if (HWND parentPeer = PeerOf(parent)) return FromHandle(parentPeer);
    return nullptr;
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return nullptr;
    CWnd* old = GetParent();
    if (peer->style & WS_CHILD) {
        QWidget* pw = ParentWidget(newParent);
        if (!pw) return nullptr;
        // Qt hides a widget when it gets a new parent, so the visibility is noted first and
        // restored afterwards. A child cannot be left without a parent: a new parent without a
        // widget changes nothing and gives null.
        const bool visible = peer->widget->isVisible();
        peer->widget->setParent(pw);
        if (visible) peer->widget->show();
    } else {
        peer->owner = newParent ? newParent->m_hWnd : nullptr;
    }
    return old;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !peer->widget) return nullptr;
    return FromHandle(PeerOf(peer->widget->window()));
}

int CWnd::GetDlgCtrlID() const
{
    HWND peer = PeerOfWnd(this);
    return peer ? static_cast<int>(peer->id) : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    const int old = static_cast<int>(peer->id);
    peer->id = static_cast<UINT>(id);
    return old;
}

// Looks at direct children only, and among equal ids the first in child order wins. A child
// without a window object is passed over.
CWnd* CWnd::GetDlgItem(int id) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !peer->widget) return nullptr;
    for (QObject* child : peer->widget->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        HWND childPeer = widget ? LivePeer(PeerOf(widget)) : nullptr;
        if (childPeer && static_cast<int>(childPeer->id) == id && childPeer->wnd) return childPeer->wnd;
    }
    return nullptr;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing item gives an empty text and length 0 instead of the caller's
    // old text.
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL bSigned)
{
    CString text;
    // The same bits read two ways: 0xFFFFFFFF is written as -1 when signed and as 4294967295
    // otherwise.
    if (bSigned) text.Format("%d", static_cast<int>(value));
    else text.Format("%u", value);
    SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    char* end = nullptr;
    const long long value = bSigned ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
    // The whole text must be a number once the blanks around it are trimmed: " 42 " gives 42,
    // while "42a" and an empty text give 0. Only `*translated` tells such a failure from a real 0.
    const bool ok = !text.IsEmpty() && end && *end == '\0';
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* item = GetDlgItem(id)) item->SendMessage(0x00F1 /* BM_SETCHECK */, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item ? static_cast<UINT>(item->SendMessage(0x00F0 /* BM_GETCHECK */, 0, 0)) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Both ends belong to the group, and ids without an item are skipped. If checkId lies outside
    // the range, the whole group ends up unchecked.
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? 1 : 0);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    // The first button with any non-zero state is the answer; 0 means that none is checked.
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !peer->widget) return nullptr;
    std::vector<CWnd*> items;
    for (QObject* child : peer->widget->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        HWND childPeer = widget ? LivePeer(PeerOf(widget)) : nullptr;
        // Visibility is judged relative to this window, so the search also works while the dialog
        // itself is not shown yet.
        if (childPeer && childPeer->wnd && (childPeer->style & WS_TABSTOP) && widget->isVisibleTo(peer->widget) &&
            widget->isEnabled())
            items.push_back(childPeer->wnd);
    }
    if (items.empty()) return nullptr;
    auto it = std::find(items.begin(), items.end(), control);
    // A control that is null or not a tab stop here starts the round at the first item, or at the
    // last when going back.
    if (it == items.end()) return previous ? items.back() : items.front();
    const auto index = static_cast<size_t>(it - items.begin());
    const size_t n = items.size();
    // Wraps at both ends. Adding n keeps the unsigned index from going below zero: with three
    // items, going back from index 0 gives (0 + 3 - 1) % 3 = 2.
    return items[previous ? (index + n - 1) % n : (index + 1) % n];
}

// ---- Messages ----------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handler runs before this returns. Without a window the answer is 0, which a caller
    // cannot tell from a handler's own 0.
    if (!PeerOfWnd(this)) return 0;
    return Dispatch(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !peer->widget) return FALSE;
    // Qt owns the event and delivers it from the event loop, so anything that lParam points to
    // must live until then. Events still waiting when the widget is deleted are dropped.
    QCoreApplication::postEvent(peer->widget, new PostedMessageEvent(message, wParam, lParam));
    return TRUE;
}

LRESULT CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    // The deep search also reaches windows inside plain Qt containers, which have no peer and are
    // themselves skipped; the other one stops at the direct children. The handlers' answers are
    // not collected.
    const auto children = deep ? peer->widget->findChildren<QWidget*>() : peer->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : children) {
        if (HWND cp = LivePeer(PeerOf(widget)); cp && cp->wnd) Dispatch(cp->wnd, message, wParam, lParam);
    }
    return 0;
}

LRESULT CWnd::Default()
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // Fetches the message now being handled, with its original parameters, so a handler can pass
    // it on without having them. With no message to fetch, the answer is 0.
    if (!NoteDefaultCalled(this, &message, &wParam, &lParam)) return 0;
    return DefWindowProc(message, wParam, lParam);
}
