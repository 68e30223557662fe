// <ardeno/qt.h>: the bridge for programs written with Qt Widgets. The other headers of the
// library carry no Qt type; a host that includes this one links Qt6::Widgets itself (the same
// Qt the library was built with).
//
// The application object. The library runs inside the program's QApplication and its event
// loop: make the QApplication first, then create windows, then run app.exec() (or
// ardeno::RunMessageLoop(), which is the same loop). Only when a window, font or drawing context
// is made while no application object exists (a command-line tool, a test) does the library
// make one of its own. Qt cannot have two: a QApplication made after that stops the program at
// once with a message that says so, instead of failing later in the toolkit.
//
// Windows inside widgets. CWidgetWnd stands for a QWidget the host owns as a framework window,
// so that a grid (or any framework window) is created as its child:
//
//     QMainWindow main;
//     ardeno::CWidgetWnd host(&main);
//     CGridCtrl grid(20, 5, 1, 1);
//     grid.Create(CRect(0, 0, 400, 300), &host, IDC_GRID);
//     main.setCentralWidget(ardeno::WidgetOf(&grid));
//     host.SetNotifyHandler([&](NMHDR* header, LRESULT*) { ...; return FALSE; });
//
// A grid notifies its parent up to its destruction (clearing its cells moves the focus): what a
// handler uses must outlive the grid, so declare it before the grid.
//
// The grid's widget then behaves as any widget of the host: layouts, splitters, dock and tab
// widgets may take it (and reparent it) and resize it; it takes part in the focus chain (Tab
// reaches it when it was created with WS_TABSTOP, and leaves it when the window does not take
// Tab itself, as WM_GETDLGCODE tells), and it has the keyboard while it has the focus. A
// framework window's parent is the nearest framework window (or CWidgetWnd) among the widgets
// around it, so notifications reach the host through a container the grid was moved into.
//
// Coordinates. Every coordinate the library takes or gives is in logical pixels, the unit of
// QWidget geometry; on a screen with a device pixel ratio (150 %, 200 %) windows paint at the
// screen's resolution by themselves.
#pragma once

#include <ardeno/export.h>

#include <ardeno/gridnotify.h>
#include <ardeno/platform/cstring.h>
#include <ardeno/platform/wnd.h>

#include <QString>

#include <functional>

class QWidget;

namespace ardeno {

// ---- Widgets -----------------------------------------------------------------------------

/// The widget of a framework window; null when it has none (not created, or destroyed). It stays
/// the window's for the window's life: hand it to layouts, never delete it yourself.
ARDENO_API QWidget* WidgetOf(const CWnd* wnd);
/// The framework window of a widget (a window's own widget or a widget a CWidgetWnd stands for);
/// null for any other widget.
ARDENO_API CWnd* WndOf(const QWidget* widget);

/// A QWidget of the host as a framework window: the parent of framework windows created inside
/// it and the receiver of their WM_NOTIFY and WM_COMMAND messages. The widget stays the host's:
/// destroying this object (or its window) leaves the widget and the windows inside it alone, and
/// when the widget goes first the window is destroyed with it (WM_DESTROY, then no window).
class ARDENO_API CWidgetWnd : public CWnd {
public:
    CWidgetWnd() = default;
    explicit CWidgetWnd(QWidget* widget);

    /// Stands for `widget` from now on; FALSE for a null widget, a widget that already has a
    /// framework window, or when this object already has one.
    BOOL AttachWidget(QWidget* widget);
    QWidget* GetWidget() const;

    /// Called for every notification a child sends (WM_NOTIFY); a handler returns TRUE when it
    /// has set *result. Without one, OnNotify does the default (nothing). A derived class may
    /// override OnNotify and OnCommand instead, as for any framework window.
    using NotifyHandler = std::function<BOOL(NMHDR* header, LRESULT* result)>;
    void SetNotifyHandler(NotifyHandler handler);

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    NotifyHandler m_notify;
};

// ---- Text --------------------------------------------------------------------------------
// Every text the library takes or gives is bytes in the active code page (949 by default, UTF-8
// after SetAnsiCodePage(65001)). A QString goes in through FromQString and comes out through
// ToQString; QString::toUtf8() is right only in UTF-8 mode.

/// Code-page bytes as Unicode. A byte that does not start a valid character becomes U+FFFD and
/// the text goes on at the next byte. A null text is an empty string; `length` < 0: up to the
/// terminating zero.
ARDENO_API QString ToQString(const char* text, int length = -1);
ARDENO_API QString ToQString(const CString& text);
/// Unicode as code-page bytes. A character the code page cannot represent (in 949: most of what
/// is neither Korean, Chinese characters of the Korean set, nor ASCII, e.g. "é" or "€") becomes
/// one '?', and so does an unpaired surrogate; nothing else changes. `complete`, when given, tells
/// whether every character came through (ToQString of the result gives the text back).
ARDENO_API CString FromQString(const QString& text, bool* complete = nullptr);

} // namespace ardeno
