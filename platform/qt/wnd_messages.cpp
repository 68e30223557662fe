// Message dispatch: WindowProc decodes the WM_ messages into the virtual handlers; the base
// handlers and DefWindowProc do the platform's default processing.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_popup.h"
#include "platform/qt/wnd_peer.h"

#include <QCursor>

#include <algorithm>
#include <map>
#include <memory>
#include <cstring>

using namespace ardeno::detail;

namespace {

// Turns window messages into calls on CWnd's virtual handlers and supplies the default behavior
// behind them. WindowProc first offers a control's notification back to that control, then unpacks
// wParam and lParam for the matching handler; most base handlers fall back to Default, and
// messages without a case go to DefWindowProc, which works on the peer's text, font, style and
// cursor. The cursor functions at the end share one current cursor: LoadCursor hands out cached
// objects, each builds its Qt cursor on first use, and SetCursor applies it to the window with the
// capture or else the one under the mouse.
CPoint PointFrom(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

CWnd* WndFrom(WPARAM value)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}

// The control that sent a notification to `parent`, when it is one of the parent's children.
CWnd* NotifyingChild(const CWnd* parent, UINT message, LPARAM lParam)
{
    HWND from = nullptr;
    // Command and scroll messages carry the control's handle in lParam itself; WM_NOTIFY carries
    // it inside the NMHDR that lParam points to.
    if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL) from = reinterpret_cast<HWND>(lParam);
    else if (message == WM_NOTIFY && lParam) from = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    CWnd* child = CWnd::FromHandle(from);
    // Only a direct child qualifies. The parent itself is ruled out, so a window does not get its
    // own message reflected.
    return child && child != parent && child->GetParent() == parent ? child : nullptr;
}

} // namespace

