// A drawing surface: the pixels a window keeps between paints, a bitmap's pixels, or a printer.
// Every drawing context on the surface shares one painter, begun on first use and ended when the
// last context lets go, so that a context opened while another draws (a measuring client context
// inside OnPaint, for example) never fights it for the device.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <memory>

namespace ardeno::detail {

struct Surface {
    QImage image;                   // raster surfaces
    QPaintDevice* device = nullptr; // other devices (printers); null for images
    std::unique_ptr<QPainter> painter;
    int users = 0;

    QPaintDevice* Device() { return device ? device : static_cast<QPaintDevice*>(&image); }
    bool HasPixels() const { return device == nullptr && !image.isNull(); }

    // A raster surface keeps its pixels at the device pixel ratio of the screen it is shown on
    // (2 at 200 %), while everything drawn on it and read from it speaks logical pixels: the
    // painter scales by itself, and these map logical places to the pixels behind them.
    qreal Ratio() const { return HasPixels() ? image.devicePixelRatio() : 1.0; }
    QSize LogicalSize() const { return HasPixels() ? image.deviceIndependentSize().toSize() : QSize(0, 0); }
    QPoint PixelAt(QPoint logical) const { return (QPointF(logical) * Ratio()).toPoint(); }
    QRect PixelRect(const QRect& logical) const
    {
        const qreal r = Ratio();
        return QRect(PixelAt(logical.topLeft()), (QSizeF(logical.size()) * r).toSize());
    }
    // A blank raster surface of `logical` size at `ratio`.
    static QImage MakeImage(QSize logical, qreal ratio, QImage::Format format = QImage::Format_RGB32)
    {
        QImage made((QSizeF(logical) * ratio).toSize(), format);
        made.setDevicePixelRatio(ratio);
        return made;
    }
    QPainter* Painter()
    {
        if (!painter) {
            if (!device && image.isNull()) return nullptr;
            painter = std::make_unique<QPainter>();
            if (!painter->begin(Device())) {
                painter.reset();
                return nullptr;
            }
        }
        return painter.get();
    }
    void EndPainter()
    {
        if (painter) {
            painter->end();
            painter.reset();
        }
    }
    void Acquire() { ++users; }
    void Release()
    {
        if (--users <= 0) {
            users = 0;
            EndPainter();
        }
    }
};

} // namespace ardeno::detail
