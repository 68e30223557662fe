// Drawing objects of the framework: pens, brushes, fonts, bitmaps and regions. A GDI object owns
// an opaque platform handle; Detach() hands the handle out so that deleting the object leaves it
// alone, and DeleteObject() releases it.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

class CDC;

using HGDIOBJ = void*;
using HPEN = void*;
using HBITMAP = void*;

/// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
constexpr int PS_STYLE_MASK = 0x0000000F;

/// Hatch styles.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

/// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_GUI_FONT = 17;

/// Region combination modes and results.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

struct ARDENO_API BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

struct ARDENO_API LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct ARDENO_API LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    UINT_PTR lbHatch;
};
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HATCHED = 2;
constexpr UINT BS_PATTERN = 3;

class ARDENO_API CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ Detach();
    BOOL Attach(HGDIOBJ handle);
    BOOL DeleteObject();
    /// The object record (LOGFONT, LOGPEN, LOGBRUSH, BITMAP) into `buffer`; bytes written, 0 on failure.
    int GetObject(int count, LPVOID buffer) const;
    BOOL CreateStockObject(int index);

    HGDIOBJ m_hObject = nullptr;

protected:
    /// Releases the platform object behind the handle.
    virtual void ReleaseHandle(HGDIOBJ handle);
};

class ARDENO_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    BOOL CreatePen(int style, int width, COLORREF colour);
    BOOL CreatePenIndirect(const LOGPEN* pen);
    int GetLogPen(LOGPEN* pen) const;
    static CPen* FromHandle(HPEN handle);
};

class CBitmap;

class ARDENO_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(int hatch, COLORREF colour) { CreateHatchBrush(hatch, colour); }
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatch, COLORREF colour);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* brush) const;
    static CBrush* FromHandle(void* handle);
};

class ARDENO_API CFont : public CGdiObject {
public:
    CFont() = default;
    /// The face goes through the font substitution table (faces of the original platform to the
    /// faces installed here); a negative height is the character height, a positive one the cell
    /// height, in pixels.
    BOOL CreateFontIndirect(const LOGFONT* font);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    /// Height in tenths of a point (at 96 dpi).
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* font) const;
    static CFont* FromHandle(void* handle);
};

class ARDENO_API CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    /// A 32-bit colour bitmap, black.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    /// The library's bitmap resource with that id.
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCTSTR resourceName);
    int GetBitmap(BITMAP* info) const;
    CSize GetBitmapDimension() const;
    COLORREF GetPixel(int x, int y) const;
    static CBitmap* FromHandle(HBITMAP handle);
};

class ARDENO_API CRgn : public CGdiObject {
public:
    CRgn() = default;
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT rect) const;
    int GetRgnBox(LPRECT rect) const;
    int OffsetRgn(int dx, int dy);
    BOOL SetRectRgn(int left, int top, int right, int bottom);
    BOOL EqualRgn(const CRgn* other) const;
    static CRgn* FromHandle(void* handle);
};

namespace ardeno {

/// Writes a PNG file (the path in the active code page); false when that fails.
ARDENO_API bool SaveBitmapPng(CBitmap& bitmap, const char* path);

/// The face the toolkit draws for a face name of the original platform (UTF-8 in and out):
/// 굴림 → NanumGothic, Times New Roman → Liberation Serif, Arial → Liberation Sans,
/// Verdana and MS Sans Serif → DejaVu Sans; other names are kept.
ARDENO_API const char* SubstituteFontFace(const char* utf8Face);

} // namespace ardeno
