// CWnd on its Qt peer: creation, family, geometry, text, painting requests, messages, timers,
// capture, focus and the window's own scroll bars.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace ardeno::detail;

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {

struct ClassRecord {
    WNDCLASS cls;
    std::string name;
};

std::map<std::string, ClassRecord>& Classes()
{
    static std::map<std::string, ClassRecord> classes;
    return classes;
}

HWND Peer(const CWnd* wnd)
{
    return wnd ? LivePeer(wnd->m_hWnd) : nullptr;
}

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
    HWND p = Peer(parent);
    return p ? p->widget : nullptr;
}

} // namespace

// ---- Free functions ------------------------------------------------------------------------

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND peer = LivePeer(hWnd);
    if (!peer || !peer->wnd) return 0;
    return peer->wnd->CWnd::DefWindowProc(message, wParam, lParam);
}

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
    ClassRecord record{*wndClass, wndClass->lpszClassName};
    auto& slot = Classes()[record.name];
    slot = record;
    slot.cls.lpszClassName = slot.name.c_str();
    return TRUE;
}

HINSTANCE AfxGetInstanceHandle()
{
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

SHORT GetKeyState(int virtualKey)
{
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

// ---- CWnd ----------------------------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (HWND peer = Peer(this)) {
        // The object goes away: its window goes with it, without calling into the dying object.
        peer->wnd = nullptr;
        DestroyPeer(peer);
    }
    m_hWnd = nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, void*, LPVOID param)
{
    HWND parentPeer = LivePeer(parent);
    const RECT rect{x, y, x + width, y + height};
    return CreateEx(exStyle, className, windowName, style, rect, parentPeer ? parentPeer->wnd : nullptr, 0, param);
}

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
        if (!known && !builtIn) return FALSE;
    }
    if ((style & WS_CHILD) && !Peer(parent)) return FALSE;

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
    if (!(style & WS_CHILD) && parent) peer->owner = parent->m_hWnd;
    peer->text = windowName ? windowName : "";
    if (!(style & WS_CHILD)) peer->widget->setWindowTitle(ToQString(peer->text));
    m_hWnd = peer;

    peer->widget->setGeometry(QRect(cs.x, cs.y, std::max(cs.cx, 0), std::max(cs.cy, 0)));
    peer->Relayout(false);
    if (className && !known) CreateBuiltInControl(peer, className, style, peer->text);
    if (style & WS_DISABLED) peer->widget->setEnabled(false);

    if (Dispatch(this, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (!Peer(this)) return FALSE;
    const QSize client = peer->clientSize;
    Dispatch(this, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.width()), static_cast<WORD>(client.height())));
    if (Peer(this) && (style & WS_VISIBLE)) peer->widget->show();
    return Peer(this) != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND peer = Peer(this);
    if (!peer) {
        m_hWnd = nullptr;
        return FALSE;
    }
    const bool topLevel = peer->widget && peer->widget->isWindow();
    DestroyPeer(peer);
    if (topLevel && QCoreApplication::instance()) {
        // The message loop ends with the last visible top-level window.
        bool anyVisible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && PeerOf(w)) anyVisible = true;
        if (!anyVisible && QApplication::quitOnLastWindowClosed()) QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    }
    return TRUE;
}

