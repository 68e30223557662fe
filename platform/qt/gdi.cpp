// GDI objects over Qt: pens, brushes, fonts (through the font substitution table), bitmaps and
// regions; the stock objects; PNG output.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/dc_state.h"
#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_peer.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

using namespace ardeno::detail;

namespace {

// The faces of the original platform and the installed faces that stand in for them.
struct FaceSubstitute {
    const char* face;
    const char* substitute;
};
// Keys are in lower case because SubstituteFontFace lowers the requested name before comparing.
// Korean names are matched byte for byte as UTF-8.
constexpr FaceSubstitute kFaceTable[] = {
    {"굴림", "NanumGothic"},         {"굴림체", "NanumGothicCoding"}, {"gulim", "NanumGothic"},
    {"gulimche", "NanumGothicCoding"}, {"돋움", "NanumGothic"},       {"돋움체", "NanumGothicCoding"},
    {"dotum", "NanumGothic"},         {"바탕", "NanumMyeongjo"},       {"batang", "NanumMyeongjo"},
    {"times new roman", "Liberation Serif"}, {"arial", "Liberation Sans"}, {"courier new", "Liberation Mono"},
    {"verdana", "DejaVu Sans"},       {"ms sans serif", "DejaVu Sans"}, {"ms shell dlg", "DejaVu Sans"},
    {"tahoma", "DejaVu Sans"},        {"system", "DejaVu Sans"},
};

// The hinting each installed face needs at table sizes (the default 12 pixels and one either side)
// so that "." sits on the baseline of the digits and "," reaches below it. With the toolkit's
// default (slight) hinting NanumGothic's period drops below the baseline and reads as a comma;
// full hinting puts it back. The bold faces are separate font files with hints of their own.
// Vertical hinting is the toolkit's default on a plain screen; asked for by name it stays when
// the toolkit scales for a high-resolution screen (where its default is no hinting at all).
struct FaceHinting {
    // The installed face in lower case, that is, the name after substitution. A new substitute in
    // kFaceTable needs a row here too unless the toolkit's default hinting suits it.
    const char* face;
    QFont::HintingPreference regular;
    QFont::HintingPreference bold; // weight kBoldFrom and above
};
constexpr LONG kBoldFrom = 600; // the weight of the grid's header cells
constexpr FaceHinting kHintingTable[] = {
    {"nanumgothic", QFont::PreferFullHinting, QFont::PreferVerticalHinting},
    {"nanumgothiccoding", QFont::PreferFullHinting, QFont::PreferFullHinting},
    {"nanummyeongjo", QFont::PreferVerticalHinting, QFont::PreferVerticalHinting},
    {"liberation serif", QFont::PreferVerticalHinting, QFont::PreferVerticalHinting},
    {"liberation sans", QFont::PreferVerticalHinting, QFont::PreferVerticalHinting},
    {"liberation mono", QFont::PreferVerticalHinting, QFont::PreferVerticalHinting},
    {"dejavu sans", QFont::PreferVerticalHinting, QFont::PreferVerticalHinting},
};

std::string Lower(const char* text)
{
    std::string s = text ? text : "";
    // The cast matters: tolower is undefined for negative values, which the bytes of Korean names
    // are where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives an object a new record and returns it for the caller to fill in. The old record is deleted
// first, so arguments must not point into it. The back pointer set here is what the FromHandle
// functions return.
template <class T>
T* AdoptData(CGdiObject* object, T* data)
{
    object->DeleteObject();
    data->owner = object;
    object->m_hObject = data;
    return data;
}

QFont::HintingPreference HintingFor(const char* installedFace, int weight)
{
    const std::string face = Lower(installedFace);
    // NanumGothic at weight 400 gets full hinting and at 700 vertical hinting; a face not in the
    // table keeps the toolkit's default.
    for (const auto& entry : kHintingTable)
        if (face == entry.face) return weight >= kBoldFrom ? entry.bold : entry.regular;
    return QFont::PreferDefaultHinting;
}

} // namespace

namespace ardeno {

// Matching ignores ASCII case: "Gulim" gives "NanumGothic". A null or empty name gives the same
// face. An unlisted name is returned as the very pointer passed in, so the caller must keep that
// string alive while using the result.
const char* SubstituteFontFace(const char* utf8Face)
{
    const std::string face = Lower(utf8Face);
    if (face.empty()) return "NanumGothic";
    for (const auto& entry : kFaceTable)
        if (face == entry.face) return entry.substitute;
    return utf8Face;
}

} // namespace ardeno

namespace ardeno::detail {

QPen MakeQPen(const LOGPEN& pen)
{
    // Drops the cap and join bits that may be combined with the style, so that the comparisons
    // below see the line style alone.
    const int style = static_cast<int>(pen.lopnStyle) & PS_STYLE_MASK;
    // Returned before the width is looked at: a null pen draws nothing, whereas a pen of width 0
    // still draws a thin line.
    if (style == PS_NULL) return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.lopnColor));
    // Width 0 is one device pixel whatever the mapping; other widths are logical units.
    if (pen.lopnWidth.x <= 0) {
        qpen.setWidth(0);
        // A cosmetic pen ignores the painter's scaling, which keeps the line at one device pixel.
        // Negative widths are treated like 0.
        qpen.setCosmetic(true);
    } else {
        qpen.setWidth(pen.lopnWidth.x);
    }
    switch (style) {
    case PS_DASH: qpen.setStyle(Qt::DashLine); break;
    case PS_DOT: qpen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: qpen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: qpen.setStyle(Qt::DashDotDotLine); break;
    default: qpen.setStyle(Qt::SolidLine); break;
    }
    qpen.setCapStyle(pen.lopnWidth.x > 1 ? Qt::RoundCap : Qt::SquareCap);
    qpen.setJoinStyle(pen.lopnWidth.x > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return qpen;
}

QBrush MakeQBrush(const BrushData* brush)
{
    // No brush and a null brush both mean that nothing is filled.
    if (!brush || brush->log.lbStyle == BS_NULL) return QBrush(Qt::NoBrush);
    const QColor colour = ToQColor(brush->log.lbColor);
    // A pattern brush without an image falls through to the solid brush at the end, as does any
    // style not handled here.
    if (brush->log.lbStyle == BS_PATTERN && !brush->pattern.isNull()) return QBrush(brush->pattern);
    if (brush->log.lbStyle == BS_HATCHED) {
        switch (static_cast<int>(brush->log.lbHatch)) {
        case HS_HORIZONTAL: return QBrush(colour, Qt::HorPattern);
        case HS_VERTICAL: return QBrush(colour, Qt::VerPattern);
        case HS_FDIAGONAL: return QBrush(colour, Qt::BDiagPattern);
        case HS_BDIAGONAL: return QBrush(colour, Qt::FDiagPattern);
        case HS_CROSS: return QBrush(colour, Qt::CrossPattern);
        default: return QBrush(colour, Qt::DiagCrossPattern);
        }
    }
    return QBrush(colour);
}

QFont MakeQFont(const LOGFONT& log)
{
    // Qt needs its application object before fonts can be created or measured.
    ardeno::EnsureApplication();
    // The extra byte keeps the name terminated even when it fills the whole LF_FACESIZE field.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, log.lfFaceName, LF_FACESIZE);
    const std::string utf8 = CodePage::ToUtf8(face);
    // This may point into utf8, so utf8 has to live until HintingFor has read the name at the end.
    const char* installed = ardeno::SubstituteFontFace(utf8.c_str());
    QFont font(QString::fromUtf8(installed));
    int pixels = 12;
    // A negative height is already the character height and is used directly; 0 keeps the default
    // of 12 pixels.
    if (log.lfHeight < 0) {
        pixels = -log.lfHeight;
    } else if (log.lfHeight > 0) {
        // A positive height is the cell height (ascent + descent): scale the character height.
        QFont probe(font);
        probe.setPixelSize(log.lfHeight);
        const int cell = QFontMetrics(probe).height();
        // Scales by height over cell, rounded to nearest. If a height of 16 gives a probe cell of
        // 19, the result is (256 + 9) / 19 = 13 pixels, whose cell comes out close to the 16 asked
        // for.
        pixels = cell > 0 ? std::max(1, (log.lfHeight * log.lfHeight + cell / 2) / cell) : log.lfHeight;
    }
    font.setPixelSize(std::max(pixels, 1));
    // Zero or less means normal weight; the rest is kept within 1 to 1000, the range Qt accepts.
    const int weight = log.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(log.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    // Without kerning, a letter's position does not depend on which letter stands beside it.
    font.setKerning(false);
    font.setHintingPreference(HintingFor(installed, weight));
    return font;
}

// The shared objects are built on the first call and live until the program ends. They remain
// property of this function; CreateStockObject hands out copies of their records. An unknown index
// gives null.
CGdiObject* StockObject(int index)
{
    static CPen whitePen, blackPen, nullPen;
    static CBrush white, ltgray, gray, dkgray, black, null;
    static CFont systemFont, fixedFont;
    static bool made = false;
    if (!made) {
        // Set before the objects are built, so a nested call would not start building them again.
        made = true;
        whitePen.CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
        blackPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        nullPen.CreatePen(PS_NULL, 0, 0);
        white.CreateSolidBrush(RGB(255, 255, 255));
        ltgray.CreateSolidBrush(RGB(192, 192, 192));
        gray.CreateSolidBrush(RGB(128, 128, 128));
        dkgray.CreateSolidBrush(RGB(64, 64, 64));
        black.CreateSolidBrush(RGB(0, 0, 0));
        LOGBRUSH lb{BS_NULL, 0, 0};
        // The CBrush create functions have no form for a null brush, so its record is installed
        // directly.
        auto* data = AdoptData(&null, new BrushData());
        data->log = lb;
        const LOGFONT message = ardeno::GetMessageFont();
        systemFont.CreateFontIndirect(&message);
        LOGFONT fixed = message;
        // Takes over the message font's size and weight with another face. The name goes through
        // the substitution table like any other: "courier new" becomes Liberation Mono.
        std::strcpy(fixed.lfFaceName, "Courier New");
        fixedFont.CreateFontIndirect(&fixed);
    }
    switch (index) {
    case WHITE_BRUSH: return &white;
    case LTGRAY_BRUSH: return &ltgray;
    case GRAY_BRUSH: return &gray;
    case DKGRAY_BRUSH: return &dkgray;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &null;
    case WHITE_PEN: return &whitePen;
    case BLACK_PEN: return &blackPen;
    case NULL_PEN: return &nullPen;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT: return &fixedFont;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: return &systemFont;
    default: return nullptr;
    }
}

QImage LoadResourceImage(const char* kind, UINT id)
{
    // Kind "bitmaps" and id 101 give ":/ardeno/bitmaps/101.png". If there is no such resource the
    // image is null, which LoadBitmap checks for.
    const QString path = QStringLiteral(":/ardeno/%1/%2.png").arg(QString::fromLatin1(kind)).arg(id);
    QImage image(path);
    return image;
}

} // namespace ardeno::detail

// ---- CGdiObject --------------------------------------------------------------------------

CGdiObject::~CGdiObject()
{
    // Frees the record still held; call Detach first if the handle has to outlive the object.
    DeleteObject();
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    // Clearing the owner makes FromHandle return null for a detached handle. The comparison leaves
    // the owner alone when another object has claimed the record. From here on the caller is
    // responsible for the handle.
    if (GdiData* data = DataOf(handle); data && data->owner == this) data->owner = nullptr;
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    // An object that already holds a handle refuses a second one, which would otherwise leak the
    // first.
    if (m_hObject || !handle) return FALSE;
    m_hObject = handle;
    // The handle must be live, and any previous holder must have detached it, since this object
    // will now delete it.
    DataOf(handle)->owner = this;
    return TRUE;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject) return FALSE;
    // Detaching first leaves m_hObject null, so a second call returns FALSE and nothing is freed
    // twice.
    ReleaseHandle(Detach());
    return TRUE;
}

