/*
 * Works on tips as arrays of colour values in memory instead of through drawing calls. Bitmaps are
 * read into Pixels, darkened by a shadow mask, blended with the tip's body and written back. The
 * shadow has to be drawn before the body is blended, since both change the same destination and
 * the body must cover the shadow. Coordinates outside the destination are skipped, so a shadow may
 * hang over an edge.
 */
#include "tooltip/tooltip_compose.h"

#include <algorithm>
#include <cmath>

namespace ardeno::detail {
namespace {

// Box filter along one axis with an odd window; the edges repeat their last value.
void BoxBlur(std::vector<double>& values, int width, int height, int depth, bool horizontal)
{
    if (depth <= 1) return;
    // The window holds 2 * half + 1 values, which equals `depth` only when it is odd; DrawShadow
    // makes its depths odd before calling.
    const int half = depth / 2;
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    std::vector<double> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> double& {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        };
        double sum = 0;
        // The sum for position 0, with positions before the start read as the first value. Depth 5
        // gives half 2 and adds the values at 0, 0, 0, 1 and 2.
        for (int i = -half; i <= half; ++i) sum += at(std::clamp(i, 0, length - 1));
        for (int i = 0; i < length; ++i) {
            // Results wait in `line` because the running sum still has to subtract the unblurred
            // values.
            line[static_cast<size_t>(i)] = sum / depth;
            // Moves the window one step by adding the value that enters and subtracting the one
            // that leaves, so the cost per pixel does not grow with the depth.
            sum += at(std::min(i + half + 1, length - 1)) - at(std::max(i - half, 0));
        }
        for (int i = 0; i < length; ++i) at(i) = line[static_cast<size_t>(i)];
    }
}

COLORREF Scale(COLORREF c, double factor)
{
    auto channel = [&](int shift) {
        const double v = static_cast<double>((c >> shift) & 0xFF) * factor;
        return static_cast<COLORREF>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

} // namespace

Pixels ReadPixels(const CBitmap& bitmap)
{
    Pixels pixels;
    const CSize size = bitmap.GetBitmapDimension();
    pixels.width = std::max<int>(size.cx, 0);
    pixels.height = std::max<int>(size.cy, 0);
    pixels.colour.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = bitmap.GetPixel(x, y) & 0x00FFFFFF;
    return pixels;
}

bool WritePixels(const Pixels& pixels, CBitmap& bitmap)
{
    // Each pixel becomes four bytes in the order blue, green, red, alpha, with alpha fully opaque.
    std::vector<BYTE> bits(pixels.colour.size() * 4);
    for (size_t i = 0; i < pixels.colour.size(); ++i) {
        const COLORREF c = pixels.colour[i];
        bits[i * 4 + 0] = GetBValue(c);
        bits[i * 4 + 1] = GetGValue(c);
        bits[i * 4 + 2] = GetRValue(c);
        bits[i * 4 + 3] = 0xFF;
    }
    // The old bitmap is given up before the new one is made, so a failed creation does not bring
    // the former picture back.
    bitmap.DeleteObject();
    return bitmap.CreateBitmap(pixels.width, pixels.height, 1, 32, bits.data()) != FALSE;
}

std::uint8_t ShadowGrey(int darkenPercent, int transparency)
{
    const int darken = std::clamp(darkenPercent, 0, 100);
    const int t = std::clamp(transparency, 0, 100);
    // Darkening 50 gives 255 * 50 / 100 = 127. Transparency 50 then lifts it to 127 + 128 * 50 /
    // 100 = 191, and transparency 100 to 255, which casts no shadow.
    const int light = 255 * (100 - darken) / 100;
    return static_cast<std::uint8_t>(light + (255 - light) * t / 100);
}

void DrawShadow(Pixels& dest, int x, int y, const ShadowMask& mask, bool gradient, int depthX, int depthY)
{
    const int w = mask.width;
    const int h = mask.height;
    if (w <= 0 || h <= 0) return;
    std::vector<double> factor(static_cast<size_t>(w) * static_cast<size_t>(h), 1.0);
    if (!gradient) {
        for (size_t i = 0; i < factor.size(); ++i) factor[i] = mask.light[i] / 255.0;
    } else {
        // Setting the lowest bit makes the depth odd, as BoxBlur needs: 4 becomes 5, and 0 becomes
        // 1, which means no blur.
        depthX = std::max(depthX, 1) | 1;
        depthY = std::max(depthY, 1) | 1;
        // The mask shrunk into the area inset by half the depths, on white.
        const int insetX = std::min(depthX / 2, (w - 1) / 2);
        // The limit keeps at least one row of the mask however deep the blur: height 9 allows an
        // inset of 4 and leaves 1 row.
        const int insetY = std::min(depthY / 2, (h - 1) / 2);
        const int innerW = w - 2 * insetX;
        const int innerH = h - 2 * insetY;
        for (int iy = 0; iy < innerH; ++iy) {
            // Picks the nearest source row at or above. With h = 10 and innerH = 6, the last row 5
            // reads 50 / 6 = 8, so the index stays below h.
            const int sy = iy * h / innerH;
            for (int ix = 0; ix < innerW; ++ix) {
                const int sx = ix * w / innerW;
                factor[static_cast<size_t>(iy + insetY) * static_cast<size_t>(w) + static_cast<size_t>(ix + insetX)] =
                    mask.light[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)] / 255.0;
            }
        }
        // A pass along the rows and then one down the columns equals a full rectangular box filter
        // at far less cost.
        BoxBlur(factor, w, h, depthX, true);
        BoxBlur(factor, w, h, depthY, false);
    }
    for (int my = 0; my < h; ++my) {
        const int dy = y + my;
        if (dy < 0 || dy >= dest.height) continue;
        for (int mx = 0; mx < w; ++mx) {
            const int dx = x + mx;
            if (dx < 0 || dx >= dest.width) continue;
            const double f = factor[static_cast<size_t>(my) * static_cast<size_t>(w) + static_cast<size_t>(mx)];
            // A factor of 1 would leave the pixel as it is, so it is skipped.
            if (f >= 1.0 || f < 0.0) continue;
            dest.At(dx, dy) = Scale(dest.At(dx, dy), f);
        }
    }
}

void BlendInside(Pixels& dest, const Pixels& source, const std::vector<bool>& inside, int opacityPercent)
{
    const double p = std::clamp(opacityPercent, 0, 100) / 100.0;
    const int w = std::min(dest.width, source.width);
    const int h = std::min(dest.height, source.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // `inside` is laid out with the source's width, not the destination's or the common
            // width, and must cover every row visited.
            if (!inside[static_cast<size_t>(y) * static_cast<size_t>(source.width) + static_cast<size_t>(x)]) continue;
            const COLORREF s = source.At(x, y);
            if (p >= 1.0) {
                dest.At(x, y) = s;
                continue;
            }
            const COLORREF d = dest.At(x, y);
            auto mix = [&](int shift) {
                // At 25 percent, a source channel of 200 over 100 gives 50 + 75 = 125.
                const double v = ((s >> shift) & 0xFF) * p + ((d >> shift) & 0xFF) * (1.0 - p);
                return static_cast<COLORREF>(std::lround(v)) << shift;
            };
            dest.At(x, y) = mix(0) | mix(8) | mix(16);
        }
    }
}

} // namespace ardeno::detail
