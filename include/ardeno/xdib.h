// CxDib: a small palettised bitmap in the device-independent layout (a 40-byte information
// header, the colour table, then the pixel rows bottom-up, each padded to 4 bytes), used for the
// shaded faces of push-button cells.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/types.h>

#include <cstdint>
#include <memory>

class CDC;

#pragma pack(push, 1)
struct ARDENO_API BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
struct ARDENO_API RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the information header is 40 bytes");

class ARDENO_API CxDib {
public:
    CxDib() = default;
    ~CxDib();
    CxDib(const CxDib&) = delete;
    CxDib& operator=(const CxDib&) = delete;

    /// Width and height are clamped to 0 .. kMaxSide; the bit count is rounded up to 1, 4, 8 or
    /// 24. Returns the pixel block, null when the bitmap is empty.
    BYTE* Create(DWORD width, DWORD height, WORD bitCount);
    void Clear();
    void SetPaletteIndex(BYTE index, BYTE red, BYTE green, BYTE blue);
    RGBQUAD GetPaletteIndex(BYTE index) const;
    /// Coordinates from the top; ignored outside the bitmap.
    void SetPixelIndex(long x, long y, BYTE index);
    BYTE GetPixelIndex(long x, long y) const;
    void Fill(BYTE index);
    BYTE* GetBits() const;
    /// Every palette entry moves towards the colour by `percent` (clamped to 100).
    void BlendPalette(COLORREF colour, long percent);
    void Clone(const CxDib& source);
    /// Copies the pixels to the device unscaled with their top-left corner at (x, y).
    long Draw(CDC* pDC, long x, long y) const;

    bool IsValid() const { return m_pBuffer != nullptr; }
    DWORD GetWidth() const { return static_cast<DWORD>(m_header.biWidth); }
    DWORD GetHeight() const { return static_cast<DWORD>(m_header.biHeight); }
    WORD GetBitCount() const { return m_header.biBitCount; }
    DWORD GetLineWidth() const { return m_lineWidth; }
    WORD GetPaletteSize() const { return m_paletteSize; }
    const BITMAPINFOHEADER& GetHeader() const { return m_header; }

    /// Faces are as large as a cell; anything larger is refused.
    static constexpr DWORD kMaxSide = 8192;

private:
    RGBQUAD* Palette() const;

    std::unique_ptr<BYTE[]> m_pBuffer;
    BITMAPINFOHEADER m_header{};
    DWORD m_lineWidth = 0;
    WORD m_paletteSize = 0;
};
