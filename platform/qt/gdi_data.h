// What the handles of the GDI objects point to. Every handle is a GdiData; the object that made
// it owns it and deletes it through the virtual destructor.
#pragma once

#include <ardeno/platform/gdi.h>

#include "platform/qt/surface.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRegion>

#include <memory>

namespace ardeno::detail {

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

struct GdiData {
    explicit GdiData(GdiKind k) : kind(k) {}
    virtual ~GdiData() = default;
    GdiKind kind;
    CGdiObject* owner = nullptr;
};

struct PenData : GdiData {
    PenData() : GdiData(GdiKind::Pen) {}
    LOGPEN log{};
};

struct BrushData : GdiData {
    BrushData() : GdiData(GdiKind::Brush) {}
    LOGBRUSH log{};
    QImage pattern; // BS_PATTERN
};

struct FontData : GdiData {
    FontData() : GdiData(GdiKind::Font) {}
    LOGFONT log{};
    QFont font;
};

struct BitmapData : GdiData {
    BitmapData() : GdiData(GdiKind::Bitmap) {}
    std::shared_ptr<Surface> surface = std::make_shared<Surface>();
};

struct RegionData : GdiData {
    RegionData() : GdiData(GdiKind::Region) {}
    QRegion region;
};

inline GdiData* DataOf(HGDIOBJ handle) { return static_cast<GdiData*>(handle); }
template <class T, GdiKind K>
T* DataAs(HGDIOBJ handle)
{
    GdiData* d = DataOf(handle);
    return d && d->kind == K ? static_cast<T*>(d) : nullptr;
}
inline PenData* PenOf(HGDIOBJ h) { return DataAs<PenData, GdiKind::Pen>(h); }
inline BrushData* BrushOf(HGDIOBJ h) { return DataAs<BrushData, GdiKind::Brush>(h); }
inline FontData* FontOf(HGDIOBJ h) { return DataAs<FontData, GdiKind::Font>(h); }
inline BitmapData* BitmapOf(HGDIOBJ h) { return DataAs<BitmapData, GdiKind::Bitmap>(h); }
inline RegionData* RegionOf(HGDIOBJ h) { return DataAs<RegionData, GdiKind::Region>(h); }

// NULLREGION, SIMPLEREGION or COMPLEXREGION, as the region calls report a region.
inline int RegionType(const QRegion& region)
{
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The toolkit objects for a pen, a brush (null: no brush) and a font description.
QPen MakeQPen(const LOGPEN& pen);
QBrush MakeQBrush(const BrushData* brush);
QFont MakeQFont(const LOGFONT& font);
// The stock object with that index (never null for a valid index).
CGdiObject* StockObject(int index);
// An image of the library's resources ("bitmaps" or "cursors"), null when there is none.
QImage LoadResourceImage(const char* kind, UINT id);

} // namespace ardeno::detail