void CGdiObject::ReleaseHandle(HGDIOBJ handle)
{
    delete DataOf(handle);
}

int CGdiObject::GetObject(int count, LPVOID buffer) const
{
    GdiData* data = DataOf(m_hObject);
    if (!data || !buffer || count <= 0) return 0;
    auto copy = [&](const void* record, size_t size) {
        // Copies no more than the caller's buffer holds and returns the number of bytes copied: a
        // count of 8 yields the first 8 bytes of the record and the answer 8.
        const size_t n = std::min(size, static_cast<size_t>(count));
        std::memcpy(buffer, record, n);
        return static_cast<int>(n);
    };
    switch (data->kind) {
    case GdiKind::Pen: return copy(&static_cast<PenData*>(data)->log, sizeof(LOGPEN));
    case GdiKind::Brush: return copy(&static_cast<BrushData*>(data)->log, sizeof(LOGBRUSH));
    case GdiKind::Font: return copy(&static_cast<FontData*>(data)->log, sizeof(LOGFONT));
    case GdiKind::Bitmap: {
        BITMAP bm{};
        // The cast relies on the record's kind matching the class of the object that holds it. The
        // bitmap description is worked out on request, as no such record is stored.
        static_cast<const CBitmap*>(this)->GetBitmap(&bm);
        return copy(&bm, sizeof bm);
    }
    case GdiKind::Region: return 0;
    }
    return 0;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    // Stock objects stay with the framework: this object gets a copy of the record.
    CGdiObject* stock = StockObject(index);
    if (!stock) return FALSE;
    GdiData* data = DataOf(stock->m_hObject);
    switch (data->kind) {
    // These casts require the caller's object to be of the same class as the stock object: a pen
    // index on a CPen, a font index on a CFont.
    case GdiKind::Pen: return static_cast<CPen*>(this)->CreatePenIndirect(&static_cast<PenData*>(data)->log);
    case GdiKind::Font: return static_cast<CFont*>(this)->CreateFontIndirect(&static_cast<FontData*>(data)->log);
    case GdiKind::Brush: {
        // The record is copied whole and not through a CBrush create function, which also covers
        // the null brush.
        auto* copy = AdoptData(this, new BrushData());
        copy->log = static_cast<BrushData*>(data)->log;
        return TRUE;
    }
    default: return FALSE;
    }
}

