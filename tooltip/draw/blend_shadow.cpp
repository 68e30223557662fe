// Blending one context onto another and darkening an area by a shadow mask.
#include <ardeno/tooltip/ppdrawmanager.h>

#include "tooltip/draw/area_pixels.h"
#include "tooltip/draw/pixel_effects.h"

#include <algorithm>
#include <cmath>

// Mixes one context into another at a given opacity, and darkens a context through a mask bitmap.
// Both methods narrow the work to what the destination shows, read that part into an image, change
// it in memory and write it back in one go. At full opacity Blend skips the images and copies
// directly.
void CPPDrawManager::Blend(CDC* pDestDC, int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc,
                           int opacity)
{
    using namespace ardeno::detail;
    if (!pDestDC || !pSrcDC || width <= 0 || height <= 0 || opacity <= 0) return;
    if (opacity >= 100) {
        pDestDC->BitBlt(x, y, width, height, pSrcDC, xSrc, ySrc, SRCCOPY);
        return;
    }
    // Only what the destination shows is read and mixed.
    const CRect visible = VisibleArea(pDestDC, CRect(x, y, x + width, y + height));
    if (visible.IsRectEmpty()) return;
    // The source origin moves by as much as the clip cuts off, so this must run before x and y are
    // overwritten: x = 10 with visible.left = 30 moves xSrc by 20.
    xSrc += visible.left - x;
    ySrc += visible.top - y;
    x = visible.left;
    y = visible.top;
    width = visible.Width();
    height = visible.Height();
    const QImage source = ReadArea(pSrcDC, xSrc, ySrc, width, height);
    QImage dest = ReadArea(pDestDC, x, y, width, height);
    if (source.isNull() || dest.isNull()) return;
    const double p = opacity / 100.0;
    // At opacity 25, source 200 over destination 100 gives 50 + 75 = 125.
    const auto mix = [p](int s, int d) { return static_cast<int>(std::lround(s * p + d * (1.0 - p))); };
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(row));
        for (int col = 0; col < width; ++col)
            out[col] = qRgb(mix(qRed(in[col]), qRed(out[col])), mix(qGreen(in[col]), qGreen(out[col])),
                            mix(qBlue(in[col]), qBlue(out[col])));
    }
    WriteArea(pDestDC, x, y, dest);
}

void CPPDrawManager::DrawShadow(CDC* pDestDC, int x, int y, int width, int height, CBitmap* mask, BOOL gradient,
                                DWORD depthX, DWORD depthY)
{
    using namespace ardeno::detail;
    const QImage maskImage = BitmapImage(mask);
    if (!pDestDC || maskImage.isNull() || width <= 0 || height <= 0) return;
    // A shadow is at most a window's size; only what the destination shows is darkened.
    width = std::min(width, kMaxPictureSide);
    height = std::min(height, kMaxPictureSide);
    const CRect visible = VisibleArea(pDestDC, CRect(x, y, x + width, y + height));
    if (visible.IsRectEmpty()) return;
    QImage dest = ReadArea(pDestDC, visible.left, visible.top, visible.Width(), visible.Height());
    if (dest.isNull()) return;
    // The limit applies before the cast, so a huge DWORD becomes kMaxBlurDepth and not a negative
    // int.
    const auto depth = [](DWORD d) { return static_cast<int>(std::min<DWORD>(d, kMaxBlurDepth)); };
    // The rectangle is relative to the image read and may start at negative coordinates, which
    // keeps the mask aligned when the left or top is clipped.
    ApplyShadow(dest, QRect(x - visible.left, y - visible.top, width, height), maskImage, gradient != FALSE,
                depth(depthX), depth(depthY));
    WriteArea(pDestDC, visible.left, visible.top, dest);
}
