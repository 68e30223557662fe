// The state behind a CDC: its target surface, the selected objects (their values copied, so a
// deleted object never leaves the context dangling), colours, modes, the mapping and the clip.
#pragma once

#include <ardeno/platform/dc.h>

#include "platform/qt/gdi_data.h"
#include "platform/qt/surface.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace ardeno::detail {

struct DCAttributes {
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    QPen qpen;
    QBrush qbrush;
    QFont qfont;
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    QPoint windowOrg;
    QSize windowExt{1, 1};
    QPoint viewportOrg;
    QSize viewportExt{1, 1};
    QPoint position;
    std::optional<QRegion> clip; // device coordinates; none: the whole surface
};

struct DCState {
    std::shared_ptr<Surface> surface;
    bool acquired = false;
    std::optional<QRegion> baseClip; // the paint area of a CPaintDC, device coordinates
    QPoint deviceOrigin;             // where the surface's (0, 0) lies for this context
    DCAttributes attr;
    std::vector<DCAttributes> saved;
    int logPixels = 96;

    void SetSurface(std::shared_ptr<Surface> target);
    QTransform Mapping() const;
    // The painter with the mapping and the clip applied; null without a surface.
    QPainter* Begin();
    QRegion EffectiveClip() const; // device coordinates
};

} // namespace ardeno::detail
