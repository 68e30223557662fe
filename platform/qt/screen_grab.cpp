// Pictures of the screen behind a pop-up. The application's own windows are drawn from their
// widgets, so the picture is exact for them on every platform (the offscreen one has no screen
// to read); the display fills in what other programs show.
#include <ardeno/platform/screen.h>

#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <vector>

namespace ardeno {

bool GrabScreenArea(const RECT& area, CBitmap& picture, HWND except)
{
    const QRect target(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
    if (target.isEmpty()) return false;
    EnsureApplication();
    QImage image(target.size(), QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    if (!IsHeadless()) {
        if (QScreen* screen = QGuiApplication::screenAt(target.center())) {
            const QRect geometry = screen->geometry();
            const QPixmap shot = screen->grabWindow(0, target.x() - geometry.x(), target.y() - geometry.y(),
                                                    target.width(), target.height());
            if (!shot.isNull()) painter.drawPixmap(0, 0, shot);
        }
    }
    // Ordinary windows first, top-most ones over them.
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        HWND peer = detail::LivePeer(detail::PeerOf(top));
        if (peer && peer != except && top->isVisible() && !(peer->exStyle & WS_EX_TOPMOST)) windows.push_back(top);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        HWND peer = detail::LivePeer(detail::PeerOf(top));
        if (peer && peer != except && top->isVisible() && (peer->exStyle & WS_EX_TOPMOST)) windows.push_back(top);
    }
    for (QWidget* top : windows) {
        const QRect frame(top->mapToGlobal(QPoint(0, 0)), top->size());
        const QRect overlap = frame & target;
        if (overlap.isEmpty()) continue;
        const QRect local = overlap.translated(-frame.topLeft());
        const QPixmap shot = top->grab(local);
        painter.save();
        if (!top->mask().isEmpty()) painter.setClipRegion(top->mask().translated(frame.topLeft() - target.topLeft()));
        painter.drawPixmap(overlap.topLeft() - target.topLeft(), shot);
        painter.restore();
    }
    painter.end();
    picture.DeleteObject();
    return picture.CreateBitmap(image.width(), image.height(), 1, 32, image.constBits()) != FALSE;
}

} // namespace ardeno
