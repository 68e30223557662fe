// Reading an area of a drawing context as pixels and writing pixels back, for the effects that
// work per pixel (blending, shadows, pictures with effects).
#pragma once

#include <ardeno/platform/dc.h>

#include <QImage>

namespace ardeno::detail {

// The part of the rectangle the context can show (its clip box).
CRect VisibleArea(CDC* pDC, const CRect& rect);
// The area as a 32-bit image (null when the context has no pixels or the area is empty).
QImage ReadArea(CDC* pDC, int x, int y, int width, int height);
// Copies the image onto the context with its top-left corner at (x, y).
void WriteArea(CDC* pDC, int x, int y, const QImage& image);
// The pixels of a bitmap (null for a bitmap without pixels).
QImage BitmapImage(CBitmap* bitmap);

} // namespace ardeno::detail
