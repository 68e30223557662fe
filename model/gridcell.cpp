/*
 * Implements a grid cell's storage: its memory, optional fields, font, bitmap and archive form.
 * Less common fields sit in an extension block that is created on the first write, so a plain cell
 * stays small. The font is kept as an id into the shared font table. Serialize writes and reads
 * one fixed sequence of fields, and loading takes care not to create the extension block for
 * default values.
 */
#include <ardeno/gridcell.h>

#include <ardeno/platform/archive.h>
#include <ardeno/platform/gdi.h>

#include "model/cell_pool.h"
#include "model/font_table.h"

#include <algorithm>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CGridCell, CObject)

// The sanitizer build gives every cell its own heap block so that a dangling cell pointer is
// reported instead of landing in a reused pool block.
#if defined(__SANITIZE_ADDRESS__)
#define ARDENO_CELL_POOL 0
#else
#define ARDENO_CELL_POOL 1
#endif

void* CGridCell::operator new(std::size_t size)
{
    // The pool hands out blocks of a single size, so an object of another size, such as a larger
    // derived class, goes to the general heap.
    if (ARDENO_CELL_POOL && size == sizeof(CGridCell)) return ardeno::detail::AllocateCellBlock(size);
    return ::operator new(size);
}

void CGridCell::operator delete(void* p, std::size_t size) noexcept
{
    // Must be the same test as in operator new, so that a block returns to where it came from.
    if (ARDENO_CELL_POOL && size == sizeof(CGridCell)) {
        ardeno::detail::FreeCellBlock(p);
        return;
    }
    ::operator delete(p);
}

std::uint64_t CGridCell::s_contentVersion = 0;

// Font id 0 is the table's default font, so a new cell needs no lookup.
CGridCell::CGridCell() : fontId_(0), displayTextSet_(0) {}

CGridCell::~CGridCell()
{
    RemoveBitmap();
}

