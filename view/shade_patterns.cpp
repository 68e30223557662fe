// Pixel formulas of the nine shading patterns. Rows r count from the bottom row of the face,
// columns x from the left; values wrap modulo 256 and divisions truncate towards zero.
#include "view/shade_patterns.h"

#include <algorithm>
#include <cstdlib>

namespace ardeno::detail {

// RAND_MAX differs between C libraries, while the divisors below are built on 32767, so the draw
// is masked to that range.
int ShadeRand()
{
    return std::rand() & 0x7FFF;
}

// Granularity 8 gives the divisor 32767 / 16 = 2047, so draws become 0..16 and the result -8..8.
// The inner max keeps granularity 0 from dividing by zero.
int ShadeNoise(int draw, int granularity)
{
    return (draw / (32767 / std::max(2 * granularity, 1))) % 256 - granularity;
}

void FillShadePalette(CxDib& face, COLORREF shadow, COLORREF faceColour, COLORREF highlight)
{
    const auto mix = [](int a, int b, int weight) { return static_cast<BYTE>((a * (128 - weight) + b * weight) / 128); };
    for (int i = 0; i <= 128; ++i)
        face.SetPaletteIndex(static_cast<BYTE>(i), mix(GetRValue(shadow), GetRValue(faceColour), i),
                             mix(GetGValue(shadow), GetGValue(faceColour), i), mix(GetBValue(shadow), GetBValue(faceColour), i));
    for (int i = 129; i <= 255; ++i) {
        // The weight runs from 2 to 128, so entry 255 is exactly the highlight, just as entry 128
        // is exactly the face colour.
        const int j = i - 127;
        face.SetPaletteIndex(static_cast<BYTE>(i), mix(GetRValue(faceColour), GetRValue(highlight), j),
                             mix(GetGValue(faceColour), GetGValue(highlight), j),
                             mix(GetBValue(faceColour), GetBValue(highlight), j));
    }
}

namespace {

// The cube is flat around t = 0, which keeps a broad middle band near 128 and bends only towards
// the ends. With scale 120, t = -127 gives 11, t = 0 gives 128 and t = 128 gives 248.
int Bump(int t, int scale)
{
    return (t * t * t / 128 / 128 * scale) / 128 + 128;
}

} // namespace

// Each pixel is a base value from its position plus noise, used as an index into the palette,
// where higher means lighter. Draws are taken row by row from the bottom, so a given generator
// always yields the same picture.
void FillShadePattern(CxDib& face, UINT shadeID, int g, const ShadeRandom& random)
{
    BYTE* bits = face.GetBits();
    if (!bits || face.GetBitCount() != 8) return;
    const int W = static_cast<int>(face.GetWidth());
    const int H = static_cast<int>(face.GetHeight());
    // Rows lie this many bytes apart, which may be more than W, so pixels are addressed through
    // row().
    const int line = static_cast<int>(face.GetLineWidth());
    // The span left for a gradient once g is kept free at both ends for the noise. For g = 8 it is
    // 239, so g plus the ramp plus noise stays within 0..255.
    const int A = 255 - 2 * g;
    const auto noise = [&] { return ShadeNoise(random(), g); };
    const auto row = [&](int r) { return bits + static_cast<size_t>(r) * static_cast<size_t>(line); };
    const auto put = [](BYTE* p, int value) { *p = static_cast<BYTE>(value & 0xFF); };

    switch (shadeID) {
    case 1:
        // Half the span climbs from bottom to top and half from right to left, which makes the top
        // left corner the lightest.
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) put(row(r) + x, g + r * (A / 2) / H + (A / 2) * (W - x) / W + noise());
        break;
    case 2:
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) put(row(r) + x, g + r * A / H + noise());
        break;
    case 3:
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) put(row(r) + x, g + A * (W - x) / W + noise());
        break;
    case 4:
        for (int r = 0; r < H; ++r) {
            const int t = r * 255 / H - 127;
            for (int x = 0; x < W; ++x) put(row(r) + x, Bump(t, 128 - g) + noise());
        }
        break;
    case 5:
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) {
                const int t = (W - x) * 255 / W - 127;
                put(row(r) + x, Bump(t, 128 - g) + noise());
            }
        break;
    case 6:
        for (int r = 0; r < H; ++r) {
            const int ty = r * 255 / H - 127;
            for (int x = 0; x < W; ++x) {
                const int tx = (W - x) * 255 / W - 127;
                int v = ((tx * tx * tx / 128 / 128 + ty * ty * ty / 128 / 128) * (128 - g)) / 128 + 128;
                // Both cubes together can leave the byte range. For g = 8 the value is held to
                // 8..247, so noise of -8..8 cannot wrap it.
                v = std::clamp(v, g, 255 - g);
                put(row(r) + x, v + noise());
            }
        }
        break;
    case 7: {
        const int k = std::min(W / 6, 16);
        const int a = H * H / 4;
        for (int r = 0; r < H; ++r) {
            const int t = r * 255 / H - 127;
            BYTE* p = row(r);
            // The factor (64 - g) * 2 leaves room for two rounds of noise, this one and the one at
            // the end of the row. For g = 8 the curve spans 19..237, or 3..253 with both.
            for (int x = 0; x < W; ++x) put(p + x, (t * t * t / 128 / 128 * (64 - g) * 2) / 128 + 128 + noise());
            // The rounded ends need a face at least six pixels wide and two high.
            if (k > 0 && a > 0) {
                const int yy = r - H / 2;
                // The ends are bounded by parabolas. For W = 60 and H = 20, k is 10 and a is 100:
                // in the middle row the limit is 20, so columns 0..9 and 51..59 are shaded, while
                // in row 0 it is 30 and none are.
                const int limit = k * yy * yy / a + W / 2 - k;
                for (int x = 0; x < W; ++x) {
                    const int xx = x - W / 2;
                    if (xx > limit) put(p + x, g + 128 * (W - x) / k);
                    if (xx + limit < 0) put(p + x, (255 - g) - 128 * x / k);
                }
            }
            for (int x = 0; x < W; ++x) put(p + x, p[x] + noise());
        }
        break;
    }
    case 8: {
        // The last pass adds to what the strokes have left, so untouched pixels must start at 0.
        face.Fill(0);
        const int side = std::min(W, H);
        for (int j = 0; j < 200; ++j) {
            const int x0 = random() / std::max(32767 / W, 1);
            const int y0 = random() / std::max(32767 / H, 1);
            const int length = random() / std::max(32767 / side, 1) / 2;
            // Stroke values are 0..40, and B below sets aside those 40. For g = 8, B is 99 and the
            // sum is at most 40 + 98 + 99 + 16 = 253.
            const BYTE c = static_cast<BYTE>(random() / 819);
            for (int i = 0; i < length; ++i) {
                if (x0 - i > 0 && y0 + i < H) face.SetPixelIndex(x0 - i, y0 + i, c);
                if (x0 + i < W && y0 - i >= 1) face.SetPixelIndex(W - x0 + i, y0 - i, c);
            }
        }
        const int B = ((255 - g) - g - 40) / 2;
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x)
                put(row(r) + x, row(r)[x] + r * B / H + B * (W - x) / W + (random() / (32767 / std::max(2 * g, 1))) % 256);
        break;
    }
    // Noise alone around entry 128, the plain face colour: 120..136 for g = 8.
    default:
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) put(row(r) + x, 128 + noise());
        break;
    }
}

} // namespace ardeno::detail