// ---- Pens and brushes --------------------------------------------------------------------

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    // The width travels in x; y is not used when the pen is built.
    LOGPEN log{static_cast<UINT>(style), POINT{width, 0}, colour};
    return CreatePenIndirect(&log);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pen)
{
    if (!pen) return FALSE;
    AdoptData(this, new PenData())->log = *pen;
    return TRUE;
}

int CPen::GetLogPen(LOGPEN* pen) const
{
    PenData* data = PenOf(m_hObject);
    if (!data || !pen) return 0;
    *pen = data->log;
    return static_cast<int>(sizeof(LOGPEN));
}

CPen* CPen::FromHandle(HPEN handle)
{
    PenData* data = PenOf(handle);
    // Only an existing object is returned; no temporary one is made for a handle without an owner.
    // The FromHandle functions for brushes, fonts, bitmaps and regions work the same way.
    return data ? static_cast<CPen*>(data->owner) : nullptr;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    AdoptData(this, new BrushData())->log = LOGBRUSH{BS_SOLID, colour, 0};
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF colour)
{
    // The hatch number is stored unchecked; MakeQBrush draws values it does not list as diagonal
    // crosses.
    AdoptData(this, new BrushData())->log = LOGBRUSH{BS_HATCHED, colour, static_cast<UINT_PTR>(hatch)};
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    BitmapData* source = bitmap ? BitmapOf(bitmap->GetSafeHandle()) : nullptr;
    if (!source) return FALSE;
    auto* data = AdoptData(this, new BrushData());
    data->log = LOGBRUSH{BS_PATTERN, 0, 0};
    // A copy of the pixels, so the bitmap can be drawn on or deleted afterwards without changing
    // the brush.
    data->pattern = source->surface->image.copy();
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    // The colour is read once, now; the brush does not follow a later change of the system
    // colours.
    return CreateSolidBrush(GetSysColor(index));
}

