// Basic types of the framework layer, kept with their classic names so that host code written
// for the original platform compiles unchanged.
#pragma once

#include <ardeno/export.h>

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
/// 64-bit on every target, and distinct from long so that archive overloads keep their width.
using LONGLONG = long long;
using ULONGLONG = unsigned long long;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using TCHAR = char;
using WCHAR = char16_t;
using UCHAR = unsigned char;
using COLORREF = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPINT = int*;
using PINT = int*;
using LPLONG = LONG*;
using LPDWORD = DWORD*;
using LPWORD = WORD*;
using LPUINT = UINT*;

/// Opaque handles: hosts only compare them with null and pass them back.
struct HWND__;
using HWND = HWND__*;
// An incomplete type of its own, so that the compiler rejects an HWND where an HINSTANCE is
// expected, although both are plain pointers. HMODULE is the same type and mixes freely with
// HINSTANCE.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

#ifndef TRUE
// The guards let a header that defined TRUE or FALSE earlier keep its definition.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Packs red into the lowest byte, so RGB(0x12, 0x34, 0x56) gives 0x00563412, the reverse of the
// usual RRGGBB notation. Each channel is widened before its shift, and the top byte stays 0. A
// BYTE parameter keeps only the low 8 bits of what is passed: 256 arrives as 0.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// The result is unsigned: a coordinate of -1 packed into 16 bits comes back as 65535, so callers
// that expect negative values must cast it to SHORT.
constexpr WORD LOWORD(DWORD_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
// Takes bits 16 to 31 even where DWORD_PTR is 64 bits wide; anything above them is dropped.
constexpr WORD HIWORD(DWORD_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Combines the halves as unsigned values and converts last, so a high word of 0x8000 or more never
// gets shifted into a sign bit. Such a high word makes the result negative.
constexpr LONG MAKELONG(WORD lo, WORD hi) { return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16)); }

// POINT, SIZE and RECT have no default values: a local declared without an initialiser holds
// indeterminate numbers. The C-classes derived from them start at zero and add no data members, so
// copying one into its plain base loses nothing.
struct ARDENO_API POINT {
    LONG x;
    LONG y;
};
struct ARDENO_API SIZE {
    LONG cx;
    LONG cy;
};
struct ARDENO_API RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class ARDENO_API CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int x, int y) : SIZE{x, y} {}
    CSize(const SIZE& s) : SIZE(s) {}
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
    // An exact match for two CSize operands, needed for the same reason as the pair in CPoint.
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
    CSize operator+(const SIZE& o) const { return CSize(cx + o.cx, cy + o.cy); }
    CSize operator-(const SIZE& o) const { return CSize(cx - o.cx, cy - o.cy); }
    void operator+=(const SIZE& o) { cx += o.cx; cy += o.cy; }
    void operator-=(const SIZE& o) { cx -= o.cx; cy -= o.cy; }
};

class ARDENO_API CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    CPoint(const POINT& p) : POINT(p) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    // Exact matches, so that comparing two points is not ambiguous with the reversed form.
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
    CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    // The operand's type picks the meaning: point minus size is a moved point, while point minus
    // point is the distance between them, as a CSize.
    CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
    void operator+=(const SIZE& s) { x += s.cx; y += s.cy; }
    void operator-=(const SIZE& s) { x -= s.cx; y -= s.cy; }
};

/// A rectangle with the classic semantics: right and bottom are exclusive for Width/Height and
/// PtInRect; the grid's own geometry treats them as inclusive where it says so.
class ARDENO_API CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // The size is added to the corner, giving exclusive edges: corner (5, 5) with size 10 x 20
    // ends at (15, 25), and Width() returns 10 again.
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    // Negative while left and right are swapped; call NormalizeRect first where the edges may come
    // in either order.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero, so the centre between 0 and 5 is 2 and the one between
    // -5 and 0 is -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Inverted rectangles count as empty too. IsRectNull is stricter: {5, 5, 5, 5} is empty but
    // not null.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Dereferences `r` unchecked, so it must not be null.
    void CopyRect(LPCRECT r) { *static_cast<RECT*>(this) = *r; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Moves both opposite edges, so the width grows by 2 * dx and the height by 2 * dy.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Nothing stops the edges from crossing: {0, 0, 4, 4} deflated by 3 becomes {3, 3, 1, 1},
    // which IsRectEmpty reports as empty.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    // Swaps crossed edges, for example after a drag up and to the left: {10, 10, 0, 0} becomes {0,
    // 0, 10, 10}. Without this PtInRect would reject every point.
    void NormalizeRect()
    {
        if (left > right) { LONG t = left; left = right; right = t; }
        if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
    }
    // Takes the inner one of each pair of edges. Each result edge depends only on the same edge of
    // the inputs, so `a` or `b` may point to this rectangle itself.
    BOOL IntersectRect(LPCRECT a, LPCRECT b)
    {
        left = a->left > b->left ? a->left : b->left;
        top = a->top > b->top ? a->top : b->top;
        right = a->right < b->right ? a->right : b->right;
        bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
        // Rectangles that merely touch do not intersect: {0, 0, 10, 10} and {10, 0, 20, 10} give
        // left = right = 10. The leftover edges are then zeroed, so a failed call always leaves a
        // null rectangle.
        if (IsRectEmpty()) { SetRectEmpty(); return FALSE; }
        return TRUE;
    }
    // The smallest rectangle around both inputs, including area that neither covers.
    BOOL UnionRect(LPCRECT a, LPCRECT b)
    {
        const CRect ra(*a), rb(*b);
        // An empty input is left out, as its position would otherwise stretch the result. When
        // both are empty the result is a copy of `b`, not necessarily zeroed, and the answer is
        // FALSE.
        if (ra.IsRectEmpty()) { *this = rb; return !rb.IsRectEmpty(); }
        if (rb.IsRectEmpty()) { *this = ra; return TRUE; }
        left = ra.left < rb.left ? ra.left : rb.left;
        top = ra.top < rb.top ? ra.top : rb.top;
        right = ra.right > rb.right ? ra.right : rb.right;
        bottom = ra.bottom > rb.bottom ? ra.bottom : rb.bottom;
        return TRUE;
    }
    bool operator==(const RECT& o) const { return left == o.left && top == o.top && right == o.right && bottom == o.bottom; }
    // The cast selects the RECT overload; without it this operator would call itself forever.
    bool operator==(const CRect& o) const { return *this == static_cast<const RECT&>(o); }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    // Lets a CRect be passed where a function takes a RECT pointer. The pointer refers to this
    // object, so writes through it change the rectangle and it must not outlive it.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

/// The font record with the classic field names; the face name is single-byte text.
constexpr int LF_FACESIZE = 32;
// A plain record without defaults; zero it before filling in single fields. The face name has room
// for 31 bytes and the terminating zero, counted in bytes, so a name in a multi-byte code page
// fits fewer characters.
struct ARDENO_API LOGFONT {
    // Negative values give the character height, positive ones the cell height: 9 points at 96 dpi
    // is 9 * 96 / 72 = 12, stored as -12.
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
using LPLOGFONT = LOGFONT*;

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// The common head of notification records: a larger record places it first, so that a handler can
// read `code` through an LPNMHDR before casting to the full type.
struct ARDENO_API NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;
