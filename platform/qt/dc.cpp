// CDC over QPainter. Drawing follows the platform's pixel rules where pictures depend on them:
// rectangles exclude their right and bottom edges, LineTo leaves out its end point, Rectangle's
// outline lies inside the rectangle, and the background of opaque text is the text's extent.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/dc_state.h"
#include "platform/qt/wnd_peer.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ardeno::detail;

namespace {

// One bitmap of a single pixel shared by the contexts that have nothing else to draw on. It is
// made on first use and made again if its handle is gone.
CBitmap* StockBitmap()
{
    static CBitmap bitmap;
    if (!bitmap.GetSafeHandle()) bitmap.CreateCompatibleBitmap(nullptr, 1, 1);
    return &bitmap;
}

// QRect is built from position and size because its two-corner form includes the second corner.
// For {2, 3, 10, 8} the result is 8 wide and 5 high, with right() 9 and bottom() 7, so the right
// and bottom edges stay out.
QRect LogicalRect(const RECT& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The extents count only in the scalable map modes; a zero extent is refused.
CSize ReplaceExtent(DCAttributes& attr, QSize& extent, int cx, int cy)
{
    // The old extent is returned whether or not the new one was accepted, so the return value does
    // not show a refusal.
    const QSize old = extent;
    if ((attr.mapMode == MM_ISOTROPIC || attr.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) extent = QSize(cx, cy);
    return CSize(old.width(), old.height());
}

CPoint ReplaceOrigin(QPoint& origin, int x, int y)
{
    const QPoint old = origin;
    origin = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

// Maps the points in place and rounds to the nearest integer, halves away from zero: 2.5 becomes 3
// and -2.5 becomes -3. A null array or a count of zero does nothing.
void MapPoints(const QTransform& t, LPPOINT points, int count)
{
    for (int i = 0; points && i < count; ++i) {
        const QPointF p = t.map(QPointF(points[i].x, points[i].y));
        points[i].x = static_cast<LONG>(std::lround(p.x()));
        points[i].y = static_cast<LONG>(std::lround(p.y()));
    }
}

// R2_NOT and R2_XORPEN need raster operations; the other modes paint over what is there.
QPainter::CompositionMode RopMode(int rop2)
{
    switch (rop2) {
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

// ---- DCState -------------------------------------------------------------------------------

void DCState::SetSurface(std::shared_ptr<Surface> target)
{
    // The flag pairs an Acquire with exactly one Release. The old surface is released while the
    // pointer still holds it, so this must stay ahead of the assignment. A null target just
    // detaches the context.
    if (surface && acquired) surface->Release();
    surface = std::move(target);
    acquired = false;
    if (surface) {
        surface->Acquire();
        acquired = true;
    }
}

// Builds the transform from logical to device coordinates out of the map mode, the extents and the
// origins. It is worked out anew on each call, so a changed attribute counts at once.
QTransform DCState::Mapping() const
{
    double sx = 1.0;
    double sy = 1.0;
    switch (attr.mapMode) {
    // The divisor is the number of logical units in an inch: 254 tenths of a millimetre here. At
    // 96 dpi, 254 units make 96 pixels. The fixed metric, English and twips modes let y grow
    // upwards, hence the negative sy.
    case MM_LOMETRIC: sx = logPixels / 254.0; sy = -sx; break;
    case MM_HIMETRIC: sx = logPixels / 2540.0; sy = -sx; break;
    case MM_LOENGLISH: sx = logPixels / 100.0; sy = -sx; break;
    case MM_HIENGLISH: sx = logPixels / 1000.0; sy = -sx; break;
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel.
    case MM_TWIPS: sx = logPixels / 1440.0; sy = -sx; break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        // The scale is viewport extent over window extent: a window of 200 on a viewport of 100
        // gives 0.5. A zero window extent falls back to 1 and avoids the division.
        sx = attr.windowExt.width() ? static_cast<double>(attr.viewportExt.width()) / attr.windowExt.width() : 1.0;
        sy = attr.windowExt.height() ? static_cast<double>(attr.viewportExt.height()) / attr.windowExt.height() : 1.0;
        if (attr.mapMode == MM_ISOTROPIC) {
            // Both axes take the smaller scale, so the drawing fits and keeps its proportions,
            // while each axis keeps its own sign: 2 and -0.5 become 0.5 and -0.5.
            const double s = std::min(std::fabs(sx), std::fabs(sy));
            sx = sx < 0 ? -s : s;
            sy = sy < 0 ? -s : s;
        }
        break;
    default: break;
    }
    QTransform t;
    // QTransform applies the last call first: a point loses the window origin, is scaled, and then
    // gains the viewport and device origins. With window origin 10, scale 2 and viewport origin 5,
    // x = 12 gives (12 - 10) * 2 + 5 = 9.
    t.translate(attr.viewportOrg.x() + deviceOrigin.x(), attr.viewportOrg.y() + deviceOrigin.y());
    t.scale(sx, sy);
    t.translate(-attr.windowOrg.x(), -attr.windowOrg.y());
    return t;
}

// Returns, in device coordinates, the area where drawing can show: the surface, cut by the base
// clip and by the clip the caller selected. Without a surface it is empty.
QRegion DCState::EffectiveClip() const
{
    QRegion full;
    if (surface) {
        const QSize size = surface->HasPixels() ? surface->LogicalSize()
                                                : QSize(surface->Device()->width(), surface->Device()->height());
        if (size.width() > 0) full = QRegion(QRect(QPoint(0, 0), size));
    }
    QRegion clip = full;
    // baseClip lies outside attr, so SelectClipRgn, SaveDC and RestoreDC do not touch it;
    // attr.clip is saved and restored with the other attributes.
    if (baseClip) clip &= *baseClip;
    if (attr.clip) clip &= *attr.clip;
    return clip;
}

// Prepares the surface's painter for one drawing call. The transform, clip, composition mode,
// hints and opacity are set again each time, because the painter belongs to the surface and may
// still carry the settings of an earlier call. Null means there is nothing to draw on.
QPainter* DCState::Begin()
{
    if (!surface) return nullptr;
    QPainter* p = surface->Painter();
    if (!p) return nullptr;
    // Qt reads a clip region through the current transform. The clip is already in device
    // coordinates, so the transform must be the identity until the clip is set.
    p->setWorldTransform(QTransform());
    if (baseClip || attr.clip) p->setClipRegion(EffectiveClip());
    else p->setClipping(false);
    p->setWorldTransform(Mapping());
    // Drawing methods may switch the mode after Begin without putting it back, since the next
    // Begin sets it again.
    p->setCompositionMode(RopMode(attr.rop2));
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setOpacity(1.0);
    return p;
}

namespace ardeno::detail {

// Points the context at a paint device such as a printer. A null device leaves it without a
// surface, and the resolution falls back to 96.
void AttachDevice(CDC& dc, QPaintDevice* device, bool printing)
{
    auto surface = std::make_shared<Surface>();
    surface->device = device;
    dc.m_pState->SetSurface(device ? surface : nullptr);
    // A device is not a selected bitmap, so GetCurrentBitmap answers null from here on.
    dc.m_pState->attr.bitmap = nullptr;
    // The horizontal resolution serves both axes in Mapping and GetDeviceCaps.
    dc.m_pState->logPixels = device ? device->logicalDpiX() : 96;
    dc.m_bPrinting = printing ? TRUE : FALSE;
}

} // namespace ardeno::detail

// ---- CDC -----------------------------------------------------------------------------------

CDC::CDC() : m_pState(new DCState())
{
    // Qt needs its application object before fonts and pixmaps can be used, and a context may be
    // the first thing a program makes.
    ardeno::EnsureApplication();
    // The handle is the object itself, which is what lets FromHandle get back to it with a cast.
    m_hDC = this;
    m_hAttribDC = this;
    SelectStockObject(BLACK_PEN);
    SelectStockObject(WHITE_BRUSH);
    SelectStockObject(SYSTEM_FONT);
    // A new context draws on the shared stock bitmap until another bitmap, window or device is put
    // in its place.
    m_pState->attr.bitmap = StockBitmap();
    m_pState->SetSurface(BitmapOf(StockBitmap()->GetSafeHandle())->surface);
}

CDC::~CDC()
{
    // Gives the surface back before the state that counts it is deleted.
    m_pState->SetSurface(nullptr);
    delete m_pState;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    // The context argument is not used. The target goes back to the stock bitmap and the paint
    // area's limit is dropped, while pen, brush, font and map mode stay as they are.
    m_pState->baseClip.reset();
    m_pState->attr.bitmap = StockBitmap();
    m_pState->SetSurface(BitmapOf(StockBitmap()->GetSafeHandle())->surface);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Lets go of the surface but keeps the object and its attributes; drawing calls then find no
    // painter until a new surface is set.
    m_pState->SetSurface(nullptr);
    return TRUE;
}

HDC CDC::GetSafeHdc() const
{
    return m_hDC;
}

CDC* CDC::FromHandle(HDC hdc)
{
    // Valid only for a handle that came from a CDC, since nothing is checked here.
    return static_cast<CDC*>(hdc);
}

// ---- Objects -------------------------------------------------------------------------------

CPen* CDC::SelectObject(CPen* pen)
{
    // A null pen, or one whose handle has no pen data, changes nothing and returns null.
    PenData* data = pen ? PenOf(pen->GetSafeHandle()) : nullptr;
    if (!data) return nullptr;
    CPen* previous = m_pState->attr.pen;
    m_pState->attr.pen = pen;
    // Drawing uses this QPen, built once now. The CPen pointer is kept just to be handed back
    // later, so the object must still exist when the caller selects it again.
    m_pState->attr.qpen = MakeQPen(data->log);
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    BrushData* data = brush ? BrushOf(brush->GetSafeHandle()) : nullptr;
    if (!data) return nullptr;
    CBrush* previous = m_pState->attr.brush;
    m_pState->attr.brush = brush;
    m_pState->attr.qbrush = MakeQBrush(data);
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    FontData* data = font ? FontOf(font->GetSafeHandle()) : nullptr;
    if (!data) return nullptr;
    CFont* previous = m_pState->attr.font;
    m_pState->attr.font = font;
    m_pState->attr.qfont = data->font;
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    BitmapData* data = bitmap ? BitmapOf(bitmap->GetSafeHandle()) : nullptr;
    if (!data) return nullptr;
    CBitmap* previous = m_pState->attr.bitmap;
    m_pState->attr.bitmap = bitmap;
    // Selecting a bitmap moves the drawing into its pixels. The map mode, origins and selected
    // clip stay in force.
    m_pState->SetSurface(data->surface);
    return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    GdiData* data = object ? DataOf(object->GetSafeHandle()) : nullptr;
    if (!data) return nullptr;
    // The kind stored with the handle decides, not the C++ type of the pointer, and the cast picks
    // the matching overload.
    switch (data->kind) {
    case GdiKind::Pen: return SelectObject(static_cast<CPen*>(object));
    case GdiKind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case GdiKind::Font: return SelectObject(static_cast<CFont*>(object));
    case GdiKind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    // A region becomes the clip and replaces no selected object, so null here does not mean
    // failure.
    case GdiKind::Region: SelectClipRgn(static_cast<CRgn*>(object)); return nullptr;
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(StockObject(index));
}

CFont* CDC::GetCurrentFont() const { return m_pState->attr.font; }
CPen* CDC::GetCurrentPen() const { return m_pState->attr.pen; }
CBrush* CDC::GetCurrentBrush() const { return m_pState->attr.brush; }
CBitmap* CDC::GetCurrentBitmap() const { return m_pState->attr.bitmap; }

// ---- State ---------------------------------------------------------------------------------

int CDC::SaveDC()
{
    // Copies the whole attribute set. The number returned counts from 1 and is what RestoreDC
    // takes to come back to this level.
    m_pState->saved.push_back(m_pState->attr);
    return static_cast<int>(m_pState->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    auto& saved = m_pState->saved;
    if (saved.empty()) return FALSE;
    size_t index;
    // A negative number counts back from the newest level, a positive one names a level. With
    // three levels saved, -1 gives index 2 and 2 gives index 1; 0 and numbers out of range are
    // refused without a change.
    if (savedDC < 0) {
        // Widened before the sign is turned, because the smallest int has no positive counterpart.
        const size_t back = static_cast<size_t>(-static_cast<long long>(savedDC));
        if (back > saved.size()) return FALSE;
        index = saved.size() - back;
    } else {
        if (savedDC == 0 || static_cast<size_t>(savedDC) > saved.size()) return FALSE;
        index = static_cast<size_t>(savedDC) - 1;
    }
    const CBitmap* bitmapBefore = m_pState->attr.bitmap;
    m_pState->attr = saved[index];
    // Drops the restored level and those saved after it, so a level can be restored once. The copy
    // above has to come first.
    saved.resize(index);
    if (m_pState->attr.bitmap != bitmapBefore && m_pState->attr.bitmap) {
        // The surface is not among the saved attributes, so when the bitmap differs the drawing
        // target has to be moved along with it.
        if (BitmapData* data = BitmapOf(m_pState->attr.bitmap->GetSafeHandle())) m_pState->SetSurface(data->surface);
    }
    return TRUE;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_pState->attr.bkMode;
    m_pState->attr.bkMode = mode;
    return old;
}
int CDC::GetBkMode() const { return m_pState->attr.bkMode; }

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF old = m_pState->attr.bkColour;
    // Keeps the three colour bytes and clears the top one, so GetBkColor may return a value other
    // than the one passed in.
    m_pState->attr.bkColour = colour & 0x00FFFFFF;
    return old;
}
COLORREF CDC::GetBkColor() const { return m_pState->attr.bkColour; }

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF old = m_pState->attr.textColour;
    m_pState->attr.textColour = colour & 0x00FFFFFF;
    return old;
}
COLORREF CDC::GetTextColor() const { return m_pState->attr.textColour; }

UINT CDC::SetTextAlign(UINT align)
{
    const UINT old = m_pState->attr.textAlign;
    m_pState->attr.textAlign = align;
    return old;
}
UINT CDC::GetTextAlign() const { return m_pState->attr.textAlign; }

int CDC::SetROP2(int mode)
{
    const int old = m_pState->attr.rop2;
    m_pState->attr.rop2 = mode;
    return old;
}
int CDC::GetROP2() const { return m_pState->attr.rop2; }

int CDC::SetStretchBltMode(int mode)
{
    const int old = m_pState->attr.stretchMode;
    m_pState->attr.stretchMode = mode;
    return old;
}

int CDC::SetPolyFillMode(int mode)
{
    const int old = m_pState->attr.polyFillMode;
    m_pState->attr.polyFillMode = mode;
    return old;
}

// ---- Map modes -----------------------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    const int old = m_pState->attr.mapMode;
    // An unknown mode answers 0 and leaves the current one in place.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    m_pState->attr.mapMode = mode;
    // The fixed modes ignore the extents. Resetting them to 1 by 1 makes a later change to a
    // scalable mode start at scale 1 and not with left-over extents.
    if (mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) {
        m_pState->attr.windowExt = QSize(1, 1);
        m_pState->attr.viewportExt = QSize(1, 1);
    }
    return old;
}
int CDC::GetMapMode() const { return m_pState->attr.mapMode; }

CPoint CDC::SetWindowOrg(int x, int y)
{
    return ReplaceOrigin(m_pState->attr.windowOrg, x, y);
}
CPoint CDC::GetWindowOrg() const { return CPoint(m_pState->attr.windowOrg.x(), m_pState->attr.windowOrg.y()); }
CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const QPoint old = m_pState->attr.windowOrg;
    // The offset is in the units of the origin itself and is not scaled.
    return SetWindowOrg(old.x() + dx, old.y() + dy);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return ReplaceExtent(m_pState->attr, m_pState->attr.windowExt, cx, cy);
}
CSize CDC::GetWindowExt() const { return CSize(m_pState->attr.windowExt.width(), m_pState->attr.windowExt.height()); }

CPoint CDC::SetViewportOrg(int x, int y)
{
    return ReplaceOrigin(m_pState->attr.viewportOrg, x, y);
}
CPoint CDC::GetViewportOrg() const { return CPoint(m_pState->attr.viewportOrg.x(), m_pState->attr.viewportOrg.y()); }
CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const QPoint old = m_pState->attr.viewportOrg;
    return SetViewportOrg(old.x() + dx, old.y() + dy);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return ReplaceExtent(m_pState->attr, m_pState->attr.viewportExt, cx, cy);
}
CSize CDC::GetViewportExt() const { return CSize(m_pState->attr.viewportExt.width(), m_pState->attr.viewportExt.height()); }

void CDC::LPtoDP(LPPOINT points, int count) const
{
    MapPoints(m_pState->Mapping(), points, count);
}

void CDC::LPtoDP(LPRECT rect) const
{
    // A RECT lies in memory as two points, left-top and right-bottom, and is mapped as such. The
    // corners are not put in order again, so in a mode whose y grows upwards top can end up
    // greater than bottom.
    if (rect) LPtoDP(reinterpret_cast<LPPOINT>(rect), 2);
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    bool ok = false;
    const QTransform t = m_pState->Mapping().inverted(&ok);
    // A mapping that cannot be inverted leaves the points as they are.
    if (ok) MapPoints(t, points, count);
}

void CDC::DPtoLP(LPRECT rect) const
{
    if (rect) DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}

void CDC::LPtoDP(LPSIZE size) const
{
    if (!size) return;
    const QTransform t = m_pState->Mapping();
    // A size takes the scale but no origin, and comes out positive even where y grows upwards: in
    // MM_TWIPS at 96 dpi, 1440 by 1440 becomes 96 by 96.
    size->cx = static_cast<LONG>(std::lround(std::fabs(size->cx * t.m11())));
    size->cy = static_cast<LONG>(std::lround(std::fabs(size->cy * t.m22())));
}

void CDC::DPtoLP(LPSIZE size) const
{
    if (!size) return;
    const QTransform t = m_pState->Mapping();
    // An axis with zero scale keeps its value and is not divided by.
    if (t.m11() != 0) size->cx = static_cast<LONG>(std::lround(std::fabs(size->cx / t.m11())));
    if (t.m22() != 0) size->cy = static_cast<LONG>(std::lround(std::fabs(size->cy / t.m22())));
}

int CDC::GetDeviceCaps(int index) const
{
    // Without a surface the sizes are reported as 0, while the resolution still comes from
    // logPixels.
    QPaintDevice* device = m_pState->surface ? m_pState->surface->Device() : nullptr;
    const int width = device ? device->width() : 0;
    const int height = device ? device->height() : 0;
    const int dpi = m_pState->logPixels;
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return width;
    case VERTRES:
    case PHYSICALHEIGHT: return height;
    // Converts pixels to millimetres in integers; the factor 10 stands in for the fraction in
    // 25.4. At 96 dpi, 960 pixels give 960 * 254 / 960 = 254.
    case HORZSIZE: return width * 254 / (dpi * 10);
    case VERTSIZE: return height * 254 / (dpi * 10);
    case BITSPIXEL: return 32;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    default: return 0;
    }
}

// ---- Clipping ------------------------------------------------------------------------------

int CDC::GetClipBox(LPRECT rect) const
{
    const QRegion clip = m_pState->EffectiveClip();
    QRect box = clip.boundingRect();
    bool ok = false;
    const QTransform inverse = m_pState->Mapping().inverted(&ok);
    // The clip is kept in device coordinates, so the box is mapped back. toAlignedRect rounds
    // outwards, so the logical box still covers the whole clip.
    if (ok && !box.isEmpty()) box = inverse.mapRect(QRectF(box)).toAlignedRect();
    // An empty clip gives a rectangle of zeros. QRect's right() and bottom() are inclusive, so the
    // exclusive edges come from position plus size.
    if (rect) *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    return RegionType(clip);
}

int CDC::SelectClipRgn(CRgn* region)
{
    // Copies the region, read as device coordinates, so later changes to the CRgn do not move the
    // clip. Null, or a region without data, removes the selected clip; the surface and baseClip
    // still limit the drawing.
    RegionData* data = region ? RegionOf(region->GetSafeHandle()) : nullptr;
    if (data) m_pState->attr.clip = data->region;
    else m_pState->attr.clip.reset();
    return RegionType(m_pState->EffectiveClip());
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    RegionData* data = region ? RegionOf(region->GetSafeHandle()) : nullptr;
    // RGN_COPY comes ahead of the null check because it accepts a null region, which removes the
    // clip; the other modes need one to combine with.
    if (mode == RGN_COPY) return SelectClipRgn(region);
    if (!data) return ERROR;
    // With no clip selected, the combination starts from the area that is visible now.
    const QRegion current = m_pState->attr.clip ? *m_pState->attr.clip : m_pState->EffectiveClip();
    switch (mode) {
    case RGN_AND: m_pState->attr.clip = current & data->region; break;
    case RGN_OR: m_pState->attr.clip = current | data->region; break;
    case RGN_XOR: m_pState->attr.clip = current ^ data->region; break;
    case RGN_DIFF: m_pState->attr.clip = current - data->region; break;
    default: return ERROR;
    }
    return RegionType(m_pState->EffectiveClip());
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // The arguments are logical but the clip is stored in device coordinates, so the rectangle is
    // mapped now. A later change of the map mode does not move the clip.
    const QRect device = m_pState->Mapping().mapRect(QRect(left, top, right - left, bottom - top));
    const QRegion current = m_pState->attr.clip ? *m_pState->attr.clip : m_pState->EffectiveClip();
    m_pState->attr.clip = current & device;
    return RegionType(m_pState->EffectiveClip());
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    // Mapped for the same reason as in IntersectClipRect, then cut out of the clip.
    const QRect device = m_pState->Mapping().mapRect(QRect(left, top, right - left, bottom - top));
    const QRegion current = m_pState->attr.clip ? *m_pState->attr.clip : m_pState->EffectiveClip();
    m_pState->attr.clip = current - device;
    return RegionType(m_pState->EffectiveClip());
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

BOOL CDC::PtVisible(int x, int y) const
{
    const QPoint device = m_pState->Mapping().map(QPoint(x, y));
    return m_pState->EffectiveClip().contains(device);
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    if (!rect) return FALSE;
    const QRect device = m_pState->Mapping().mapRect(LogicalRect(*rect));
    // True as soon as a part of the rectangle lies within the clip; the rest may be hidden.
    return m_pState->EffectiveClip().intersects(device);
}

// ---- Lines and shapes ----------------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint old = m_pState->attr.position;
    m_pState->attr.position = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

CPoint CDC::GetCurrentPosition() const
{
    return CPoint(m_pState->attr.position.x(), m_pState->attr.position.y());
}

namespace {

// A one-pixel line that leaves out its last point, as the platform draws it.
void DrawLineExcludingEnd(QPainter* p, const QPen& pen, QPoint from, QPoint to)
{
    // A line of no length has just its end point, which is left out, so nothing is drawn.
    if (from == to) return;
    const bool thin = pen.widthF() <= 1.0;
    if (!thin) {
        // Wide pens, those over 1, are drawn through to the end point.
        p->drawLine(from, to);
        return;
    }
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    QPoint end = to;
    // Steps back by one along the longer axis and works out the other coordinate from the slope.
    // From (0, 0) to (10, 4) the end becomes x = 9 and y = round(3.6) = 4. The longer axis cannot
    // be zero here, so the division is defined.
    if (std::abs(dx) >= std::abs(dy)) {
        const int step = dx > 0 ? 1 : -1;
        end.setX(to.x() - step);
        end.setY(from.y() + static_cast<int>(std::lround(static_cast<double>(end.x() - from.x()) * dy / dx)));
    } else {
        const int step = dy > 0 ? 1 : -1;
        end.setY(to.y() - step);
        end.setX(from.x() + static_cast<int>(std::lround(static_cast<double>(end.y() - from.y()) * dx / dy)));
    }
    // A line one step long shrinks to its first point, which still has to show.
    if (end == from) p->drawPoint(from);
    else p->drawLine(from, end);
}

} // namespace

BOOL CDC::LineTo(int x, int y)
{
    QPainter* p = m_pState->Begin();
    const QPoint from = m_pState->attr.position;
    const QPoint to(x, y);
    // The position moves before the checks below, so it is right for the next LineTo even when
    // there is no painter or the pen is null.
    m_pState->attr.position = to;
    if (!p) return FALSE;
    if (m_pState->attr.qpen.style() == Qt::NoPen) return TRUE;
    QPen pen = m_pState->attr.qpen;
    // Square or round caps would lengthen each dash and close the gaps of a dashed or dotted pen.
    if (pen.style() != Qt::SolidLine) pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    DrawLineExcludingEnd(p, pen, from, to);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2) return FALSE;
    // The segments go through MoveTo and LineTo, which move the current position; it is put back
    // because Polyline must not change it. A segment's missing end point is drawn as the start of
    // the next, so with a thin pen just the final point stays out.
    const QPoint saved = m_pState->attr.position;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
    m_pState->attr.position = saved;
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    QPainter* p = m_pState->Begin();
    if (!p || !points || count < 2) return FALSE;
    QPolygon polygon;
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    p->setPen(m_pState->attr.qpen);
    p->setBrush(m_pState->attr.qbrush);
    // The fill mode matters where the outline crosses itself: odd-even leaves holes there that
    // winding fills.
    p->drawPolygon(polygon, m_pState->attr.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    QPainter* p = m_pState->Begin();
    if (!p) return FALSE;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // An empty rectangle counts as drawn.
    if (right - left < 1 || bottom - top < 1) return TRUE;
    const QPen& pen = m_pState->attr.qpen;
    if (m_pState->attr.qbrush.style() != Qt::NoBrush) {
        // The fill stays inside the outline. Rectangle(0, 0, 10, 10) with a pen fills 8 by 8 from
        // (1, 1); with a null pen it fills 9 by 9 from (0, 0).
        const int inset = pen.style() == Qt::NoPen ? 0 : 1;
        const int shrink = pen.style() == Qt::NoPen ? 1 : 0; // a null pen leaves the last row and column
        p->fillRect(QRect(left + inset, top + inset, right - left - 2 * inset - shrink, bottom - top - 2 * inset - shrink),
                    m_pState->attr.qbrush);
    }
    if (pen.style() != Qt::NoPen) {
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // With a one-pixel pen Qt's outline covers one pixel more than the size it is given, hence
        // the - 1: size 9 covers the pixels 0 to 9.
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    QPainter* p = m_pState->Begin();
    if (!p) return FALSE;
    p->setPen(m_pState->attr.qpen);
    p->setBrush(m_pState->attr.qbrush);
    // The arguments give the full width and height of the corner ellipse, while Qt wants its
    // radii, so both are halved. The - 1 keeps the outline inside, as in Rectangle.
    p->drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), width / 2.0, height / 2.0);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    QPainter* p = m_pState->Begin();
    if (!p) return FALSE;
    p->setPen(m_pState->attr.qpen);
    p->setBrush(m_pState->attr.qbrush);
    p->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    // The brush serves this call alone and is not selected into the context. Without a usable
    // brush, or with an empty or reversed rectangle, nothing is painted.
    BrushData* data = brush ? BrushOf(brush->GetSafeHandle()) : nullptr;
    QPainter* p = m_pState->Begin();
    if (!p || !rect || !data || rect->right <= rect->left || rect->bottom <= rect->top) return;
    p->fillRect(LogicalRect(*rect), MakeQBrush(data));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    if (rect) FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    // As on the platform, the colour stays the background colour of the context.
    SetBkColor(colour);
    QPainter* p = m_pState->Begin();
    if (!p) return;
    QRect r(x, y, cx, cy);
    r = r.normalized();
    if (cx < 0) r.translate(1, 0);
    if (cy < 0) r.translate(0, 1);
    if (cx == 0 || cy == 0) return;
    p->fillRect(r, ToQColor(colour));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    BrushData* data = brush ? BrushOf(brush->GetSafeHandle()) : nullptr;
    QPainter* p = m_pState->Begin();
    if (!p || !rect || !data || rect->right <= rect->left || rect->bottom <= rect->top) return;
    const QBrush b = MakeQBrush(data);
    const QRect r = LogicalRect(*rect);
    // Four strips one unit thick lie inside the rectangle, since bottom() and right() name its
    // last row and column. The selected pen plays no part.
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), b);
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), b);
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), b);
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), b);
}