// FALSE means the control leaves the notification to its parent, whose WindowProc then goes on
// with the normal dispatch.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd* child = NotifyingChild(this, message, lParam)) {
        LRESULT reflected = 0;
        // A nonzero answer ends the dispatch: the parent's own handler is not called, and the
        // sender gets the value the child stored in reflected.
        if (child->OnChildNotify(message, wParam, lParam, &reflected)) return reflected;
        // The child's handler may have destroyed this window; without a peer there is nothing left
        // to dispatch to.
        if (!PeerOfWnd(this)) return 0;
    }
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    // Sizes are read as unsigned words, whereas the position in WM_MOVE is signed: an x of -8
    // travels as 0xFFF8, which LOWORD would turn into 65528.
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam))); return 0;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_HSCROLL:
        // The low word of wParam is the scroll code and the high word the position, so only 16
        // bits of it arrive: 70000 would be seen as 4464.
        OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), PointFrom(lParam));
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_RBUTTONUP: OnRButtonUp(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_MBUTTONDOWN: OnMButtonDown(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_MBUTTONUP: OnMButtonUp(static_cast<UINT>(wParam), PointFrom(lParam)); return 0;
    case WM_KEYDOWN:
        // For the key messages the low word of lParam is the repeat count and the high word the
        // flags.
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_SYSKEYUP:
        OnSysKeyUp(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_SETFOCUS: OnSetFocus(WndFrom(wParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(WndFrom(wParam)); return 0;
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))); return 0;
    case WM_SETCURSOR:
        return OnSetCursor(WndFrom(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_NCHITTEST: return OnNcHitTest(PointFrom(lParam));
    case WM_CONTEXTMENU: OnContextMenu(WndFrom(wParam), PointFrom(lParam)); return 0;
    case WM_SETTINGCHANGE: OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<LPCTSTR>(lParam)); return 0;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return 0;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result)) return result;
        return result;
    }
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    LRESULT result = 0;
    if (peer->inner) {
        const bool keys = message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR ||
                          message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_CONTEXTMENU;
        // The translated input is offered for any message, but only keys and the context menu stop
        // here once delivered; other messages go on to the control's default below.
        if (DeliverTranslatedInput(this, message) && keys) return 0;
        if (!peer->inner) return 0; // the control may have gone while it had the event
        // The control behind the peer has the first say; when it declines, the common defaults
        // below apply to it as well.
        if (ControlDefault(peer, message, wParam, lParam, &result)) return result;
    }
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(this);
        return 0;
    }
    case WM_ERASEBKGND: {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        // A background of 0xFFFFFFFF stands for no fill. The 0 tells the sender that nothing was
        // erased.
        if (!dc || peer->background == 0xFFFFFFFF) return 0;
        RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, peer->background);
        return 1;
    }
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // The text is kept in the peer for every window, with null stored as empty; only a
        // top-level window also shows it as its title.
        peer->text = text ? text : "";
        if (peer->widget && peer->widget->isWindow()) peer->widget->setWindowTitle(ToQString(peer->text));
        return TRUE;
    }
    case WM_GETTEXTLENGTH: return peer->text.GetLength();
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        const size_t capacity = static_cast<size_t>(wParam);
        if (!buffer || capacity == 0) return 0;
        // One byte is reserved for the terminator, and the returned length leaves it out: "Hello"
        // with a capacity of 4 copies "Hel", ends it and returns 3.
        const size_t n = std::min(capacity - 1, peer->text.Str().size());
        std::memcpy(buffer, peer->text.Str().data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_SETFONT:
        // Just the handle is stored, and WM_GETFONT returns that same handle.
        peer->font = reinterpret_cast<HFONT>(wParam);
        if (lParam) Invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(peer->font);
    case WM_NCHITTEST: return DefaultHitTest(peer, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SETREDRAW:
        peer->redraw = wParam != 0;
        // Turning redraw back on schedules a paint only if an invalid area is still recorded;
        // otherwise nothing is repainted.
        if (peer->redraw && peer->widget && !peer->invalid.isEmpty()) peer->widget->update();
        return 0;
    case WM_RBUTTONUP: {
        // A native control asks for its own menu; for other windows the context menu request
        // follows the button's release, in screen coordinates.
        if (peer->inner) return 0;
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(&screen);
        // Narrowing to 16 bits keeps the sign for the receiver: a screen x of -5 is packed as
        // 0xFFFB, and GET_X_LPARAM reads it back as -5. Coordinates on a screen left of the
        // primary one depend on this.
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(peer),
                    MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(screen.x)), static_cast<WORD>(static_cast<SHORT>(screen.y))));
        return 0;
    }
    case WM_CONTEXTMENU:
        // The request climbs from child to parent until a handler takes it or a window that is no
        // child is reached. wParam is passed on unchanged, so it still names the window where it
        // began.
        if ((peer->style & WS_CHILD) && GetParent()) return GetParent()->SendMessage(message, wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        if ((peer->style & WS_CHILD) && GetParent()) return GetParent()->SendMessage(message, wParam, lParam);
        return 0;
    case WM_SETCURSOR: {
        // Parents are asked before the child, the outermost first, and TRUE from one of them ends
        // the matter. A parent with a class cursor therefore decides for children that rely on
        // this default.
        if ((peer->style & WS_CHILD) && GetParent() && GetParent()->SendMessage(message, wParam, lParam)) return TRUE;
        // Outside the client area the cursor is left alone. Without a class cursor the arrow is
        // set, yet the result is FALSE, so a child that asked can still set its own.
        if (LOWORD(static_cast<DWORD_PTR>(lParam)) == HTCLIENT)
            ::SetCursor(peer->classCursor ? peer->classCursor : LoadCursor(nullptr, IDC_ARROW));
        return peer->classCursor ? TRUE : FALSE;
    }
    default: return 0;
    }
}

// The base handlers do not pass their arguments on, so an override that calls the base with
// changed values does not change the default processing.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
// The default for WM_CLOSE destroys the window, so an override that does not call the base keeps
// it open.
void CWnd::OnClose() { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
// The default for this message sends WM_CONTEXTMENU; an override that skips the base also
// suppresses that request.
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
// WindowProc returns this value directly, so an unhandled command answers 0.
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

// Owner drawing arrives at the parent and is handed back to the control named in the structure,
// provided it is a CButton; other controls are ignored here.
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* drawItem)
{
    if (!drawItem) return;
    if (auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(drawItem->hwndItem))) button->DrawItem(drawItem);
}