int CBrush::GetLogBrush(LOGBRUSH* brush) const
{
    BrushData* data = BrushOf(m_hObject);
    if (!data || !brush) return 0;
    *brush = data->log;
    return static_cast<int>(sizeof(LOGBRUSH));
}

CBrush* CBrush::FromHandle(void* handle)
{
    BrushData* data = BrushOf(handle);
    return data ? static_cast<CBrush*>(data->owner) : nullptr;
}

// ---- Fonts -------------------------------------------------------------------------------

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font) return FALSE;
    auto* data = AdoptData(this, new FontData());
    data->log = *font;
    // The Qt font is built once and kept beside the request. GetLogFont returns the request as
    // given, with the original face name and not the substitute.
    data->font = MakeQFont(*font);
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfEscapement = escapement;
    log.lfOrientation = orientation;
    log.lfWeight = weight;
    log.lfItalic = italic;
    log.lfUnderline = underline;
    log.lfStrikeOut = strikeOut;
    log.lfCharSet = charSet;
    log.lfOutPrecision = outPrecision;
    log.lfClipPrecision = clipPrecision;
    log.lfQuality = quality;
    log.lfPitchAndFamily = pitchAndFamily;
    // At most LF_FACESIZE - 1 bytes are copied into a zeroed record, so a long name is cut but
    // stays terminated.
    if (faceName) std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC*)
{
    LOGFONT log{};
    // Sizes are in tenths of a point at a fixed 96 dots per inch. For 90 (9 points), 90 * 96 / 72
    // = 120, then (120 + 5) / 10 = 12, stored as -12. The minus sign marks a character height, so
    // MakeQFont uses it without scaling.
    log.lfHeight = -((pointSize * 96 / 72 + 5) / 10);
    log.lfWeight = FW_NORMAL;
    if (faceName) std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    FontData* data = FontOf(m_hObject);
    if (!data || !font) return 0;
    *font = data->log;
    return static_cast<int>(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(void* handle)
{
    FontData* data = FontOf(handle);
    return data ? static_cast<CFont*>(data->owner) : nullptr;
}

// ---- Bitmaps -----------------------------------------------------------------------------

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height)
{
    // The product is taken in 64 bits so that it cannot overflow before the test. The limit is
    // 268,435,456 pixels: 20000 by 20000 is 400,000,000 and is refused.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > (1LL << 28)) return FALSE;
    // Compatible with a window's context on a high-resolution screen: the same pixels per
    // logical pixel, so that what is drawn here and copied there stays sharp.
    const Surface* like = pDC && pDC->State() ? pDC->State()->surface.get() : nullptr;
    const qreal ratio = like ? std::clamp<qreal>(like->Ratio(), 1.0, 4.0) : 1.0;
    auto* data = AdoptData(this, new BitmapData());
    // A width or height of 0 is accepted and becomes 1, because an empty QImage would be null and
    // could not be drawn on.
    data->surface->image = Surface::MakeImage(QSize(std::max(width, 1), std::max(height, 1)), ratio);
    // New QImage memory is uninitialised, so it is filled to give a definite starting picture.
    data->surface->image.fill(Qt::black);
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits)
{
    // Passing no context fixes the ratio at 1, so image pixels and the caller's pixels correspond
    // one to one in the copy below.
    if (!CreateCompatibleBitmap(nullptr, width, height)) return FALSE;
    // Only 32-bit data is copied; with other depths the bitmap is still created but stays black.
    if (bits && bitsPerPixel == 32) {
        QImage& image = BitmapOf(m_hObject)->surface->image;
        // Goes row by row because a scan line's address comes from the image, while the source
        // rows are packed at width * 4 bytes, top row first.
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), static_cast<const char*>(bits) + static_cast<size_t>(y) * width * 4,
                        static_cast<size_t>(width) * 4);
    }
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    const QImage image = LoadResourceImage("bitmaps", resourceId);
    // Checked before AdoptData, so a missing resource leaves the bitmap held so far in place.
    if (image.isNull()) return FALSE;
    auto* data = AdoptData(this, new BitmapData());
    data->surface->image = image.convertToFormat(QImage::Format_RGB32);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(LPCTSTR resourceName)
{
    // A resource id may arrive disguised as a pointer with a small integer value. Such a value is
    // unpacked; a real string name is not looked up and fails.
    const auto value = reinterpret_cast<std::uintptr_t>(resourceName);
    if (IS_INTRESOURCE(value)) return LoadBitmap(static_cast<UINT>(value));
    return FALSE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    BitmapData* data = BitmapOf(m_hObject);
    if (!data || !info) return 0;
    const QImage& image = data->surface->image;
    // Width and height are reported in logical pixels, whereas the row length is that of the
    // stored image, so on a high-resolution bitmap it can exceed width * 4. The bits pointer is
    // null: pixels are not reachable this way.
    const QSize size = data->surface->LogicalSize();
    *info = BITMAP{0, size.width(), size.height(), static_cast<LONG>(image.bytesPerLine()), 1, 32, nullptr};
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetBitmapDimension() const
{
    BitmapData* data = BitmapOf(m_hObject);
    // Without a bitmap the result is -1 by -1, the value of a default QSize, not 0 by 0.
    const QSize size = data ? data->surface->LogicalSize() : QSize();
    return CSize(size.width(), size.height());
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    BitmapData* data = BitmapOf(m_hObject);
    // The bounds are logical, like x and y; PixelAt then turns the point into a position in the
    // stored image.
    if (!data || !QRect(QPoint(0, 0), data->surface->LogicalSize()).contains(x, y)) return CLR_INVALID;
    return FromQColor(QColor::fromRgb(data->surface->image.pixel(data->surface->PixelAt(QPoint(x, y)))));
}

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    BitmapData* data = BitmapOf(handle);
    return data ? static_cast<CBitmap*>(data->owner) : nullptr;
}

