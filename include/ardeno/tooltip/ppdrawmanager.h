// CPPDrawManager: the drawing toolbox of the HTML tooltips. Background fills with gradients and
// textures, lines and rectangles in the border styles, blending for transparency, soft drop
// shadows, and pictures drawn with colour effects. CCeXDib is the palettised bitmap it uses as a
// texture buffer (the same bitmap the grid's shaded button faces are made of).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/types.h>
#include <ardeno/platform/wnd.h>
#include <ardeno/xdib.h>

class CImageList;

using CCeXDib = CxDib;

class ARDENO_API CPPDrawManager {
public:
    /// Background effects (any other code fills solid).
    enum {
        EFFECT_SOLID = 0,
        EFFECT_HGRADIENT,
        EFFECT_VGRADIENT,
        EFFECT_HCGRADIENT,
        EFFECT_VCGRADIENT,
        EFFECT_3HGRADIENT,
        EFFECT_3VGRADIENT,
        EFFECT_NOISE,
        EFFECT_DIAGSHADE,
        EFFECT_HSHADE,
        EFFECT_VSHADE,
        EFFECT_HBUMP,
        EFFECT_VBUMP,
        EFFECT_SOFTBUMP,
        EFFECT_HARDBUMP,
        EFFECT_METAL,
    };

    /// Border styles of lines and rectangles.
    enum {
        PEN_NULL = 0,
        PEN_SOLID = 1,
        PEN_DASH = 2,
        PEN_DOT = 3,
        PEN_DASHDOT = 4,
        PEN_DASHDOTDOT = 5,
        PEN_DOUBLE = 6,
    };

    /// Effect bits of pictures.
    enum {
        IMAGE_EFFECT_NONE = 0x0000,
        IMAGE_EFFECT_GRAYEN = 0x0001,
        IMAGE_EFFECT_DARKEN = 0x0002,
        IMAGE_EFFECT_LIGHTEN = 0x0004,
        IMAGE_EFFECT_MONOCHROME = 0x0008,
        IMAGE_EFFECT_SHADOW = 0x0100,
        IMAGE_EFFECT_GRADIENT_SHADOW = 0x0200,
        IMAGE_EFFECT_INVERT = 0x8000,
    };

    /// Textures are made at most this large on a side; a larger area repeats the texture.
    static constexpr int kMaxTextureSide = 2048;

    CPPDrawManager();
    ~CPPDrawManager();
    CPPDrawManager(const CPPDrawManager&) = delete;
    CPPDrawManager& operator=(const CPPDrawManager&) = delete;

    /// Fills the rectangle with the effect drawn from the three colours. Granularity is the noise
    /// of the textures (0..255); colouring moves their palette towards the begin colour (percent).
    void FillEffect(CDC* pDC, DWORD effect, LPCRECT rect, COLORREF begin, COLORREF middle, COLORREF end,
                    BYTE granularity = 0, BYTE coloring = 0);
    /// 64 bands from one colour to the other, left to right or top to bottom.
    void FillGradient(CDC* pDC, LPCRECT rect, COLORREF from, COLORREF to, BOOL horizontal);

    void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour, int penStyle = PEN_SOLID, int width = 1);
    /// Left and top edges in the light colour, right and bottom in the dark one.
    void DrawRectangle(CDC* pDC, LPCRECT rect, COLORREF light, COLORREF dark, int penStyle = PEN_SOLID, int width = 1);

    /// Mixes the source area onto the destination: opacity 100 copies, 0 leaves it unchanged.
    void Blend(CDC* pDestDC, int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int opacity);
    /// Darkens the destination area by the mask (white lets everything through); with gradient
    /// the mask is blurred by a box of the two depths.
    void DrawShadow(CDC* pDestDC, int x, int y, int width, int height, CBitmap* mask, BOOL gradient,
                    DWORD depthX, DWORD depthY);
    /// Repeats the source tile over the area, clipping the last row and column.
    void Tile(CDC* pDestDC, int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int tileWidth,
              int tileHeight);

    /// Pictures brought to (cx, cy) and drawn with the effect bits. Masked pictures leave the
    /// pixels of the mask colour out; a shadow bit adds a shadow at the offsets.
    void DrawBitmap(CDC* pDC, int x, int y, int cx, int cy, CBitmap* bitmap, BOOL useMask, COLORREF mask,
                    DWORD effect = IMAGE_EFFECT_NONE, BOOL shadow = FALSE, int shadowX = 4, int shadowY = 4,
                    int depthX = 7, int depthY = 7, COLORREF fill = 0);
    void DrawIcon(CDC* pDC, int x, int y, int cx, int cy, HICON icon, DWORD effect = IMAGE_EFFECT_NONE,
                  BOOL shadow = FALSE, int shadowX = 4, int shadowY = 4, int depthX = 7, int depthY = 7,
                  COLORREF fill = 0);
    void DrawImageList(CDC* pDC, int x, int y, int cx, int cy, CImageList* list, int index,
                       DWORD effect = IMAGE_EFFECT_NONE, BOOL shadow = FALSE, int shadowX = 4, int shadowY = 4,
                       int depthX = 7, int depthY = 7, COLORREF fill = 0);
    CSize GetSizeOfBitmap(CBitmap* bitmap) const;
    CSize GetSizeOfIcon(HICON icon) const;
    /// Whether the last picture drawn carried its own transparency.
    BOOL IsAlphaPicture() const { return m_bAlpha; }

    static COLORREF GrayColor(COLORREF colour);
    /// Each channel × f for 0 ≤ f < 1; other factors leave the colour.
    static COLORREF DarkenColor(COLORREF colour, double factor);
    /// Each channel × (1 + f), at most 255, for 0 < f ≤ 1; other factors leave the colour.
    static COLORREF LightenColor(COLORREF colour, double factor);
    /// The generator of the textures: 0 .. 32767.
    static int Random();

    /// The texture buffer of the last textured fill.
    const CCeXDib& GetTexture() const { return m_texture; }

private:
    void FillTexture(CDC* pDC, DWORD effect, const CRect& rect, COLORREF begin, COLORREF middle, COLORREF end,
                     BYTE granularity, BYTE coloring);

    CCeXDib m_texture;
    BOOL m_bAlpha = FALSE;
};