int CWnd::SetWindowRgn(HRGN region, BOOL redraw)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return 0;
    // The widget takes a copy of the region, and the handle is neither kept nor freed here. With
    // no region data the mask is removed and the window is rectangular again.
    // CWnd::WindowFromPoint tests the same mask when it searches by itself.
    if (RegionData* data = RegionOf(region)) peer->widget->setMask(data->region);
    else peer->widget->clearMask();
    if (redraw) Invalidate();
    return 1;
}

// ---- Cursors ---------------------------------------------------------------------------------

namespace {

// The cursor last given to SetCursor, not owned here. It is null before the first call and also
// after a call that hides the pointer.
HCURSOR g_cursor = nullptr;

// Ids without a case, the plain arrow's among them, end up as the arrow.
Qt::CursorShape StandardShape(UINT id)
{
    switch (id) {
    case kIdcIBeam: return Qt::IBeamCursor;
    case kIdcWait: return Qt::WaitCursor;
    case kIdcCross: return Qt::CrossCursor;
    case kIdcUpArrow: return Qt::UpArrowCursor;
    case kIdcSizeNWSE: return Qt::SizeFDiagCursor;
    case kIdcSizeNESW: return Qt::SizeBDiagCursor;
    case kIdcSizeWE: return Qt::SizeHorCursor;
    case kIdcSizeNS: return Qt::SizeVerCursor;
    case kIdcSizeAll: return Qt::SizeAllCursor;
    case kIdcNo: return Qt::ForbiddenCursor;
    case kIdcHand: return Qt::PointingHandCursor;
    case kIdcAppStarting: return Qt::BusyCursor;
    case kIdcHelp: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

const QCursor& HCURSOR__::Get()
{
    if (cursor) return *cursor;
    // A pixmap needs the application object, so it must exist before the picture is loaded.
    ardeno::EnsureApplication();
    // Only cursors marked as library ones look for a picture; the standard ones go straight to the
    // Qt shapes.
    const QImage image = library ? LoadResourceImage("cursors", id) : QImage();
    if (!image.isNull()) {
        cursor = QCursor(QPixmap::fromImage(image));
    } else if (library && id < kIdcArrow) {
        // The library's cursors where no picture is installed: a plus, a hand, the two sizes.
        cursor = QCursor(id == 17118 ? Qt::PointingHandCursor
                         : id == 17119 ? Qt::SizeHorCursor
                         : id == 17120 ? Qt::SizeVerCursor
                                       : Qt::CrossCursor);
    } else {
        cursor = QCursor(StandardShape(id));
    }
    return *cursor;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name)
{
    const auto value = reinterpret_cast<std::uintptr_t>(name);
    // Only numeric ids packed into the pointer are supported; a real string name yields null.
    if (!IS_INTRESOURCE(value)) return nullptr;
    const UINT id = static_cast<UINT>(value);
    // Both conditions count: a standard id passed with an instance is still treated as a standard
    // cursor.
    const bool library = instance != nullptr && id < kIdcArrow;
    // The cache owns the cursors until the program ends, so callers must not delete them, and the
    // same request returns the same handle. The flag is part of the key because one number can
    // mean a library cursor or a standard one.
    static std::map<std::pair<UINT, bool>, std::unique_ptr<HCURSOR__>> cache;
    auto& slot = cache[{id, library}];
    if (!slot) {
        slot = std::make_unique<HCURSOR__>();
        slot->id = id;
        slot->library = library;
    }
    return slot.get();
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_cursor;
    g_cursor = cursor;
    // The window with the capture takes precedence, since it receives the mouse during a drag even
    // when the pointer is over another one. With neither, the cursor is only recorded.
    HWND target = LivePeer(CapturePeer());
    if (!target) target = LivePeer(MousePeer());
    if (target && target->widget) {
        // An inner control lies over the peer's widget, so the cursor has to be set on the control
        // to be seen.
        QWidget* w = target->inner ? target->inner.data() : target->widget;
        if (cursor) w->setCursor(cursor->Get());
        else w->setCursor(Qt::BlankCursor);
    }
    return previous;
}

HCURSOR GetCursor()
{
    return g_cursor;
}