// ---- Regions -----------------------------------------------------------------------------

namespace {

QRect RectOf(int left, int top, int right, int bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // GDI rectangles exclude their right and bottom edges, while QRect's corner points are
    // included. 0, 0, 10, 5 becomes the corners (0, 0) and (9, 4), 10 by 5 pixels. Reversed edges
    // were swapped above; equal edges give an empty rectangle.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    AdoptData(this, new RegionData())->region = QRegion(RectOf(left, top, right, bottom));
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    AdoptData(this, new RegionData())->region = QRegion(RectOf(left, top, right, bottom), QRegion::Ellipse);
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // Fewer than three points enclose no area; the region held so far is kept.
    if (!points || count < 3) return FALSE;
    QPolygon polygon;
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    AdoptData(this, new RegionData())->region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // An ellipse this small would not visibly round a corner, so a plain rectangle is made.
    if (ellipseWidth <= 1 || ellipseHeight <= 1) return CreateRectRgn(left, top, right, bottom);
    // The corners are quarters of the ellipse, as wide as the rectangle allows.
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    // Half the ellipse, but at most half the box: an ellipse 50 wide on a box 20 wide gives
    // min(25, 10) = 10, so the two corners meet in the middle.
    const qreal rx = std::min<qreal>(ellipseWidth / 2.0, box.width() / 2.0);
    const qreal ry = std::min<qreal>(ellipseHeight / 2.0, box.height() / 2.0);
    QPainterPath path;
    path.addRoundedRect(box, rx, ry);
    // QRegion takes whole-number points only, so the curve is flattened to a polygon and rounded.
    AdoptData(this, new RegionData())->region = QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    RegionData* self = RegionOf(m_hObject);
    RegionData* ra = a ? RegionOf(a->m_hObject) : nullptr;
    RegionData* rb = b ? RegionOf(b->m_hObject) : nullptr;
    // The target must already hold a region, because the result is written into its existing
    // record. The second source may be missing only for RGN_COPY.
    if (!self || !ra || (mode != RGN_COPY && !rb)) return ERROR;
    switch (mode) {
    // The result is computed before it is assigned, so the target may also be one of the sources.
    // An unknown mode leaves it untouched.
    case RGN_AND: self->region = ra->region & rb->region; break;
    case RGN_OR: self->region = ra->region | rb->region; break;
    case RGN_XOR: self->region = ra->region ^ rb->region; break;
    case RGN_DIFF: self->region = ra->region - rb->region; break;
    case RGN_COPY: self->region = ra->region; break;
    default: return ERROR;
    }
    return RegionType(self->region);
}

int CRgn::CopyRgn(const CRgn* source)
{
    return CombineRgn(source, nullptr, RGN_COPY);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    RegionData* data = RegionOf(m_hObject);
    return data && data->region.contains(QPoint(x, y));
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    RegionData* data = RegionOf(m_hObject);
    // The rectangle goes through RectOf, so reversed edges are accepted and its right and bottom
    // edges do not count.
    return data && rect && data->region.intersects(RectOf(rect->left, rect->top, rect->right, rect->bottom));
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    RegionData* data = RegionOf(m_hObject);
    if (!data || !rect) return ERROR;
    // The inverse of RectOf: QRect's last column and row are included, so 1 is added to get GDI's
    // excluded edges. A box covering columns 0 to 9 is returned with right = 10, an empty region
    // as four zeros.
    const QRect box = data->region.boundingRect();
    *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionType(data->region);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    RegionData* data = RegionOf(m_hObject);
    if (!data) return ERROR;
    data->region.translate(dx, dy);
    return RegionType(data->region);
}

BOOL CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    RegionData* data = RegionOf(m_hObject);
    if (!data) return FALSE;
    // Unlike CreateRectRgn this keeps the record, so the handle stays valid; it fails if there is
    // no region yet.
    data->region = QRegion(RectOf(left, top, right, bottom));
    return TRUE;
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    RegionData* a = RegionOf(m_hObject);
    RegionData* b = other ? RegionOf(other->m_hObject) : nullptr;
    // A missing region is equal to nothing, not even to another missing one.
    return a && b && a->region == b->region;
}

CRgn* CRgn::FromHandle(void* handle)
{
    RegionData* data = RegionOf(handle);
    return data ? static_cast<CRgn*>(data->owner) : nullptr;
}
