// CxDib: header, colour table and bottom-up pixel rows in one owned block.
#include <ardeno/xdib.h>

#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Holds an image as one block: header, colour table, then pixel rows with the bottom row first.
// Create fixes the format, and Palette and GetBits find their parts from the sizes it stores, so
// those members must always match the block. Pixel access by index and Draw work on 8-bit images
// only. Without a block, readers give null or zero and writers do nothing.
CxDib::~CxDib() = default;

void CxDib::Clear()
{
    m_pBuffer.reset();
    m_header = BITMAPINFOHEADER{};
    m_lineWidth = 0;
    m_paletteSize = 0;
}

// Discards the old image, caps both sides at kMaxSide and rounds the depth up to 1, 4, 8 or 24
// bits: 5 becomes 8, and anything above 8 becomes 24.
BYTE* CxDib::Create(DWORD width, DWORD height, WORD bitCount)
{
    Clear();
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
    if (bitCount <= 1) bitCount = 1;
    else if (bitCount <= 4) bitCount = 4;
    else if (bitCount <= 8) bitCount = 8;
    else bitCount = 24;
    // Rows are padded to whole 32-bit units: 10 pixels of 8 bits are 80 bits, (80 + 31) / 32 gives
    // 3 units, so a row takes 12 bytes.
    m_lineWidth = ((static_cast<DWORD>(bitCount) * width + 31) / 32) * 4;
    // 24-bit pixels carry their own colour and need no table.
    m_paletteSize = bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;

    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biWidth = static_cast<LONG>(width);
    m_header.biHeight = static_cast<LONG>(height);
    m_header.biPlanes = 1;
    m_header.biBitCount = bitCount;
    m_header.biCompression = 0;
    m_header.biSizeImage = m_lineWidth * height;
    // An image with an empty side keeps its header but gets no block, so GetBits stays null.
    if (width == 0 || height == 0) return nullptr;

    const size_t size = sizeof(BITMAPINFOHEADER) + m_paletteSize * sizeof(RGBQUAD) + m_header.biSizeImage;
    m_pBuffer = std::make_unique<BYTE[]>(size);
    std::memset(m_pBuffer.get(), 0, size);
    // The copy makes the block a complete bitmap by itself; the methods here read `m_header`.
    std::memcpy(m_pBuffer.get(), &m_header, sizeof m_header);
    return GetBits();
}

RGBQUAD* CxDib::Palette() const
{
    return m_pBuffer ? reinterpret_cast<RGBQUAD*>(m_pBuffer.get() + sizeof(BITMAPINFOHEADER)) : nullptr;
}

BYTE* CxDib::GetBits() const
{
    return m_pBuffer ? m_pBuffer.get() + sizeof(BITMAPINFOHEADER) + m_paletteSize * sizeof(RGBQUAD) : nullptr;
}

void CxDib::SetPaletteIndex(BYTE index, BYTE red, BYTE green, BYTE blue)
{
    RGBQUAD* palette = Palette();
    // In a 16-colour image, for example, an index of 16 or more is ignored.
    if (!palette || index >= m_paletteSize) return;
    palette[index] = RGBQUAD{blue, green, red, 0};
}

RGBQUAD CxDib::GetPaletteIndex(BYTE index) const
{
    const RGBQUAD* palette = Palette();
    if (!palette || index >= m_paletteSize) return RGBQUAD{0, 0, 0, 0};
    return palette[index];
}

void CxDib::SetPixelIndex(long x, long y, BYTE index)
{
    BYTE* bits = GetBits();
    if (!bits || m_header.biBitCount != 8 || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight) return;
    // Callers count `y` from the top while memory starts at the bottom: in an image 3 rows high, y
    // = 0 lies at row 2, that is 2 * m_lineWidth bytes in.
    bits[static_cast<size_t>(m_header.biHeight - 1 - y) * m_lineWidth + static_cast<size_t>(x)] = index;
}

BYTE CxDib::GetPixelIndex(long x, long y) const
{
    const BYTE* bits = GetBits();
    if (!bits || m_header.biBitCount != 8 || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight) return 0;
    return bits[static_cast<size_t>(m_header.biHeight - 1 - y) * m_lineWidth + static_cast<size_t>(x)];
}

// Writes the byte over whole rows, padding included. Below 8 bits one byte spans several pixels:
// at 4 bits, 0x11 gives both of its pixels index 1.
void CxDib::Fill(BYTE index)
{
    if (BYTE* bits = GetBits()) std::memset(bits, index, m_header.biSizeImage);
}

// Moves each table colour towards `colour`: at 25 percent a component of 200 with target 100
// becomes (200 * 75 + 100 * 25) / 100 = 175. The table is overwritten, so repeated calls add up;
// images without a table stay unchanged.
void CxDib::BlendPalette(COLORREF colour, long percent)
{
    RGBQUAD* palette = Palette();
    if (!palette) return;
    const long p = std::clamp(percent, 0L, 100L);
    const auto mix = [p](BYTE component, BYTE target) {
        return static_cast<BYTE>((component * (100 - p) + target * p) / 100);
    };
    for (int i = 0; i < m_paletteSize; ++i) {
        palette[i].rgbRed = mix(palette[i].rgbRed, GetRValue(colour));
        palette[i].rgbGreen = mix(palette[i].rgbGreen, GetGValue(colour));
        palette[i].rgbBlue = mix(palette[i].rgbBlue, GetBValue(colour));
    }
}

void CxDib::Clone(const CxDib& source)
{
    // Clear would otherwise free the very block that is to be copied.
    if (&source == this) return;
    Clear();
    if (!source.m_pBuffer) return;
    // These members come first because the block size is computed from them.
    m_header = source.m_header;
    m_lineWidth = source.m_lineWidth;
    m_paletteSize = source.m_paletteSize;
    const size_t size = sizeof(BITMAPINFOHEADER) + m_paletteSize * sizeof(RGBQUAD) + m_header.biSizeImage;
    m_pBuffer = std::make_unique<BYTE[]>(size);
    std::memcpy(m_pBuffer.get(), source.m_pBuffer.get(), size);
}

// Returns the height drawn, or 0 when there is no context, no 8-bit image or no bitmap could be
// made.
long CxDib::Draw(CDC* pDC, long x, long y) const
{
    const BYTE* bits = GetBits();
    if (!pDC || !bits || m_header.biBitCount != 8) return 0;
    const int width = m_header.biWidth;
    const int height = m_header.biHeight;
    // The device takes 32-bit rows top-down; every pixel is its palette colour.
    std::vector<BYTE> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const RGBQUAD* palette = Palette();
    for (int row = 0; row < height; ++row) {
        const BYTE* source = bits + static_cast<size_t>(height - 1 - row) * m_lineWidth;
        BYTE* target = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
        for (int col = 0; col < width; ++col) {
            // An 8-bit image always has 256 table entries, so any byte is a valid index.
            const RGBQUAD& c = palette[source[col]];
            target[col * 4 + 0] = c.rgbBlue;
            target[col * 4 + 1] = c.rgbGreen;
            target[col * 4 + 2] = c.rgbRed;
            target[col * 4 + 3] = 0xFF;
        }
    }
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height, 1, 32, pixels.data())) return 0;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* old = memDC.SelectObject(&bitmap);
    pDC->SetStretchBltMode(COLORONCOLOR);
    pDC->BitBlt(static_cast<int>(x), static_cast<int>(y), width, height, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
    return height;
}