void CWnd::OnNcDestroy()
{
    PostNcDestroy();
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    HWND peer = LivePeer(hWnd);
    if (!peer || m_hWnd) return FALSE;
    if (peer->wnd && peer->wnd != this) peer->wnd->m_hWnd = nullptr;
    peer->wnd = this;
    m_hWnd = peer;
    // The window is this object's from now on: a native control under it goes.
    if (peer->inner) {
        QWidget* inner = peer->inner;
        peer->inner = nullptr;
        inner->hide();
        inner->deleteLater();
    }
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
    return Detach();
}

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
    HWND peer = m_hWnd;
    if (HWND live = Peer(this)) live->wnd = nullptr;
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
    HWND peer = Peer(this);
    if (!peer) return 0;
    DWORD style = peer->style;
    if (peer->widget && peer->widget->isVisible()) style |= WS_VISIBLE;
    else style &= ~WS_VISIBLE;
    if (peer->barShown[SB_HORZ]) style |= WS_HSCROLL;
    if (peer->barShown[SB_VERT]) style |= WS_VSCROLL;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    HWND peer = Peer(this);
    return peer ? peer->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    HWND peer = Peer(this);
    if (!peer) return FALSE;
    const DWORD before = peer->style;
    peer->style = (peer->style & ~remove) | add;
    if ((remove | add) & (WS_BORDER)) peer->Relayout(true);
    return before != peer->style;
}

// ---- Family ----------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    HWND peer = Peer(this);
    if (!peer) return nullptr;
    if (!(peer->style & WS_CHILD)) return FromHandle(peer->owner);
    QWidget* parent = peer->widget ? peer->widget->parentWidget() : nullptr;
    return parent ? FromHandle(PeerOf(parent)) : nullptr;
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    HWND peer = Peer(this);
    if (!peer) return nullptr;
    CWnd* old = GetParent();
    if (peer->style & WS_CHILD) {
        QWidget* pw = ParentWidget(newParent);
        if (!pw) return nullptr;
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
    HWND peer = Peer(this);
    if (!peer || !peer->widget) return nullptr;
    return FromHandle(PeerOf(peer->widget->window()));
}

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
    case SM_XVIRTUALSCREEN: return virtualArea.left();
    case SM_YVIRTUALSCREEN: return virtualArea.top();
    case SM_CXVIRTUALSCREEN: return virtualArea.width();
    case SM_CYVIRTUALSCREEN: return virtualArea.height();
    case SM_CMONITORS: return static_cast<int>(QGuiApplication::screens().size());
    default: return 0;
    }
}

int CWnd::GetDlgCtrlID() const
{
    HWND peer = Peer(this);
    return peer ? static_cast<int>(peer->id) : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    HWND peer = Peer(this);
    if (!peer) return 0;
    const int old = static_cast<int>(peer->id);
    peer->id = static_cast<UINT>(id);
    return old;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    HWND peer = Peer(this);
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
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL bSigned)
{
    CString text;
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
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? 1 : 0);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    HWND peer = Peer(this);
    if (!peer || !peer->widget) return nullptr;
    std::vector<CWnd*> items;
    for (QObject* child : peer->widget->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        HWND childPeer = widget ? LivePeer(PeerOf(widget)) : nullptr;
        if (childPeer && childPeer->wnd && (childPeer->style & WS_TABSTOP) && widget->isVisibleTo(peer->widget) &&
            widget->isEnabled())
            items.push_back(childPeer->wnd);
    }
    if (items.empty()) return nullptr;
    auto it = std::find(items.begin(), items.end(), control);
    if (it == items.end()) return previous ? items.back() : items.front();
    const auto index = static_cast<size_t>(it - items.begin());
    const size_t n = items.size();
    return items[previous ? (index + n - 1) % n : (index + 1) % n];
}

// ---- Position and size -------------------------------------------------------------------

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect) return;
    HWND peer = Peer(this);
    const QSize size = peer ? peer->ClientRectInWidget().size() : QSize();
    *rect = RECT{0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect) return;
    HWND peer = Peer(this);
    if (!peer || !peer->widget) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    const QPoint topLeft = peer->widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + peer->widget->width(), topLeft.y() + peer->widget->height()};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    HWND peer = Peer(this);
    if (!peer || !point) return;
    const QPoint p = peer->widget->mapToGlobal(QPoint(point->x, point->y) + peer->ClientOrigin());
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!rect) return;
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    HWND peer = Peer(this);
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
    HWND peer = Peer(this);
    if (!peer) return;
    peer->widget->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    peer->Relayout(true);
    if (repaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HWND peer = Peer(this);
    if (!peer) return FALSE;
    QWidget* w = peer->widget;
    const QPoint pos = (flags & SWP_NOMOVE) ? w->pos() : QPoint(x, y);
    const QSize size = (flags & SWP_NOSIZE) ? w->size() : QSize(std::max(cx, 0), std::max(cy, 0));
    w->setGeometry(QRect(pos, size));
    peer->Relayout(true);
    if (!(flags & SWP_NOZORDER) && insertAfter == nullptr && !(w->isWindow() && ardeno::IsHeadless())) w->raise();
    if (flags & SWP_SHOWWINDOW) w->show();
    if (flags & SWP_HIDEWINDOW) w->hide();
    return TRUE;
}