void CDC::InvertRect(LPCRECT rect)
{
    QPainter* p = m_pState->Begin();
    if (!p || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return;
    // The operation looks at the destination alone, so the black passed below has no influence.
    // Inverting the same rectangle twice brings the picture back.
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p->fillRect(LogicalRect(*rect), Qt::black);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    RegionData* r = region ? RegionOf(region->GetSafeHandle()) : nullptr;
    BrushData* b = brush ? BrushOf(brush->GetSafeHandle()) : nullptr;
    QPainter* p = m_pState->Begin();
    if (!p || !r || !b) return FALSE;
    const QBrush qb = MakeQBrush(b);
    // The region is read in logical coordinates here and goes through the mapping, unlike a clip
    // region, which is taken in device coordinates.
    for (const QRect& rect : r->region) p->fillRect(rect, qb);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    RegionData* r = region ? RegionOf(region->GetSafeHandle()) : nullptr;
    BrushData* b = brush ? BrushOf(brush->GetSafeHandle()) : nullptr;
    QPainter* p = m_pState->Begin();
    if (!p || !r || !b) return FALSE;
    // A point is inside when the points at distance width to its left and right and at distance
    // height above and below it all lie in the region. What remains is the frame: for a 10 by 10
    // region and thickness 1 the inside is 8 by 8 and the frame has 36 pixels.
    QRegion inner = r->region.translated(width, 0) & r->region.translated(-width, 0) & r->region.translated(0, height) &
                    r->region.translated(0, -height);
    const QRegion frame = r->region - inner;
    const QBrush qb = MakeQBrush(b);
    for (const QRect& rect : frame) p->fillRect(rect, qb);
    return TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect) Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // FillSolidRect changes the background colour of the context, so it is kept here and put back
    // at the end.
    const COLORREF bk = GetBkColor();
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
    SetBkColor(bk);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    QPainter* p = m_pState->Begin();
    if (!p || !rect) return FALSE;
    QRect r = LogicalRect(*rect);
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF highlight = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    // Draws one ring on the sides named in flags and then shrinks r on just those sides, so the
    // next ring lies directly inside. Right and bottom are painted after top and left and
    // therefore win the corners they share.
    auto border = [&](COLORREF tl, COLORREF br) {
        if (r.width() <= 0 || r.height() <= 0) return;
        if (flags & BF_TOP) p->fillRect(QRect(r.left(), r.top(), r.width(), 1), ToQColor(tl));
        if (flags & BF_LEFT) p->fillRect(QRect(r.left(), r.top(), 1, r.height()), ToQColor(tl));
        if (flags & BF_BOTTOM) p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(br));
        if (flags & BF_RIGHT) p->fillRect(QRect(r.right(), r.top(), 1, r.height()), ToQColor(br));
        r.adjust((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0, (flags & BF_RIGHT) ? -1 : 0,
                 (flags & BF_BOTTOM) ? -1 : 0);
    };
    // BF_MONO is tested ahead of BF_FLAT and both ahead of the 3D look. In each style the outer
    // ring has to be drawn before the inner one, because border moves r inwards.
    if (flags & BF_MONO) {
        if (edge & BDR_OUTER) border(dark, dark);
        if (edge & BDR_INNER) border(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW));
    } else if (flags & BF_FLAT) {
        if (edge & BDR_OUTER) border(shadow, shadow);
        if (edge & BDR_INNER) border(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
    } else {
        if (edge & BDR_RAISEDOUTER) border(light, dark);
        else if (edge & BDR_SUNKENOUTER) border(shadow, highlight);
        if (edge & BDR_RAISEDINNER) border(highlight, shadow);
        else if (edge & BDR_SUNKENINNER) border(dark, light);
    }
    if ((flags & BF_MIDDLE) && r.width() > 0 && r.height() > 0) p->fillRect(r, ToQColor(GetSysColor(COLOR_3DFACE)));
    // Hands back what is left inside the rings. For {0, 0, 20, 10} with both rings on four sides
    // this is {2, 2, 18, 8}. It comes after the middle fill, so the caller gets the area just
    // filled.
    if (flags & BF_ADJUST) *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    QPainter* p = m_pState->Begin();
    if (!p || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return;
    // XOR with white inverts the dots, so drawing the same rectangle a second time removes it. For
    // this to work, a pixel must not be touched twice within one call.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QRect r = LogicalRect(*rect);
    const QColor white(Qt::white);
    for (int x = r.left(); x <= r.right(); x += 2) {
        p->fillRect(QRect(x, r.top(), 1, 1), white);
        // In a rectangle one row high the top and bottom rows are the same, and a second XOR would
        // wipe out the dots.
        if (r.height() > 1) p->fillRect(QRect(x, r.bottom(), 1, 1), white);
    }
    // Starts two below the top and stops short of the bottom row, because the loop above has
    // already dealt with both rows, corners included.
    for (int y = r.top() + 2; y < r.bottom(); y += 2) {
        p->fillRect(QRect(r.left(), y, 1, 1), white);
        if (r.width() > 1) p->fillRect(QRect(r.right(), y, 1, 1), white);
    }
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    QPainter* p = m_pState->Begin();
    if (!p) return CLR_INVALID;
    p->fillRect(QRect(x, y, 1, 1), ToQColor(colour));
    // Returns the colour asked for without its top byte; it is not read back from the surface, so
    // a clipped pixel gives the same answer.
    return colour & 0x00FFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    Surface* surface = m_pState->surface.get();
    // Surfaces without pixels, such as a printer's, cannot be read back.
    if (!surface || !surface->HasPixels()) return CLR_INVALID;
    const QPoint device = m_pState->Mapping().map(QPoint(x, y));
    if (!m_pState->EffectiveClip().contains(device)) return CLR_INVALID;
    // Device coordinates and image pixels can differ by the surface's pixel ratio, so the clip
    // test uses the first and the image lookup the second.
    const QPoint pixel = surface->PixelAt(device);
    if (!surface->image.valid(pixel)) return CLR_INVALID;
    return FromQColor(QColor::fromRgb(surface->image.pixel(pixel)));
}

// ---- Text ----------------------------------------------------------------------------------

namespace {

int QtTextFlags(UINT format)
{
    int flags = 0;
    if (format & DT_CENTER) flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT) flags |= Qt::AlignRight;
    else flags |= Qt::AlignLeft;
    // Vertical alignment counts only together with DT_SINGLELINE; other text starts at the top.
    // DT_SINGLELINE also overrules DT_WORDBREAK.
    const bool single = format & DT_SINGLELINE;
    if (single && (format & DT_VCENTER)) flags |= Qt::AlignVCenter;
    else if (single && (format & DT_BOTTOM)) flags |= Qt::AlignBottom;
    else flags |= Qt::AlignTop;
    if (single) flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    // Unless DT_NOPREFIX is given, an & marks the next character as a mnemonic: it is underlined,
    // or with DT_HIDEPREFIX the & is just dropped.
    if (!(format & DT_NOPREFIX)) flags |= (format & DT_HIDEPREFIX) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
    return flags;
}

// Word breaks may fall between any two double-byte (wide) characters, as the platform breaks
// them; the toolkit breaks only at spaces there, so a zero-width space marks each place.
QString WithWideCharacterBreaks(const QString& s)
{
    const auto wide = [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7A3) ||
               (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
    };
    QString out;
    // At most one mark follows a character, so twice the length is enough.
    out.reserve(s.size() * 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        out += s[i];
        // One wide neighbour is enough for a break. Next to a space no mark is added, since the
        // line can break there already: two wide characters, a space and a Latin letter get a
        // single mark, between the first two.
        if (i + 1 < s.size() && (wide(s[i]) || wide(s[i + 1])) && !s[i].isSpace() && !s[i + 1].isSpace())
            out += QChar(0x200B);
    }
    return out;
}

} // namespace

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect) return 0;
    // A negative count takes the text up to its terminator.
    QString s = ToQString(text, count < 0 ? -1 : count);
    const QFont& font = m_pState->attr.qfont;
    const QFontMetrics fm(font);
    const int flags = QtTextFlags(format);
    // Done before measuring and drawing, so that DT_CALCRECT and the real call break the lines at
    // the same places.
    if (flags & Qt::TextWordWrap) s = WithWideCharacterBreaks(s);
    // A reversed rectangle gets a size of 0.
    QRect r(rect->left, rect->top, std::max<int>(rect->right - rect->left, 0), std::max<int>(rect->bottom - rect->top, 0));
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        // Text is shortened only when it is drawn; DT_CALCRECT measures it in full.
        if (!(format & DT_CALCRECT) && fm.horizontalAdvance(s) > r.width())
            s = fm.elidedText(s, (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight, r.width(),
                              flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic));
    }
    if (format & DT_CALCRECT) {
        const bool wrap = (flags & Qt::TextWordWrap) != 0;
        // Wrapped text is measured within the width given, at least 1; other text gets practically
        // unlimited room. The height is open in both cases.
        const QRect area(r.left(), r.top(), wrap ? std::max(r.width(), 1) : 0x3FFFFFFF, 0x3FFFFFFF);
        // The alignment is replaced by top left because only the size matters, and centring in
        // such a large area would push the box far away.
        QRect bound = fm.boundingRect(area, (flags & ~(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask)) | Qt::AlignLeft | Qt::AlignTop, s);
        // An empty text still gets the height of one line, with a width of 0. Left and top stay as
        // they are, and this path returns before a painter is needed.
        const int height = s.isEmpty() ? fm.height() : std::max(bound.height(), fm.height());
        rect->right = rect->left + (s.isEmpty() ? 0 : bound.width());
        rect->bottom = rect->top + height;
        return height;
    }
    QPainter* p = m_pState->Begin();
    if (!p) return 0;
    p->setFont(font);
    // The extent has to be known before drawing, because the opaque background goes under the
    // text.
    QRect drawn = p->boundingRect(r, flags, s);
    if (m_pState->attr.bkMode == OPAQUE && !s.isEmpty()) {
        QRect fill = drawn;
        // Without DT_NOCLIP the background stays inside the rectangle, as the text does.
        if (!(format & DT_NOCLIP)) fill &= r;
        p->fillRect(fill, ToQColor(m_pState->attr.bkColour));
    }
    p->setPen(ToQColor(m_pState->attr.textColour));
    p->drawText(r, flags, s, &drawn);
    // For centred or bottom text the answer is the distance from the rectangle's top to the text's
    // lower edge: with top at 10 and the last text row at 29 it is 29 + 1 - 10 = 20.
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) return drawn.bottom() + 1 - rect->top;
    return s.isEmpty() ? 0 : drawn.height();
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text.Str().c_str(), text.GetLength(), rect, format);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    QPainter* p = m_pState->Begin();
    if (!p || !text) return FALSE;
    const QString s = ToQString(text, count < 0 ? -1 : count);
    const QFontMetrics fm(m_pState->attr.qfont);
    const UINT align = m_pState->attr.textAlign;
    QPoint origin(x, y);
    // With TA_UPDATECP the current position replaces x and y.
    if (align & TA_UPDATECP) origin = m_pState->attr.position;
    const int width = fm.horizontalAdvance(s);
    int left = origin.x();
    // TA_CENTER contains the bit of TA_RIGHT, so the full value is compared, and compared first;
    // otherwise centred text would be taken for right-aligned text. TA_BASELINE and TA_BOTTOM
    // below are related in the same way.
    if ((align & TA_CENTER) == TA_CENTER) left -= width / 2;
    else if (align & TA_RIGHT) left -= width;
    int top = origin.y();
    if ((align & TA_BASELINE) == TA_BASELINE) top -= fm.ascent();
    else if (align & TA_BOTTOM) top -= fm.height();
    if (m_pState->attr.bkMode == OPAQUE) p->fillRect(QRect(left, top, width, fm.height()), ToQColor(m_pState->attr.bkColour));
    p->setFont(m_pState->attr.qfont);
    p->setPen(ToQColor(m_pState->attr.textColour));
    // Qt places text by its baseline, so the ascent is added to the top. With TA_BASELINE, y = 100
    // and an ascent of 12, top is 88 and the baseline comes back to 100.
    p->drawText(QPoint(left, top + fm.ascent()), s);
    // Moves the position on by the text's width, so that the next call continues where this one
    // stopped.
    if (align & TA_UPDATECP) m_pState->attr.position.rx() += width;
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.Str().c_str(), text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, LPINT)
{
    constexpr UINT kOpaque = 0x0002;
    constexpr UINT kClipped = 0x0004;
    // The rectangle is filled before the text and independently of it. Passing the current
    // background colour leaves that colour unchanged.
    if (rect && (options & kOpaque)) FillSolidRect(rect, GetBkColor());
    const int saved = SaveDC();
    if (rect && (options & kClipped)) IntersectClipRect(rect);
    // A null text is allowed: the call then just fills the rectangle and reports success.
    const BOOL ok = text ? TextOut(x, y, text, static_cast<int>(count)) : TRUE;
    RestoreDC(saved);
    return ok;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    const QFontMetrics fm(m_pState->attr.qfont);
    // A null text is measured as an empty one: width 0 and the height of a line.
    const QString s = ToQString(text ? text : "", text ? (count < 0 ? -1 : count) : 0);
    return CSize(fm.horizontalAdvance(s), fm.height());
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text.Str().c_str(), text.GetLength());
}

