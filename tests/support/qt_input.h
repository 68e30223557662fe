// Real input for framework windows in tests: Qt mouse and key events sent to a window's own
// widget, so that they take the whole way of a user's input (pre-translation, the dialog's keys,
// dispatch).
#pragma once

#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace testinput {

inline QWidget* WidgetOf(const CWnd& wnd)
{
    HWND peer = wnd.GetSafeHwnd();
    return peer ? peer->widget : nullptr;
}

// A mouse event at a point of the window's client area.
inline void Mouse(const CWnd& wnd, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, CPoint client)
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget) return;
    const QPoint local = QPoint(client.x, client.y) + wnd.GetSafeHwnd()->ClientOrigin();
    QMouseEvent e(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &e);
}

inline void Click(const CWnd& wnd, CPoint client, Qt::MouseButton button = Qt::LeftButton)
{
    Mouse(wnd, QEvent::MouseButtonPress, button, button, client);
    Mouse(wnd, QEvent::MouseButtonRelease, button, Qt::NoButton, client);
}

// The events of a double click: press, release, the double click, release.
inline void DoubleClick(const CWnd& wnd, CPoint client)
{
    Click(wnd, client);
    Mouse(wnd, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, client);
    Mouse(wnd, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, client);
}

inline void Key(const CWnd& wnd, int key, const QString& text = QString())
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace testinput
