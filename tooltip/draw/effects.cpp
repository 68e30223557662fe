// Background fills: solid, the 64-band gradients and the textures.
#include <ardeno/tooltip/ppdrawmanager.h>

#include "tooltip/draw/area_pixels.h"
#include "tooltip/draw/textures.h"

#include <algorithm>

// Fills a rectangle with a solid colour, a gradient or a texture. FillEffect picks the fill:
// gradients go to FillGradient, once or as two halves meeting in the middle, and textures to
// FillTexture. That method rebuilds the shared member m_texture on each call, then draws it
// directly or repeats it through Tile when the area is larger than one texture.
CPPDrawManager::CPPDrawManager() = default;

CPPDrawManager::~CPPDrawManager() = default;

namespace {

COLORREF Band(COLORREF from, COLORREF to, int k)
{
    // Band 0 is exactly `from`, but band 63 stops just short of `to`: from 0 to 255 it gives 255 *
    // 63 / 64 = 251.
    const auto channel = [k](int a, int b) { return static_cast<BYTE>((a * (64 - k) + b * k) / 64); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

} // namespace

void CPPDrawManager::FillGradient(CDC* pDC, LPCRECT rect, COLORREF from, COLORREF to, BOOL horizontal)
{
    if (!pDC || !rect) return;
    const long long start = horizontal ? rect->left : rect->top;
    const long long length = horizontal ? rect->right - rect->left : rect->bottom - rect->top;
    if (length <= 0 || rect->right <= rect->left || rect->bottom <= rect->top) return;
    for (int k = 0; k < 64; ++k) {
        // Each band starts where the previous one ends, so rounding leaves no gaps and the last
        // band ends exactly at the far edge. The product is formed in 64 bits.
        const int a = static_cast<int>(start + length * k / 64);
        const int b = static_cast<int>(start + length * (k + 1) / 64);
        // Areas shorter than 64 pixels have empty bands. With length 10, bands 0 to 5 are empty
        // and band 6 covers the first pixel.
        if (b <= a) continue;
        const CRect band = horizontal ? CRect(a, rect->top, b, rect->bottom) : CRect(rect->left, a, rect->right, b);
        pDC->FillSolidRect(&band, Band(from, to, k));
    }
}

void CPPDrawManager::FillEffect(CDC* pDC, DWORD effect, LPCRECT rect, COLORREF begin, COLORREF middle, COLORREF end,
                                BYTE granularity, BYTE coloring)
{
    if (!pDC || !rect) return;
    const CRect r(*rect);
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The sum is taken in 64 bits because two large coordinates can exceed an int. For an odd
    // width the right half gets the extra pixel: 0 to 5 splits at 2.
    const int midX = static_cast<int>((static_cast<long long>(r.left) + r.right) / 2);
    const int midY = r.top + r.Height() / 2;
    switch (effect) {
    case EFFECT_HGRADIENT: FillGradient(pDC, &r, begin, end, TRUE); break;
    case EFFECT_VGRADIENT: FillGradient(pDC, &r, begin, end, FALSE); break;
    case EFFECT_HCGRADIENT:
        FillGradient(pDC, CRect(r.left, r.top, midX, r.bottom), begin, end, TRUE);
        // The second half runs the colours backwards, so `end` lies in the centre and `begin` at
        // both edges.
        FillGradient(pDC, CRect(midX, r.top, r.right, r.bottom), end, begin, TRUE);
        break;
    case EFFECT_VCGRADIENT:
        FillGradient(pDC, CRect(r.left, r.top, r.right, midY), begin, end, FALSE);
        FillGradient(pDC, CRect(r.left, midY, r.right, r.bottom), end, begin, FALSE);
        break;
    case EFFECT_3HGRADIENT:
        FillGradient(pDC, CRect(r.left, r.top, midX, r.bottom), begin, middle, TRUE);
        FillGradient(pDC, CRect(midX, r.top, r.right, r.bottom), middle, end, TRUE);
        break;
    case EFFECT_3VGRADIENT:
        FillGradient(pDC, CRect(r.left, r.top, r.right, midY), begin, middle, FALSE);
        FillGradient(pDC, CRect(r.left, midY, r.right, r.bottom), middle, end, FALSE);
        break;
    case EFFECT_NOISE:
    case EFFECT_DIAGSHADE:
    case EFFECT_HSHADE:
    case EFFECT_VSHADE:
    case EFFECT_HBUMP:
    case EFFECT_VBUMP:
    case EFFECT_SOFTBUMP:
    case EFFECT_HARDBUMP:
    case EFFECT_METAL: FillTexture(pDC, effect, r, begin, middle, end, granularity, coloring); break;
    default: pDC->FillSolidRect(&r, begin); break;
    }
}

void CPPDrawManager::FillTexture(CDC* pDC, DWORD effect, const CRect& r, COLORREF begin, COLORREF middle, COLORREF end,
                                 BYTE granularity, BYTE coloring)
{
    using namespace ardeno::detail;
    // A window-sized area makes one texture of at most kMaxTextureSide a side and repeats it
    // over the part the context shows.
    const int W = std::min(r.Width(), kMaxTextureSide);
    const int H = std::min(r.Height(), kMaxTextureSide);
    // The depth must be 8 bits: FillTexturePixels writes palette indexes and returns without
    // drawing on any other depth.
    if (!m_texture.Create(static_cast<DWORD>(W), static_cast<DWORD>(H), 8)) return;
    FillTexturePalette(m_texture, begin, middle, end, coloring);
    FillTexturePixels(m_texture, effect, granularity, Random);
    if (W == r.Width() && H == r.Height()) {
        m_texture.Draw(pDC, r.left, r.top);
        return;
    }
    CBitmap bitmap;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    if (!bitmap.CreateCompatibleBitmap(pDC, W, H)) return;
    CBitmap* old = memDC.SelectObject(&bitmap);
    m_texture.Draw(&memDC, 0, 0);
    const CRect visible = VisibleArea(pDC, r);
    if (!visible.IsRectEmpty()) {
        // Whole tiles from the area's corner, so the pattern does not depend on the clip.
        const int left = r.left + (visible.left - r.left) / W * W;
        const int top = r.top + (visible.top - r.top) / H * H;
        // The first tile may begin up to one tile before the visible part, where the clip discards
        // the surplus. With W = 100 and the visible part starting 250 pixels in, tiling starts at
        // 200.
        Tile(pDC, left, top, visible.right - left, visible.bottom - top, &memDC, 0, 0, W, H);
    }
    // The bitmap has to leave the memory context before both are destroyed at the end of the
    // scope.
    memDC.SelectObject(old);
}

void CPPDrawManager::Tile(CDC* pDestDC, int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc,
                          int tileWidth, int tileHeight)
{
    if (!pDestDC || !pSrcDC || tileWidth <= 0 || tileHeight <= 0 || width <= 0 || height <= 0) return;
    for (int top = 0; top < height; top += tileHeight) {
        // The last row and column are cut to what remains: height 25 with tiles of 10 gives rows
        // of 10, 10 and 5.
        const int h = std::min(tileHeight, height - top);
        for (int left = 0; left < width; left += tileWidth) {
            const int w = std::min(tileWidth, width - left);
            pDestDC->BitBlt(x + left, y + top, w, h, pSrcDC, xSrc, ySrc, SRCCOPY);
        }
    }
}