BOOL CDC::GetTextExtentPoint32(LPCTSTR text, int count, LPSIZE size) const
{
    if (!size) return FALSE;
    *size = GetTextExtent(text, count);
    return TRUE;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    if (!metrics) return FALSE;
    const QFont& font = m_pState->attr.qfont;
    const QFontMetrics fm(font);
    // Starts from zeros, so a field not set below reads as 0, and is copied to the caller in one
    // piece at the end.
    TEXTMETRIC tm{};
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = font.weight();
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = static_cast<char>(0x7E);
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = font.italic() ? 1 : 0;
    tm.tmUnderlined = font.underline() ? 1 : 0;
    tm.tmStruckOut = font.strikeOut() ? 1 : 0;
    tm.tmPitchAndFamily = 0x06;
    // QFont does not carry the platform's character set, so it comes from the LOGFONT of the
    // selected font.
    if (FontData* data = m_pState->attr.font ? FontOf(m_pState->attr.font->GetSafeHandle()) : nullptr)
        tm.tmCharSet = data->log.lfCharSet;
    *metrics = tm;
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR faceName) const
{
    if (!faceName || count <= 0) return 0;
    const CString face = FromQString(m_pState->attr.qfont.family());
    // Leaves room for the terminator: with count 5 and "Arial", n is 4, the buffer gets "Aria" and
    // '\0', and 4 is returned.
    const int n = std::min(count - 1, face.GetLength());
    std::memcpy(faceName, face.Str().data(), static_cast<size_t>(n));
    faceName[n] = '\0';
    return n;
}

