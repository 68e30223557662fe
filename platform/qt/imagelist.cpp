// CImageList: images of one size, kept as separate pictures with their transparency.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/imagelist.h>

#include "platform/qt/dc_state.h"
#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_peer.h"

#include <vector>

namespace ardeno::detail {

// Keeps a list of equally sized ARGB pictures and paints them through a device context. A bitmap
// is taken as a horizontal strip: CutStrip slices it into separate images, a mask bitmap or a key
// colour makes pixels transparent, and the vector position of an image is its index. Create has to
// succeed first, because the other calls report failure or an empty value while the data is
// missing. The address of this struct doubles as the list handle, which ImageListImage turns back
// into a picture.
struct ImageListData {
    int cx = 0;
    int cy = 0;
    bool masked = false;
    COLORREF bk = CLR_NONE;
    std::vector<QImage> images;
};

} // namespace ardeno::detail

using namespace ardeno::detail;

namespace {

// Cuts a strip into images; pixels of the mask colour become transparent.
std::vector<QImage> CutStrip(const QImage& strip, int cx, int cy, bool useMask, QRgb mask)
{
    std::vector<QImage> out;
    if (cx <= 0 || cy <= 0 || strip.isNull()) return out;
    // Integer division drops an incomplete last image: a strip 70 wide with cx 16 gives 4 images
    // and ignores the last 6 columns.
    const int count = strip.width() / cx;
    for (int i = 0; i < count; ++i) {
        // The conversion guarantees 32 bits per pixel with alpha, which the QRgb access to the
        // scan lines below depends on.
        QImage image = strip.copy(i * cx, 0, cx, cy).convertToFormat(QImage::Format_ARGB32);
        if (useMask) {
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if ((line[x] & 0x00FFFFFF) == (mask & 0x00FFFFFF)) line[x] = 0;
            }
        }
        out.push_back(image);
    }
    return out;
}

// The result points into the bitmap's surface, so it must not outlive that surface. It is null for
// a null bitmap or a handle of another kind.
const QImage* ImageOf(CBitmap* bitmap)
{
    BitmapData* data = bitmap ? BitmapOf(bitmap->GetSafeHandle()) : nullptr;
    return data ? &data->surface->image : nullptr;
}

} // namespace

CImageList::CImageList() = default;

// Defaulted here, where ImageListData is a complete type, as a unique_ptr needs in order to delete
// it.
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    if (cx <= 0 || cy <= 0) return FALSE;
    // Replaces any earlier data, so old images and the background colour go. A bad size returns
    // before this and leaves the existing list alone.
    m_pData = std::make_unique<ImageListData>();
    m_pData->cx = cx;
    m_pData->cy = cy;
    m_pData->masked = (flags & ILC_MASK) != 0;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
    const QImage* image = ImageOf(&bitmap);
    // The bitmap's height becomes the image height, so the strip is a single row.
    if (!Create(cx, image->height(), mask == CLR_NONE ? 0 : ILC_MASK, 0, grow)) return FALSE;
    // A bitmap narrower than one image adds nothing, yet the call still succeeds with an empty
    // list.
    return Add(&bitmap, mask) >= 0 || image->width() < cx;
}

BOOL CImageList::DeleteImageList()
{
    const bool had = m_pData != nullptr;
    m_pData.reset();
    return had;
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    // Create and DeleteImageList discard this data, so a handle fetched before them must not be
    // used afterwards.
    return m_pData.get();
}

int CImageList::GetImageCount() const
{
    return m_pData ? static_cast<int>(m_pData->images.size()) : 0;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    const QImage* image = ImageOf(bitmap);
    if (!m_pData || !image) return -1;
    std::vector<QImage> cut = CutStrip(*image, m_pData->cx, m_pData->cy, false, 0);
    if (const QImage* maskImage = ImageOf(mask)) {
        // White pixels of the mask are transparent.
        std::vector<QImage> masks = CutStrip(*maskImage, m_pData->cx, m_pData->cy, false, 0);
        // Images beyond the end of a shorter mask strip stay as they were cut.
        for (size_t i = 0; i < cut.size() && i < masks.size(); ++i)
            for (int y = 0; y < cut[i].height(); ++y)
                for (int x = 0; x < cut[i].width(); ++x)
                    if ((masks[i].pixel(x, y) & 0x00FFFFFF) == 0x00FFFFFF) cut[i].setPixel(x, y, 0);
    }
    if (cut.empty()) return -1;
    // Taken before the insert, this is the index of the first new image: adding 2 images to a list
    // of 3 returns 3.
    const int first = GetImageCount();
    m_pData->images.insert(m_pData->images.end(), cut.begin(), cut.end());
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    const QImage* image = ImageOf(bitmap);
    if (!m_pData || !image) return -1;
    // COLORREF holds red in its low byte and QRgb holds blue there, so the channels are repacked:
    // 0x000000FF, red, becomes 0xFFFF0000.
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    std::vector<QImage> cut = CutStrip(*image, m_pData->cx, m_pData->cy, mask != CLR_NONE, key);
    if (cut.empty()) return -1;
    const int first = GetImageCount();
    m_pData->images.insert(m_pData->images.end(), cut.begin(), cut.end());
    return first;
}

