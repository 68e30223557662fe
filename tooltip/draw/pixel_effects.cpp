// Blending, shadows and picture effects pixel by pixel.
#include "tooltip/draw/pixel_effects.h"

#include <ardeno/tooltip/ppdrawmanager.h>

#include "tooltip/draw/area_pixels.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace ardeno::detail {

namespace {

// Scales a picture, applies its colour effects and composes it with a shadow over the pixels
// already on the context. DrawPictureWithEffects runs the chain: PictureWithEffects makes the
// ARGB32 image, then DrawPictureOnDC reads the background, darkens it through ShadowMaskOf and
// ApplyShadow, paints the picture on top and writes the result back. A gradient shadow is softened
// by BoxBlur, whose window needs a centre pixel, so depths are made odd here: 4 becomes 5, and the
// limit 63 is odd already.
int Odd(int depth)
{
    depth = std::clamp(depth, 1, kMaxBlurDepth);
    return depth % 2 == 0 ? depth + 1 : depth;
}

// One channel blurred by a box of `dx` × `dy`; outside the image counts as white.
std::vector<int> BoxBlur(const std::vector<int>& in, int w, int h, int dx, int dy)
{
    std::vector<int> across(in.size());
    const int rx = dx / 2, ry = dy / 2;
    for (int y = 0; y < h; ++y) {
        const int* row = in.data() + static_cast<size_t>(y) * w;
        long sum = 0;
        // The sum starts with the window centred on x = -1, so that every step below adds one
        // value and drops one. With dx = 3 it holds positions -2, -1 and 0; the step to x = 0 adds
        // position 1 and drops -2.
        for (int x = -rx - 1; x < rx; ++x) sum += (x >= 0 && x < w) ? row[x] : 255;
        for (int x = 0; x < w; ++x) {
            const int add = x + rx, drop = x - rx - 1;
            sum += (add < w ? row[add] : 255) - (drop >= 0 ? row[drop] : 255);
            // An all-white window divides back to exactly 255, which ApplyShadow skips.
            across[static_cast<size_t>(y) * w + x] = static_cast<int>(sum / dx);
        }
    }
    // The second pass blurs the first one's result down the columns. Two passes give the full box
    // at a cost per pixel that does not grow with the depths.
    std::vector<int> out(in.size());
    for (int x = 0; x < w; ++x) {
        long sum = 0;
        for (int y = -ry - 1; y < ry; ++y) sum += (y >= 0 && y < h) ? across[static_cast<size_t>(y) * w + x] : 255;
        for (int y = 0; y < h; ++y) {
            const int add = y + ry, drop = y - ry - 1;
            sum += (add < h ? across[static_cast<size_t>(add) * w + x] : 255) -
                   (drop >= 0 ? across[static_cast<size_t>(drop) * w + x] : 255);
            out[static_cast<size_t>(y) * w + x] = static_cast<int>(sum / dy);
        }
    }
    return out;
}

} // namespace

void ApplyShadow(QImage& dest, const QRect& area, const QImage& mask, bool gradient, int depthX, int depthY)
{
    // Only the overlap is written, but the mask is built for the whole area, so clipping does not
    // change the shadow's shape.
    const QRect r = area.intersected(dest.rect());
    if (r.isEmpty() || mask.isNull() || area.isEmpty()) return;
    const int w = area.width(), h = area.height();
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    int dx = 1, dy = 1;
    {
        QPainter p(&canvas);
        if (gradient) {
            dx = Odd(depthX);
            dy = Odd(depthY);
            // The inset leaves room for the blur to spread to the edges: width 20 with dx = 5
            // gives an inner width of 16. If nothing is left inside, the canvas stays white and
            // darkens nothing.
            const QRect inner(dx / 2, dy / 2, w - 2 * (dx / 2), h - 2 * (dy / 2));
            if (!inner.isEmpty()) p.drawImage(inner, mask);
        } else {
            p.drawImage(QRect(0, 0, w, h), mask);
        }
    }
    for (int channel = 0; channel < 3; ++channel) {
        // Shifts 16, 8 and 0 select red, green and blue in a QRgb.
        const int shift = 16 - 8 * channel;
        std::vector<int> values(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = 0; x < w; ++x) values[static_cast<size_t>(y) * w + x] = (line[x] >> shift) & 0xFF;
        }
        if (gradient) values = BoxBlur(values, w, h, dx, dy);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(dest.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                // Values are indexed from the area's own corner, which may lie outside the image:
                // with area.left() = -20, image column 0 reads mask column 20.
                const int factor = values[static_cast<size_t>(y - area.top()) * w + (x - area.left())];
                if (factor >= 255 || factor < 0) continue;
                const int c = (line[x] >> shift) & 0xFF;
                const QRgb cleared = line[x] & ~(0xFFu << shift);
                // Channel 200 with factor 128 becomes 25600 / 255 = 100; the other bits of the
                // pixel are kept.
                line[x] = cleared | (static_cast<QRgb>(c * factor / 255) << shift);
            }
        }
    }
}