BOOL CWnd::ShowWindow(int command)
{
    HWND peer = Peer(this);
    if (!peer) return FALSE;
    const bool wasVisible = peer->widget->isVisible();
    if (command == SW_HIDE) {
        peer->widget->hide();
    } else {
        peer->widget->show();
        if (command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && peer->widget->isWindow() && !ardeno::IsHeadless())
            peer->widget->raise();
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    HWND peer = Peer(this);
    return peer && peer->widget->isVisible();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    HWND peer = Peer(this);
    if (!peer) return FALSE;
    const bool wasDisabled = !peer->widget->isEnabled();
    peer->widget->setEnabled(enable != FALSE);
    if (enable) peer->style &= ~WS_DISABLED;
    else peer->style |= WS_DISABLED;
    if (wasDisabled != !enable && peer->wnd) Dispatch(this, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    HWND peer = Peer(this);
    return peer && peer->widget->isEnabled();
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    if (!QGuiApplication::instance()) return nullptr;
    QWidget* widget = QApplication::widgetAt(point.x, point.y);
    if (!widget) {
        // Offscreen windows are not found by the toolkit: look through ours.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !PeerOf(top)) continue;
            const QPoint local = top->mapFromGlobal(QPoint(point.x, point.y));
            if (top->rect().contains(local)) {
                widget = top->childAt(local);
                if (!widget) widget = top;
                break;
            }
        }
    }
    for (; widget; widget = widget->parentWidget()) {
        if (HWND peer = LivePeer(PeerOf(widget))) return peer->wnd;
    }
    return nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    HWND peer = Peer(this);
    if (!peer) return nullptr;
    QWidget* child = peer->widget->childAt(QPoint(point.x, point.y) + peer->ClientOrigin());
    for (; child && child != peer->widget; child = child->parentWidget()) {
        if (HWND cp = LivePeer(PeerOf(child))) return cp->wnd;
    }
    return const_cast<CWnd*>(this);
}

void CWnd::BringWindowToTop()
{
    if (HWND peer = Peer(this); peer && !(peer->widget->isWindow() && ardeno::IsHeadless())) peer->widget->raise();
}

void CWnd::CenterWindow(CWnd* alternate)
{
    HWND peer = Peer(this);
    if (!peer) return;
    QRect area;
    if (HWND other = Peer(alternate ? alternate : GetParent())) {
        area = QRect(other->widget->mapToGlobal(QPoint(0, 0)), other->widget->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    QRect frame(QPoint(0, 0), peer->widget->size());
    frame.moveCenter(area.center());
    QPoint pos = frame.topLeft();
    if (!peer->widget->isWindow()) pos = peer->widget->parentWidget()->mapFromGlobal(pos);
    peer->widget->move(pos);
}

// ---- Text and font -----------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CWnd::GetWindowText(CString& text) const
{
    text.Empty();
    HWND peer = Peer(this);
    if (!peer) return;
    const int length = static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH, 0, 0));
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied =
        const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
    text = CString(std::move(buffer));
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0) return 0;
    return static_cast<int>(
        const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    auto handle = reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT, 0, 0));
    return handle ? CFont::FromHandle(handle) : nullptr;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::MessageBox;
    request.text = text ? text : "";
    if (caption) request.caption = caption;
    else GetWindowText(request.caption);
    request.style = type;
    return ardeno::RunModal(request);
}

