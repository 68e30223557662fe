// The per-pixel work of blending, shadows and pictures, on images, so that the drawing calls
// only read an area of the context, change it and write it back.
#pragma once

#include <ardeno/platform/types.h>

#include <QImage>
#include <QRect>

class CDC;

namespace ardeno::detail {

// Blur depths above this are taken as this: the box filter's cost grows with the area only,
// but a shadow wider than this is not a shadow.
constexpr int kMaxBlurDepth = 63;

// Every channel of `dest` inside `area` is multiplied by the mask's channel / 255 (the mask is
// brought to the area's size). With gradient the mask is shrunk into the area inset by half the
// odd depths over white and blurred by a depthX × depthY box first.
void ApplyShadow(QImage& dest, const QRect& area, const QImage& mask, bool gradient, int depthX, int depthY);

// The picture at the requested size with the effect bits applied; pixels of the mask colour
// (with useMask) become transparent. The result is ARGB32.
QImage PictureWithEffects(const QImage& picture, int cx, int cy, bool useMask, COLORREF mask, DWORD effect,
                          COLORREF fill);

// White where the picture is transparent, `grey` where it is not.
QImage ShadowMaskOf(const QImage& picture, BYTE grey);

// Draws the picture (with its shadow, when asked) over what the context shows at (x, y).
void DrawPictureOnDC(CDC* pDC, int x, int y, const QImage& picture, bool shadow, bool gradient, int shadowX,
                     int shadowY, int depthX, int depthY, BYTE shadowGrey);

// Pictures are brought to at most this size on a side.
constexpr int kMaxPictureSide = 4096;

// A picture of any source brought to (cx, cy), given the effect bits and drawn at (x, y), with
// its shadow when `shadow` is on and the effect has a shadow bit.
void DrawPictureWithEffects(CDC* pDC, int x, int y, int cx, int cy, const QImage& picture, bool useMask,
                            COLORREF mask, DWORD effect, BOOL shadow, int shadowX, int shadowY, int depthX,
                            int depthY, COLORREF fill, BYTE shadowGrey);

} // namespace ardeno::detail
