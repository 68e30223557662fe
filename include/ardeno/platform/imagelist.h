// CImageList: a row of equally sized images drawn by index, with an optional mask colour.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <memory>

class CBitmap;
class CDC;

using HIMAGELIST = void*;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_MASK = 0x0010;
constexpr UINT ILD_BLEND25 = 0x0002;
constexpr UINT ILD_BLEND50 = 0x0004;
constexpr UINT ILD_FOCUS = ILD_BLEND25;
constexpr UINT ILD_SELECTED = ILD_BLEND50;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

struct ARDENO_API IMAGEINFO {
    void* hbmImage;
    void* hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
};

namespace ardeno::detail {
struct ImageListData;
}

class ARDENO_API CImageList : public CObject {
public:
    CImageList();
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    /// From the library's bitmap resource: the bitmap is cut into images `cx` pixels wide;
    /// pixels of `mask` colour are transparent (CLR_NONE: none).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const;
    int GetImageCount() const;
    /// Adds the bitmap's images (its width divided by the image width); index of the first, -1.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF mask);
    BOOL Replace(int index, CBitmap* bitmap, CBitmap* mask);
    BOOL Remove(int index);
    /// rcImage is the image's cell in the list's strip: left = index × cx, top 0, right and
    /// bottom exclusive.
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    BOOL GetIconSize(int* cx, int* cy) const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    BOOL DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF bk, COLORREF fg, UINT style);

    ardeno::detail::ImageListData* Data() const { return m_pData.get(); }

private:
    std::unique_ptr<ardeno::detail::ImageListData> m_pData;
};
