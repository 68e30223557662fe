// Bitmaps, icons and image-list pictures drawn with the colour effects and their shadow.
#include <ardeno/platform/imagelist.h>
#include <ardeno/tooltip/ppdrawmanager.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"
#include "tooltip/draw/area_pixels.h"
#include "tooltip/draw/pixel_effects.h"

#include <QPixmap>

#include <algorithm>

namespace {

// Turns a bitmap, an icon or an image-list entry into a QImage and hands it to
// DrawPictureWithEffects, which does the scaling, effects, shadow and output for all three. Each
// draw call also overwrites m_bAlpha, so that member describes the last picture drawn. The size
// queries stand apart and touch no state.
QImage IconImage(HICON icon)
{
    if (!icon) return QImage();
    return icon->Get().pixmap().toImage();
}

} // namespace


void CPPDrawManager::DrawBitmap(CDC* pDC, int x, int y, int cx, int cy, CBitmap* bitmap, BOOL useMask, COLORREF mask,
                                DWORD effect, BOOL shadow, int shadowX, int shadowY, int depthX, int depthY,
                                COLORREF fill)
{
    const QImage picture = ardeno::detail::BitmapImage(bitmap);
    // Bitmaps count as having no alpha whatever their pixel format; their transparency comes from
    // the mask colour.
    m_bAlpha = FALSE;
    // The shadow grey 0x80 is 128, so under an opaque pixel the background keeps 128 / 255 of its
    // brightness, about half.
    ardeno::detail::DrawPictureWithEffects(pDC, x, y, cx, cy, picture, useMask != FALSE, mask, effect, shadow,
                                           shadowX, shadowY, depthX, depthY, fill, 0x80);
}

void CPPDrawManager::DrawIcon(CDC* pDC, int x, int y, int cx, int cy, HICON icon, DWORD effect, BOOL shadow,
                              int shadowX, int shadowY, int depthX, int depthY, COLORREF fill)
{
    const QImage picture = IconImage(icon);
    // A null picture has no alpha channel, so a missing icon sets FALSE and then draws nothing.
    m_bAlpha = picture.hasAlphaChannel() ? TRUE : FALSE;
    ardeno::detail::DrawPictureWithEffects(pDC, x, y, cx, cy, picture, false, 0, effect, shadow, shadowX,
                                           shadowY, depthX, depthY, fill, 0x80);
}

void CPPDrawManager::DrawImageList(CDC* pDC, int x, int y, int cx, int cy, CImageList* list, int index, DWORD effect,
                                   BOOL shadow, int shadowX, int shadowY, int depthX, int depthY, COLORREF fill)
{
    const QImage picture = list ? ardeno::detail::ImageListImage(list->GetSafeHandle(), index) : QImage();
    m_bAlpha = picture.hasAlphaChannel() ? TRUE : FALSE;
    ardeno::detail::DrawPictureWithEffects(pDC, x, y, cx, cy, picture, false, 0, effect, shadow, shadowX,
                                           shadowY, depthX, depthY, fill, 0x80);
}

CSize CPPDrawManager::GetSizeOfBitmap(CBitmap* bitmap) const
{
    BITMAP info{};
    if (!bitmap || !bitmap->GetBitmap(&info)) return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

CSize CPPDrawManager::GetSizeOfIcon(HICON icon) const
{
    if (!icon) return CSize(0, 0);
    const QCursor& cursor = icon->Get();
    const QPoint hot = cursor.hotSpot();
    // The hot spot is taken as the centre, so (16, 16) means 32 × 32. If either coordinate is
    // zero, the pixmap's own size is used.
    if (hot.x() > 0 && hot.y() > 0) return CSize(2 * hot.x(), 2 * hot.y());
    const QPixmap pixmap = cursor.pixmap();
    return CSize(pixmap.width(), pixmap.height());
}