BOOL CImageList::Replace(int index, CBitmap* bitmap, CBitmap*)
{
    const QImage* image = ImageOf(bitmap);
    if (!m_pData || !image || index < 0 || index >= GetImageCount()) return FALSE;
    std::vector<QImage> cut = CutStrip(*image, m_pData->cx, m_pData->cy, false, 0);
    if (cut.empty()) return FALSE;
    // Only the first image of the strip is used; the other indices keep their pictures.
    m_pData->images[static_cast<size_t>(index)] = cut.front();
    return TRUE;
}

BOOL CImageList::Remove(int index)
{
    if (!m_pData) return FALSE;
    // Index -1 empties the list but keeps its image size and background colour.
    if (index == -1) {
        m_pData->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount()) return FALSE;
    // Later images move down by one, so indices above the removed one change.
    m_pData->images.erase(m_pData->images.begin() + index);
    return TRUE;
}

BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const
{
    // The rectangle is computed as if the images still lay side by side: index 2 with cx 16 spans
    // x from 32 to 48.
    if (!m_pData || !info || index < 0 || index >= GetImageCount()) return FALSE;
    *info = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{index * m_pData->cx, 0, (index + 1) * m_pData->cx, m_pData->cy}};
    return TRUE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (!m_pData) return FALSE;
    if (cx) *cx = m_pData->cx;
    if (cy) *cy = m_pData->cy;
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF colour)
{
    if (!m_pData) return CLR_NONE;
    const COLORREF old = m_pData->bk;
    m_pData->bk = colour;
    return old;
}

COLORREF CImageList::GetBkColor() const
{
    return m_pData ? m_pData->bk : CLR_NONE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style)
{
    // A zero size makes DrawEx fall back to the list's own image size.
    return DrawEx(dc, index, point, SIZE{0, 0}, CLR_NONE, CLR_NONE, style);
}

BOOL CImageList::DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF, COLORREF, UINT style)
{
    if (!m_pData || !dc || index < 0 || index >= GetImageCount()) return FALSE;
    QPainter* p = dc->State()->Begin();
    if (!p) return FALSE;
    const QImage& image = m_pData->images[static_cast<size_t>(index)];
    const int w = size.cx > 0 ? size.cx : m_pData->cx;
    const int h = size.cy > 0 ? size.cy : m_pData->cy;
    const QRect target(point.x, point.y, w, h);
    // Filled before the opacity changes, so the background stays solid under a blended image.
    if (m_pData->bk != CLR_NONE && !(style & ILD_TRANSPARENT))
        p->fillRect(target, ToQColor(m_pData->bk));
    // ILD_BLEND50 wins when both flags are set; ILD_BLEND25 alone leaves the image at 75 percent.
    if (style & (ILD_BLEND25 | ILD_BLEND50)) p->setOpacity((style & ILD_BLEND50) ? 0.5 : 0.75);
    p->drawImage(target, image, QRect(0, 0, w, h));
    // Resets the painter so that the blend does not carry over to whatever it draws next.
    p->setOpacity(1.0);
    return TRUE;
}

namespace ardeno::detail {

QImage ImageListImage(HIMAGELIST list, int index)
{
    const auto* data = static_cast<const ImageListData*>(list);
    // The null test comes first because the handle may be empty; a bad index gives a null QImage.
    if (!data || index < 0 || static_cast<size_t>(index) >= data->images.size()) return QImage();
    return data->images[static_cast<size_t>(index)];
}

} // namespace ardeno::detail