void CWnd::MapDialogRect(LPRECT rect) const
{
    if (rect) ardeno::MapDialogUnits(*rect);
}

// ---- Painting ----------------------------------------------------------------------------

void CWnd::Invalidate(BOOL erase)
{
    HWND peer = Peer(this);
    if (!peer) return;
    peer->InvalidateClient(QRegion(QRect(QPoint(0, 0), peer->clientSize)), erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    HWND peer = Peer(this);
    if (!peer) return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    if (r.isValid()) peer->InvalidateClient(QRegion(r), erase != FALSE);
}

void CWnd::InvalidateRgn(CRgn* region, BOOL erase)
{
    HWND peer = Peer(this);
    if (!peer) return;
    if (!region) {
        Invalidate(erase);
        return;
    }
    RECT box{};
    region->GetRgnBox(&box);
    InvalidateRect(&box, erase);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    HWND peer = Peer(this);
    if (!peer) return;
    if (!rect) peer->invalid = QRegion();
    else peer->invalid -= QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
}

void CWnd::UpdateWindow()
{
    HWND peer = Peer(this);
    if (!peer) return;
    const QRegion region = peer->invalid;
    peer->PaintInvalid();
    if (Peer(this) && peer->widget && !region.isEmpty()) peer->widget->update(region.translated(peer->ClientOrigin()));
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT)
{
    if (!Peer(this)) return FALSE;
    if (region) InvalidateRgn(region, TRUE);
    else InvalidateRect(rect, TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL)
{
    HWND peer = Peer(this);
    const QRect box = peer ? peer->invalid.boundingRect() : QRect();
    if (rect) *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return !box.isEmpty();
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect)
{
    HWND peer = Peer(this);
    if (!peer || (dx == 0 && dy == 0)) return;
    QRect area(QPoint(0, 0), peer->clientSize);
    if (scrollRect) area &= QRect(QPoint(scrollRect->left, scrollRect->top), QPoint(scrollRect->right - 1, scrollRect->bottom - 1));
    if (clipRect) area &= QRect(QPoint(clipRect->left, clipRect->top), QPoint(clipRect->right - 1, clipRect->bottom - 1));
    if (area.isEmpty()) return;
    QImage& image = peer->surface->image;
    peer->surface->EndPainter();
    if (!image.isNull()) {
        const QImage copy = image.copy(area);
        QPainter painter(&image);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(dx, dy), copy);
    }
    // What was invalid moves with the pixels; what the move uncovered becomes invalid.
    const QRegion inside = peer->invalid & area;
    peer->invalid -= area;
    peer->invalid += inside.translated(dx, dy) & area;
    QRegion exposed(area);
    exposed -= QRegion(area.translated(dx, dy)) & area;
    peer->InvalidateClient(exposed, true);
    if (peer->widget && peer->redraw) peer->widget->update(area.translated(peer->ClientOrigin()));
}

CDC* CWnd::GetDC()
{
    if (!Peer(this)) return nullptr;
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

// ---- Messages ----------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Peer(this)) return 0;
    return Dispatch(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND peer = Peer(this);
    if (!peer || !peer->widget) return FALSE;
    QCoreApplication::postEvent(peer->widget, new PostedMessageEvent(message, wParam, lParam));
    return TRUE;
}

LRESULT CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    HWND peer = Peer(this);
    if (!peer) return 0;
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
    if (!NoteDefaultCalled(this, &message, &wParam, &lParam)) return 0;
    return DefWindowProc(message, wParam, lParam);
}

// ---- Timers, capture, focus --------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*)(HWND, UINT, UINT_PTR, DWORD))
{
    HWND peer = Peer(this);
    if (!peer) return 0;
    KillTimer(id);
    const int qtId = peer->widget->startTimer(static_cast<int>(std::max<UINT>(elapse, 1)), Qt::PreciseTimer);
    if (qtId == 0) return 0;
    peer->timers[qtId] = id;
    return id ? id : 1;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    HWND peer = Peer(this);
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
    HWND peer = Peer(this);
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
    HWND peer = Peer(this);
    if (!peer) return previous;
    MoveFocus(peer);
    if (LivePeer(peer) && peer->widget) {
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
    if (HWND peer = Peer(this)) peer->widget->window()->activateWindow();
    return previous;
}

CWnd* CWnd::GetActiveWindow()
{
    if (!QGuiApplication::instance()) return nullptr;
    QWidget* active = QApplication::activeWindow();
    return active ? FromHandle(PeerOf(active)) : nullptr;
}

// ---- Scroll bars ---------------------------------------------------------------------------

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    HWND peer = Peer(this);
    if (!peer || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    SCROLLINFO& si = peer->info[bar];
    if (info->fMask & SIF_RANGE) {
        si.nMin = info->nMin;
        si.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) si.nPage = info->nPage;
    if (info->fMask & SIF_POS) si.nPos = info->nPos;
    // The platform keeps the page within the range and the position where a page still fits.
    const long long span = static_cast<long long>(si.nMax) - si.nMin + 1;
    if (si.nMax < si.nMin) si.nPage = 0;
    else if (static_cast<long long>(si.nPage) > span) si.nPage = static_cast<UINT>(span);
    const long long maxPos = std::max<long long>(si.nMin, static_cast<long long>(si.nMax) - std::max<long long>(static_cast<long long>(si.nPage) - 1, 0));
    si.nPos = static_cast<int>(std::clamp<long long>(si.nPos, si.nMin, maxPos));
    const bool needed = si.nMax > si.nMin && static_cast<long long>(si.nPage) < span;
    const bool show = needed || (info->fMask & SIF_DISABLENOSCROLL && peer->bars[bar]);
    peer->ShowBar(bar, show);
    if (Peer(this)) {
        peer->SyncBar(bar);
        if (peer->bars[bar]) peer->bars[bar]->setEnabled(needed);
    }
    (void)redraw;
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    HWND peer = Peer(this);
    if (!peer || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    const SCROLLINFO& si = peer->info[bar];
    const UINT want = info->fMask ? info->fMask : mask;
    if (want & SIF_RANGE) {
        info->nMin = si.nMin;
        info->nMax = si.nMax;
    }
    if (want & SIF_PAGE) info->nPage = si.nPage;
    if (want & SIF_POS) info->nPos = si.nPos;
    if (want & SIF_TRACKPOS) info->nTrackPos = si.nTrackPos;
    return (want & (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)) != 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    SetScrollInfo(bar, &si, redraw);
}

void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const
{
    SCROLLINFO si{};
    si.fMask = SIF_RANGE;
    GetScrollInfo(bar, &si);
    if (minPos) *minPos = si.nMin;
    if (maxPos) *maxPos = si.nMax;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    const int old = GetScrollPos(bar);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(bar, &si, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    SCROLLINFO si{};
    si.fMask = SIF_POS;
    return GetScrollInfo(bar, &si) ? si.nPos : 0;
}

int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO si{};
    si.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(bar, &si)) return 0;
    return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
}

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    HWND peer = Peer(this);
    if (!peer) return;
    if (bar == SB_HORZ || bar == SB_BOTH) peer->ShowBar(SB_HORZ, show != FALSE);
    if (Peer(this) && (bar == SB_VERT || bar == SB_BOTH)) peer->ShowBar(SB_VERT, show != FALSE);
}

void CWnd::EnableScrollBarCtrl(int bar, BOOL enable)
{
    HWND peer = Peer(this);
    if (!peer) return;
    for (int b : {SB_HORZ, SB_VERT})
        if ((bar == b || bar == SB_BOTH) && peer->bars[b]) peer->bars[b]->setEnabled(enable != FALSE);
}