QImage PictureWithEffects(const QImage& picture, int cx, int cy, bool useMask, COLORREF mask, DWORD effect,
                          COLORREF fill)
{
    if (picture.isNull() || cx <= 0 || cy <= 0) return QImage();
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // The default fast scaling picks existing pixels without mixing them, so the mask colour can
    // still be matched exactly below.
    if (image.width() != cx || image.height() != cy) image = image.scaled(cx, cy);
    // COLORREF and QRgb store red and blue in opposite order, so the key is rebuilt channel by
    // channel; alpha is left out of the comparison.
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask)) & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb px = line[x];
            if (useMask && (px & 0x00FFFFFF) == key) {
                line[x] = 0;
                continue;
            }
            COLORREF c = RGB(static_cast<BYTE>(qRed(px)), static_cast<BYTE>(qGreen(px)), static_cast<BYTE>(qBlue(px)));
            // The effects add up in this order. RGB(200, 100, 50) greyed gives 124, and darkened
            // after that 93. Monochrome replaces whatever came before, and invert then acts on the
            // fill colour.
            if (effect & CPPDrawManager::IMAGE_EFFECT_GRAYEN) c = CPPDrawManager::GrayColor(c);
            if (effect & CPPDrawManager::IMAGE_EFFECT_DARKEN) c = CPPDrawManager::DarkenColor(c, 0.75);
            if (effect & CPPDrawManager::IMAGE_EFFECT_LIGHTEN) c = CPPDrawManager::LightenColor(c, 0.25);
            if (effect & CPPDrawManager::IMAGE_EFFECT_MONOCHROME) c = fill;
            if (effect & CPPDrawManager::IMAGE_EFFECT_INVERT) c = ~c & 0x00FFFFFF;
            line[x] = qRgba(GetRValue(c), GetGValue(c), GetBValue(c), qAlpha(px));
        }
    }
    return image;
}

QImage ShadowMaskOf(const QImage& picture, BYTE grey)
{
    QImage mask(picture.size(), QImage::Format_RGB32);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Half-transparent pixels cast a lighter shadow.
            const int a = qAlpha(in[x]);
            // With grey 128, alpha 255 gives 128, alpha 128 gives 192 and alpha 0 gives 255, which
            // casts no shadow.
            const int v = 255 - (255 - grey) * a / 255;
            out[x] = qRgb(v, v, v);
        }
    }
    return mask;
}

void DrawPictureOnDC(CDC* pDC, int x, int y, const QImage& picture, bool shadow, bool gradient, int shadowX,
                     int shadowY, int depthX, int depthY, BYTE shadowGrey)
{
    if (!pDC || picture.isNull()) return;
    // Negative offsets count as 0, so a shadow falls to the right and below. A 32 × 32 picture
    // with offsets of 3 needs an area of 35 × 35.
    const int offX = shadow ? std::max(shadowX, 0) : 0;
    const int offY = shadow ? std::max(shadowY, 0) : 0;
    QImage area = ReadArea(pDC, x, y, picture.width() + offX, picture.height() + offY);
    if (area.isNull()) return;
    if (shadow && (offX || offY)) {
        ApplyShadow(area, QRect(offX, offY, picture.width(), picture.height()), ShadowMaskOf(picture, shadowGrey),
                    gradient, depthX, depthY);
    }
    {
        QPainter p(&area);
        // Painting comes after the shadow, so the picture covers it, and transparent parts let the
        // darkened background through.
        p.drawImage(0, 0, picture);
    }
    WriteArea(pDC, x, y, area);
}

void DrawPictureWithEffects(CDC* pDC, int x, int y, int cx, int cy, const QImage& picture,
                            bool useMask, COLORREF mask, DWORD effect, BOOL shadow, int shadowX, int shadowY,
                            int depthX, int depthY, COLORREF fill, BYTE shadowGrey)
{
    if (!pDC || picture.isNull()) return;
    // A zero or negative size ends as 0, which yields a null image that DrawPictureOnDC ignores.
    cx = std::clamp(cx, 0, kMaxPictureSide);
    cy = std::clamp(cy, 0, kMaxPictureSide);
    const QImage image = PictureWithEffects(picture, cx, cy, useMask, mask, effect, fill);
    const bool withShadow =
        shadow && (effect & (CPPDrawManager::IMAGE_EFFECT_SHADOW | CPPDrawManager::IMAGE_EFFECT_GRADIENT_SHADOW));
    // When both shadow bits are set, the gradient form is drawn.
    DrawPictureOnDC(pDC, x, y, image, withShadow, (effect & CPPDrawManager::IMAGE_EFFECT_GRADIENT_SHADOW) != 0,
                    shadowX, shadowY, depthX, depthY, shadowGrey);
}

} // namespace ardeno::detail