// Creates the block on first use. Code that only reads should avoid this call, or plain cells
// grow.
CGridCell::Extra& CGridCell::MutableExtra()
{
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

const CGridCell::Extra& CGridCell::ExtraDefaults()
{
    static const Extra defaults;
    return defaults;
}

void CGridCell::SwapText(CString& other)
{
    // The copy is needed because SetText overwrites the cell's own text before `other` receives
    // it.
    const CString mine = GetText();
    SetText(other.View());
    other = mine;
}

// The reference points into the font table, not into the cell, so it outlives a later SetFont.
const LOGFONT& CGridCell::GetFont() const
{
    return ardeno::detail::FontTable::Get(fontId_);
}

void CGridCell::SetFont(const LOGFONT& font)
{
    fontId_ = ardeno::detail::FontTable::Intern(font) & 0x7FFFFFFFu;
}

// The cell takes ownership: the bitmap is deleted when replaced, removed or when the cell is
// destroyed, so it must come from `new` and the caller must not delete it.
void CGridCell::AttachBitmap(CBitmap* bitmap)
{
    RemoveBitmap();
    if (bitmap) MutableExtra().bitmap = bitmap;
}

void CGridCell::RemoveBitmap()
{
    if (!extra_ || !extra_->bitmap) return;
    CBitmap* bitmap = extra_->bitmap;
    // Cleared before the delete, so the cell does not hold a pointer to a dead bitmap.
    extra_->bitmap = nullptr;
    delete bitmap;
}

namespace {

// Reads one 32-bit field into a field of another integer type.
template <typename T>
void ReadInt(CArchive& ar, T& field)
{
    // Integers travel as LONG whatever the width of the field, so the reading and writing sides
    // agree on the size.
    LONG v = 0;
    ar >> v;
    field = static_cast<T>(v);
}

template <typename T>
void WriteInt(CArchive& ar, T value)
{
    ar << static_cast<LONG>(value);
}

} // namespace

// Archive form: state, format, line type, text, memo, combo string, image, colours, wParam,
// lParam, type, comma flag, decimals, mask, fix type, the font record and its face name.
// A field read before an error stays in the cell.
void CGridCell::Serialize(CArchive& ar)
{
    // Each field is written even at its default, so the form needs no presence marks. The loading
    // half must read in exactly this order; a change to one half needs the same change in the
    // other.
    if (ar.IsStoring()) {
        const LOGFONT& font = GetFont();
        WriteInt(ar, state_);
        WriteInt(ar, format_);
        WriteInt(ar, GetLineType());
        ar << GetText();
        ar << GetMemo();
        ar << GetComboString();
        WriteInt(ar, GetImage());
        WriteInt(ar, GetBkColour());
        WriteInt(ar, GetFgColour());
        WriteInt(ar, GetWParam());
        WriteInt(ar, GetLParam());
        WriteInt(ar, type_);
        WriteInt(ar, GetUseComma());
        WriteInt(ar, GetDecimalPoint());
        ar << GetEditMask();
        WriteInt(ar, GetFixType());
        WriteInt(ar, font.lfHeight);
        WriteInt(ar, font.lfWidth);
        WriteInt(ar, font.lfEscapement);
        WriteInt(ar, font.lfOrientation);
        WriteInt(ar, font.lfWeight);
        ar << font.lfItalic << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision
           << font.lfClipPrecision << font.lfQuality << font.lfPitchAndFamily;
        ar << CString(font.lfFaceName);
        return;
    }

    ReadInt(ar, state_);
    ReadInt(ar, format_);
    UINT lineType = 0;
    ReadInt(ar, lineType);
    // A zero creates no extension block, but if one exists the zero is stored so that the old
    // value does not survive. Memo, combo string and mask follow the same rule.
    if (lineType || extra_) MutableExtra().lineType = lineType;

    CString text;
    ar >> text;
    SetText(text.View());
    CString memo;
    ar >> memo;
    if (!memo.IsEmpty() || extra_) MutableExtra().memo = memo;
    CString combo;
    ar >> combo;
    if (!combo.IsEmpty() || extra_) MutableExtra().comboString = combo;

    // The remaining integer fields all live in the extension block; read them into locals so
    // that a plain cell loaded from an archive stays plain.
    int image = -1;
    COLORREF bk = CLR_DEFAULT, fg = CLR_DEFAULT;
    UINT wParam = 0;
    long lParam = 0;
    int useComma = 0;
    long decimals = -1;
    long fixType = 0;
    // Captures by reference, so it stores whatever the locals hold when called, after a full read
    // or a broken one.
    auto storeExtras = [&] {
        const bool plain = image == -1 && bk == CLR_DEFAULT && fg == CLR_DEFAULT && wParam == 0 && lParam == 0 &&
                           useComma == 0 && decimals == -1 && fixType == 0;
        // With an existing block even plain values are written, to replace what the cell held
        // before.
        if (plain && !extra_) return;
        Extra& e = MutableExtra();
        e.image = image;
        e.bkColour = bk;
        e.fgColour = fg;
        e.wParam = wParam;
        e.lParam = lParam;
        e.useComma = useComma;
        e.decimalPoint = decimals;
        e.fixType = fixType;
    };
    // Starts from the cell's present values, so fields not reached before an error keep them.
    if (extra_) {
        image = extra_->image;
        bk = extra_->bkColour;
        fg = extra_->fgColour;
        wParam = extra_->wParam;
        lParam = extra_->lParam;
        useComma = extra_->useComma;
        decimals = extra_->decimalPoint;
        fixType = extra_->fixType;
    }
    try {
        ReadInt(ar, image);
        ReadInt(ar, bk);
        ReadInt(ar, fg);
        ReadInt(ar, wParam);
        ReadInt(ar, lParam);
        ReadInt(ar, type_);
        ReadInt(ar, useComma);
        ReadInt(ar, decimals);
        CString mask;
        ar >> mask;
        // May create the block midway; storeExtras then fills in the other fields from the locals.
        if (!mask.IsEmpty() || extra_) MutableExtra().editMask = mask;
        ReadInt(ar, fixType);
    } catch (...) {
        // If the archive fails right after the image, the new image is stored and the later fields
        // keep their starting values; the error still reaches the caller.
        storeExtras();
        throw;
    }
    storeExtras();

    // Table records are shared between cells, so the font is changed in a copy and interned again.
    // Starting from the current font keeps fields that an error leaves unread.
    LOGFONT font = GetFont();
    try {
        ReadInt(ar, font.lfHeight);
        ReadInt(ar, font.lfWidth);
        ReadInt(ar, font.lfEscapement);
        ReadInt(ar, font.lfOrientation);
        ReadInt(ar, font.lfWeight);
        ar >> font.lfItalic >> font.lfUnderline >> font.lfStrikeOut >> font.lfCharSet >> font.lfOutPrecision >>
            font.lfClipPrecision >> font.lfQuality >> font.lfPitchAndFamily;
        CString face;
        ar >> face;
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        // Copies at most LF_FACESIZE - 1 bytes into the cleared buffer, so a longer name is cut
        // and a terminator remains.
        std::memcpy(font.lfFaceName, face.GetString(), std::min<size_t>(face.GetLength(), LF_FACESIZE - 1));
    } catch (...) {
        SetFont(font);
        throw;
    }
    SetFont(font);
}