// ---- Bitmaps -------------------------------------------------------------------------------

namespace {

// Translates the operations that read a source. False, with *mode untouched, sends StretchBlt on
// to PatBlt.
bool RopComposition(DWORD rop, QPainter::CompositionMode* mode)
{
    switch (rop) {
    case SRCCOPY: *mode = QPainter::CompositionMode_Source; return true;
    case SRCPAINT: *mode = QPainter::RasterOp_SourceOrDestination; return true;
    case SRCAND: *mode = QPainter::RasterOp_SourceAndDestination; return true;
    case SRCINVERT: *mode = QPainter::RasterOp_SourceXorDestination; return true;
    case SRCERASE: *mode = QPainter::RasterOp_SourceAndNotDestination; return true;
    case NOTSRCCOPY: *mode = QPainter::RasterOp_NotSource; return true;
    case MERGEPAINT: *mode = QPainter::RasterOp_NotSourceOrDestination; return true;
    default: return false;
    }
}

} // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    QPainter* p = m_pState->Begin();
    if (!p) return FALSE;
    // normalized turns a negative width or height into a rectangle that extends to the left of x
    // or above y.
    const QRect r = QRect(x, y, width, height).normalized();
    switch (rop) {
    case BLACKNESS: p->fillRect(r, Qt::black); return TRUE;
    case WHITENESS: p->fillRect(r, Qt::white); return TRUE;
    case DSTINVERT:
        // The colour below does not matter, because this operation only turns the destination
        // round.
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        p->fillRect(r, Qt::black);
        return TRUE;
    case PATINVERT:
        // With a solid brush, a second call over the same area restores the picture.
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->fillRect(r, m_pState->attr.qbrush);
        return TRUE;
    case PATCOPY: p->fillRect(r, m_pState->attr.qbrush); return TRUE;
    // An operation not listed here draws nothing and returns FALSE.
    default: return FALSE;
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    // These operations need no source, so they go to PatBlt even when one is given.
    if (!source || rop == BLACKNESS || rop == WHITENESS || rop == DSTINVERT || rop == PATCOPY || rop == PATINVERT)
        return PatBlt(x, y, width, height, rop);
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    if (!source) return PatBlt(x, y, width, height, rop);
    QPainter::CompositionMode mode;
    // An operation that RopComposition does not know is left to PatBlt, which refuses it unless it
    // is one of its own.
    if (!RopComposition(rop, &mode)) return PatBlt(x, y, width, height, rop);
    Surface* src = source->m_pState->surface.get();
    // The source must have pixels to copy, so a context on a printer cannot be one. Sizes of zero
    // are refused as well.
    if (!src || !src->HasPixels() || width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return FALSE;
    // The source rectangle goes through the source context's own mapping, which can differ from
    // that of the target.
    const QRect srcDevice = source->m_pState->Mapping().mapRect(QRect(xSrc, ySrc, srcWidth, srcHeight).normalized());
    // A copy when source and target are one surface (or the source's painter may be mid-draw).
    QImage image = src->image.copy(src->PixelRect(srcDevice));
    // The picture is mirrored along an axis when just one of the two sizes is negative there. From
    // 10 to -10 it is flipped; from -10 to -10 the signs cancel out.
    if ((srcWidth < 0) != (width < 0) || (srcHeight < 0) != (height < 0))
        image = image.mirrored((srcWidth < 0) != (width < 0), (srcHeight < 0) != (height < 0));
    // Makes the image report its size in logical units: at a ratio of 2, 200 pixels count as 100.
    // The comparison with the target below depends on this.
    image.setDevicePixelRatio(src->Ratio());
    QPainter* p = m_pState->Begin();
    if (!p) return FALSE;
    p->setCompositionMode(mode);
    const QRect target = QRect(x, y, width, height).normalized();
    // With equal sizes the image is placed as it is, without resampling; otherwise it is stretched
    // over the target.
    if (target.size() == image.deviceIndependentSize().toSize()) p->drawImage(target.topLeft(), image);
    else p->drawImage(QRectF(target), image, QRectF(image.rect()));
    return TRUE;
}

// ---- Window contexts -------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd)
{
    HWND peer = wnd ? LivePeer(wnd->m_hWnd) : nullptr;
    // The CDC constructor has already run, so m_hDC is valid. Without a live window the context
    // stays on the stock bitmap.
    m_ps.hdc = m_hDC;
    if (!peer) return;
    const QRect client(QPoint(0, 0), peer->surface->LogicalSize());
    // The invalid area is taken over first and cleared next, so what the handler invalidates while
    // painting is kept for the next paint.
    const QRegion area = peer->invalid & client;
    peer->invalid = QRegion();
    peer->validatedInPaint = true;
    m_pState->SetSurface(peer->surface);
    m_pState->attr.bitmap = nullptr;
    // Put in baseClip and not in attr.clip, so that SelectClipRgn and RestoreDC in the handler
    // cannot widen the drawing beyond the invalid area.
    m_pState->baseClip = area;
    const QRect box = area.boundingRect();
    // QRect's right() and bottom() are inclusive, hence the + 1 for the exclusive edges.
    m_ps.rcPaint = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    if (peer->erase) {
        // Cleared before the message goes out, so a new request made by the handler is not lost.
        // The surface and clip are already set and the handler draws into the right area. fErase
        // is TRUE when the handler returned 0 and the background is still to be painted.
        peer->erase = false;
        m_ps.fErase = Dispatch(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0) ? FALSE : TRUE;
    }
}

// There is nothing left to validate at the end, since the constructor did it, and the base
// destructor gives back the surface.
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd)
{
    HWND peer = wnd ? LivePeer(wnd->m_hWnd) : nullptr;
    if (!peer) return;
    // No baseClip is set, so drawing may reach the whole surface and not just its invalid part.
    m_pState->SetSurface(peer->surface);
    m_pState->attr.bitmap = nullptr;
}

CClientDC::~CClientDC()
{
    // What was drawn reaches the screen with the next paint of the window.
    HWND peer = m_pWnd ? LivePeer(m_pWnd->m_hWnd) : nullptr;
    // If another surface has been selected in the meantime, the window is not asked to repaint.
    if (peer && peer->widget && m_pState->surface == peer->surface) peer->widget->update();
}
