// Input for the picker tests: a user's click on a dialog's control lands on the native widget
// that fills the control's window, at a point of its client area.
#pragma once

#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace pickerinput {

inline QWidget* TargetOf(const CWnd& control)
{
    HWND peer = control.GetSafeHwnd();
    if (!peer) return nullptr;
    return peer->inner ? peer->inner.data() : peer->widget;
}

inline void ClickControl(const CWnd& control, CPoint client)
{
    QWidget* target = TargetOf(control);
    if (!target) return;
    const QPointF local(client.x, client.y);
    const QPointF global = target->mapToGlobal(local);
    // Clicks that ask where the pointer is find it there, on a display too.
    QCursor::setPos(global.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

inline void ClickItem(const CWnd& dialog, int id, CPoint client = CPoint(2, 2))
{
    if (CWnd* control = dialog.GetDlgItem(id)) ClickControl(*control, client);
}

} // namespace pickerinput
