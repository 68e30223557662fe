// Pixel formulas of the textures. Rows r count from the bottom row of the buffer (its storage
// order), columns c from the left; indexes wrap modulo 256 and divisions truncate towards zero.
#include "tooltip/draw/textures.h"

#include <algorithm>

namespace ardeno::detail {

void FillTexturePalette(CCeXDib& dib, COLORREF begin, COLORREF middle, COLORREF end, int coloring)
{
    const auto mix = [](int a, int b, int weight) { return static_cast<BYTE>((a * (128 - weight) + b * weight) / 128); };
    const auto entry = [&](int index, COLORREF from, COLORREF to, int weight) {
        dib.SetPaletteIndex(static_cast<BYTE>(index), mix(GetRValue(from), GetRValue(to), weight),
                            mix(GetGValue(from), GetGValue(to), weight), mix(GetBValue(from), GetBValue(to), weight));
    };
    for (int k = 0; k <= 127; ++k) entry(k, end, middle, k);
    for (int k = 1; k <= 128; ++k) entry(127 + k, middle, begin, k);
    dib.BlendPalette(begin, std::min(coloring, 100));
}

namespace {

int Cube(int t)
{
    return (t * t * t / 128) / 128;
}

struct Buffer {
    BYTE* bits;
    int W;
    int H;
    int line;
    BYTE* Row(int r) const { return bits + static_cast<size_t>(r) * static_cast<size_t>(line); }
};

void Put(BYTE* p, int value)
{
    *p = static_cast<BYTE>(value & 0xFF);
}

// Hard bump: a horizontal bump with a bevel of width up to S along both sides that bends in
// towards the top and bottom. The bevel needs a face at least six pixels wide; a narrower face
// keeps the plain bump.
void HardBump(const Buffer& b, int g, const std::function<int()>& noise)
{
    const int W = b.W, H = b.H;
    const int S = std::min(W / 6, 16);
    const int quarter = H * H / 4;
    for (int r = 0; r < H; ++r) {
        const int tr = 255 * r / H - 127;
        BYTE* p = b.Row(r);
        for (int c = 0; c < W; ++c) Put(p + c, Cube(tr) * (64 - g) * 2 / 128 + 128 + noise());
        if (S > 0) {
            const int d = r - H / 2;
            const int E = (quarter > 0 ? d * S * d / quarter : 0) + W / 2 - S;
            for (int c = 0; c < W; ++c) {
                const int u = c - W / 2;
                if (u > E) Put(p + c, (128 * (W - c) / S) % 256 + g);
                if (u + E < 0) Put(p + c, (255 - g) - (128 * c / S) % 256);
            }
        }
        for (int c = 0; c < W; ++c) Put(p + c, p[c] + noise());
    }
}

// Metal: 200 diagonal streaks of random shade over a diagonal ramp.
void Metal(CCeXDib& dib, const Buffer& b, int g, const ShadeRandom& random)
{
    const int W = b.W, H = b.H;
    dib.Fill(0);
    const int side = std::min(W, H);
    // The divisors reach 0 on sides above 32767; such a side takes every draw as 0 .. 1.
    const auto scaled = [&](int extent) { return random() / std::max(32767 / extent, 1); };
    for (int streak = 0; streak < 200; ++streak) {
        const int x0 = scaled(W);
        const int y0 = scaled(H);
        const int L = scaled(side);
        const BYTE k = static_cast<BYTE>(random() / 819);
        for (int i = 0; i < L / 2; ++i) {
            if (x0 - i > 0 && y0 + i < H) dib.SetPixelIndex(x0 - i, y0 + i, k);
            if (x0 + i < W && y0 - i > 0) dib.SetPixelIndex(x0 + i, y0 - i, k);
        }
    }
    const int A = (215 - 2 * g) / 2;
    const int D = 32767 / std::max(2 * g, 1);
    for (int r = 0; r < H; ++r) {
        BYTE* p = b.Row(r);
        for (int c = 0; c < W; ++c) Put(p + c, p[c] + (A * (W - c) / W) % 256 + A * r / H + random() / D);
    }
}

} // namespace

void FillTexturePixels(CCeXDib& dib, DWORD effect, int g, const ShadeRandom& random)
{
    BYTE* bits = dib.GetBits();
    if (!bits || dib.GetBitCount() != 8) return;
    g = std::clamp(g, 0, 255);
    const Buffer b{bits, static_cast<int>(dib.GetWidth()), static_cast<int>(dib.GetHeight()),
                   static_cast<int>(dib.GetLineWidth())};
    const int W = b.W, H = b.H;
    const std::function<int()> noise = [&] { return ShadeNoise(random(), g); };
    const int A = (255 - 2 * g) / 2;
    const int B = 255 - 2 * g;
    const auto each = [&](auto index) {
        for (int r = 0; r < H; ++r) {
            BYTE* p = b.Row(r);
            for (int c = 0; c < W; ++c) Put(p + c, index(c, r));
        }
    };
    switch (effect) {
    case CPPDrawManager::EFFECT_DIAGSHADE:
        each([&](int c, int r) { return (A * (W - c) / W) % 256 + (A * r / H) % 256 + g + noise(); });
        break;
    case CPPDrawManager::EFFECT_HSHADE: each([&](int, int r) { return B * r / H + g + noise(); }); break;
    case CPPDrawManager::EFFECT_VSHADE: each([&](int c, int) { return B * (W - c) / W + g + noise(); }); break;
    case CPPDrawManager::EFFECT_HBUMP:
        each([&](int, int r) { return Cube(255 * r / H - 127) * (128 - g) / 128 + 128 + noise(); });
        break;
    case CPPDrawManager::EFFECT_VBUMP:
        each([&](int c, int) { return Cube(255 * (W - c) / W - 127) * (128 - g) / 128 + 128 + noise(); });
        break;
    case CPPDrawManager::EFFECT_SOFTBUMP:
        each([&](int c, int r) {
            int v = (Cube(255 * (W - c) / W - 127) + Cube(255 * r / H - 127)) * (128 - g) / 128 + 128;
            if (v < g) v = g;
            if (v > 255 - g) v = 255 - g;
            return v + noise();
        });
        break;
    case CPPDrawManager::EFFECT_HARDBUMP: HardBump(b, g, noise); break;
    case CPPDrawManager::EFFECT_METAL: Metal(dib, b, g, random); break;
    default: each([&](int, int) { return 128 + noise(); }); break;
    }
}

} // namespace ardeno::detail
