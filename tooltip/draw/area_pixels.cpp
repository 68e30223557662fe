// Areas travel through a bitmap selected into a memory context, so that any context (a window,
// a bitmap, a printer page) reads and writes the same way.
#include "tooltip/draw/area_pixels.h"

#include "platform/qt/gdi_data.h"

namespace ardeno::detail {

QImage BitmapImage(CBitmap* bitmap)
{
    BitmapData* data = bitmap ? BitmapOf(bitmap->GetSafeHandle()) : nullptr;
    return data ? data->surface->image : QImage();
}

CRect VisibleArea(CDC* pDC, const CRect& rect)
{
    CRect clip;
    if (!pDC || pDC->GetClipBox(&clip) == ERROR) return CRect(0, 0, 0, 0);
    CRect visible;
    visible.IntersectRect(&clip, &rect);
    return visible;
}

QImage ReadArea(CDC* pDC, int x, int y, int width, int height)
{
    if (!pDC || width <= 0 || height <= 0) return QImage();
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, width, height)) return QImage();
    {
        CDC memDC;
        memDC.CreateCompatibleDC(pDC);
        CBitmap* old = memDC.SelectObject(&bitmap);
        if (!memDC.BitBlt(0, 0, width, height, pDC, x, y, SRCCOPY)) {
            memDC.SelectObject(old);
            return QImage();
        }
        memDC.SelectObject(old);
    }
    // The effects work on logical pixels: an area of a high-resolution window comes down to them.
    QImage image = BitmapImage(&bitmap).convertToFormat(QImage::Format_RGB32);
    if (image.size() != QSize(width, height)) image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

void WriteArea(CDC* pDC, int x, int y, const QImage& image)
{
    if (!pDC || image.isNull()) return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(nullptr, image.width(), image.height())) return;
    BitmapOf(bitmap.GetSafeHandle())->surface->image = image.convertToFormat(QImage::Format_RGB32);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* old = memDC.SelectObject(&bitmap);
    pDC->BitBlt(x, y, image.width(), image.height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
}

} // namespace ardeno::detail
