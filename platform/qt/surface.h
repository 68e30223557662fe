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
