// One cell of the grid: its fields, the state bits, the text format word, the cell-type codes
// and the record through which callers read and write several attributes at once.
//
// A plain cell (text, state, format, type, font) is 48 bytes; the attributes most cells never
// set live in an extension block allocated on first use, and fonts are interned process-wide.
#pragma once

#include <ardeno/export.h>

#include <ardeno/cellrange.h>
#include <ardeno/detail/compact_text.h>
#include <ardeno/platform/cstring.h>
#include <ardeno/platform/drawtext.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CBitmap;
class CImageList;
class CUserDialog;

/// Cell state bits.
constexpr UINT GVS_FOCUSED = 0x0001;
constexpr UINT GVS_SELECTED = 0x0002;
constexpr UINT GVS_MARKED = 0x0004;
constexpr UINT GVS_READONLY = 0x0008;
constexpr UINT GVS_MODIFIED = 0x0020;

// Text format word: the flags of the text drawing call (DT_…).

constexpr UINT kDefaultCellFormat = DT_VCENTER | DT_SINGLELINE;

/// Cell-type codes.
enum : UINT {
    CT_EDIT = 0,
    CT_COMBO = 1,
    CT_ROTATECOMBO = 2,
    CT_EDITCOMBO = 3,
    CT_COLORCOMBO = 4,
    CT_COLORBUTTON = 5,
    CT_SLIDE = 6,
    CT_FILEBUTTON = 7,
    CT_DATE = 8,
    CT_CHECKBOX = 9,
    CT_RADIO = 10,
    CT_SCADULE = 11,
    CT_USERIMAGE = 12,
    CT_USERDIALOG = 13,
    CT_USERDIALOGCOMBO = 14,
    CT_USERDIALOGCOMBO_EDIT = 15,
    CT_BUTTON = 16,
    CT_FIXEDIT = 17,
    CT_LINK = 18,
    CT_DIRECTORY = 19,
    CT_COLSUBTOTAL = 20,
    CT_ROWSUBTOTAL = 21,
    CT_COLTOTAL = 22,
    CT_ROWTOTAL = 23,
};
constexpr int kCellTypeCount = 24;

/// Colour value meaning "the grid's default colour applies".
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

/// Mask bits of GV_ITEM.
constexpr UINT GVM_TEXT = 0x0001;
constexpr UINT GVM_IMAGE = 0x0002;
constexpr UINT GVM_PARAM = 0x0004;
constexpr UINT GVM_STATE = 0x0008;
constexpr UINT GVM_BKCLR = 0x0010;
constexpr UINT GVM_FGCLR = 0x0020;
constexpr UINT GVM_FORMAT = 0x0040;
constexpr UINT GVM_FONT = 0x0080;

typedef struct _GV_ITEM {
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT state = 0;
    UINT format = 0;
    CString szText;
    CString szMemo;
    CString szComboString;
    CImageList* pComboImageList = nullptr;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    DWORD reserved = 0;
    long lParam = 0;
    LOGFONT lfFont{};
    CString szKey;
} GV_ITEM;

using LinkConverter = double (*)(double, int);
using TextConverter = CString (*)(CString, int);

class ARDENO_API CGridCell : public CObject {
    DECLARE_DYNAMIC(CGridCell)

public:
    /// The attributes few cells set; a cell allocates this block on the first write of one of them.
    struct Extra {
        int mergedRight = 0;
        int mergedDown = 0;
        CGridCell* mergePrev = nullptr;
        CGridCell* mergeNext = nullptr;
        UINT lineType = 0;
        CString key;
        int image = -1;
        COLORREF bkColour = CLR_DEFAULT;
        COLORREF fgColour = CLR_DEFAULT;
        UINT wParam = 0;
        long lParam = 0;
        int useComma = 0;
        long decimalPoint = -1;
        CString editMask;
        CUserDialog* userDialog = nullptr;
        CBitmap* bitmap = nullptr;
        CString memo;
        CString comboString;
        CImageList* comboImageList = nullptr;
        CString hyperlink;
        long checkedBitmapId = -1;
        long uncheckedBitmapId = -1;
        int collapsed = 0;
        int editing = 0;
        std::vector<long> children;
        CGridCell* parent = nullptr;
        int pressed = 0;
        long fixType = 0;
        CCellRange radioRange;
        long linkType = 0;
        void* linkVariable = nullptr;
        LinkConverter linkConverter = nullptr;
        TextConverter textConverter = nullptr;
    };

    CGridCell();
    ~CGridCell() override;
    CGridCell(const CGridCell&) = delete;
    CGridCell& operator=(const CGridCell&) = delete;

    void Serialize(CArchive& ar) override;

    /// Cells are allocated from a pool sized for this class; derived cells use the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    /// Text (for formula cells the formula).
    std::string_view GetTextView() const { return text_.View(); }
    const char* GetTextCStr() const { return text_.CStr(); }
    CString GetText() const { return CString(text_.View()); }
    void SetText(std::string_view text)
    {
        if (text == text_.View()) return;
        text_.Assign(text);
        NoteContentChanged();
    }
    /// Counts changes of any cell's text and moves of cells between addresses, so that values
    /// computed from texts can tell that they may be stale. Read and written on the grid's thread.
    static std::uint64_t ContentVersion() { return s_contentVersion; }
    static void NoteContentChanged() { ++s_contentVersion; }
    void SwapText(CString& other);

    /// The display-text pointer names this cell's own text once the grid has written it.
    const char* GetDisplayText() const { return displayTextSet_ ? text_.CStr() : nullptr; }
    void SetDisplayTextToText() { displayTextSet_ = 1; }

    UINT GetState() const { return state_; }
    void SetState(UINT state) { state_ = state; }
    UINT GetFormat() const { return format_; }
    void SetFormat(UINT format) { format_ = format; }
    UINT GetType() const { return type_; }
    void SetType(UINT type) { type_ = type; }

    const LOGFONT& GetFont() const;
    void SetFont(const LOGFONT& font);
    std::uint32_t GetFontId() const { return fontId_; }
    void SetFontId(std::uint32_t id) { fontId_ = id; }

    /// Extension block: null until a rare attribute is written.
    const Extra* GetExtra() const { return extra_.get(); }
    Extra& MutableExtra();
    void ResetExtra() { extra_.reset(); }
    static const Extra& ExtraDefaults();

    /// Writes one rare attribute; writing its default value to a plain cell allocates nothing.
    template <typename T, typename V>
    void SetExtra(T Extra::*field, V value)
    {
        if (!extra_ && ExtraDefaults().*field == static_cast<T>(value)) return;
        MutableExtra().*field = static_cast<T>(value);
    }

    int GetMergedRight() const { return extra_ ? extra_->mergedRight : 0; }
    int GetMergedDown() const { return extra_ ? extra_->mergedDown : 0; }
    CGridCell* GetMergePrev() const { return extra_ ? extra_->mergePrev : nullptr; }
    CGridCell* GetMergeNext() const { return extra_ ? extra_->mergeNext : nullptr; }
    UINT GetLineType() const { return extra_ ? extra_->lineType : 0; }
    CString GetKey() const { return extra_ ? extra_->key : CString(); }
    int GetImage() const { return extra_ ? extra_->image : -1; }
    COLORREF GetBkColour() const { return extra_ ? extra_->bkColour : CLR_DEFAULT; }
    COLORREF GetFgColour() const { return extra_ ? extra_->fgColour : CLR_DEFAULT; }
    UINT GetWParam() const { return extra_ ? extra_->wParam : 0; }
    long GetLParam() const { return extra_ ? extra_->lParam : 0; }
    int GetUseComma() const { return extra_ ? extra_->useComma : 0; }
    long GetDecimalPoint() const { return extra_ ? extra_->decimalPoint : -1; }
    CString GetEditMask() const { return extra_ ? extra_->editMask : CString(); }
    CUserDialog* GetUserDialog() const { return extra_ ? extra_->userDialog : nullptr; }
    CBitmap* GetBitmap() const { return extra_ ? extra_->bitmap : nullptr; }
    CString GetMemo() const { return extra_ ? extra_->memo : CString(); }
    CString GetComboString() const { return extra_ ? extra_->comboString : CString(); }
    CImageList* GetComboImageList() const { return extra_ ? extra_->comboImageList : nullptr; }
    CString GetHyperlink() const { return extra_ ? extra_->hyperlink : CString(); }
    long GetCheckedBitmapId() const { return extra_ ? extra_->checkedBitmapId : -1; }
    long GetUncheckedBitmapId() const { return extra_ ? extra_->uncheckedBitmapId : -1; }
    int GetCollapsed() const { return extra_ ? extra_->collapsed : 0; }
    int GetEditing() const { return extra_ ? extra_->editing : 0; }
    CGridCell* GetParentCell() const { return extra_ ? extra_->parent : nullptr; }
    int GetPressed() const { return extra_ ? extra_->pressed : 0; }
    long GetFixType() const { return extra_ ? extra_->fixType : 0; }
    CCellRange GetRadioRange() const { return extra_ ? extra_->radioRange : CCellRange(); }
    long GetLinkType() const { return extra_ ? extra_->linkType : 0; }
    void* GetLinkVariable() const { return extra_ ? extra_->linkVariable : nullptr; }
    LinkConverter GetLinkConverter() const { return extra_ ? extra_->linkConverter : nullptr; }
    TextConverter GetTextConverter() const { return extra_ ? extra_->textConverter : nullptr; }

    /// Attaching a bitmap hands it to the cell; removing deletes it with its picture, which the
    /// cell alone owns (detaching the handle first would leave the picture to nobody).
    void AttachBitmap(CBitmap* bitmap);
    void RemoveBitmap();

private:
    static std::uint64_t s_contentVersion;
    ardeno::detail::CompactText text_;
    UINT state_ = 0;
    UINT format_ = kDefaultCellFormat;
    UINT type_ = CT_EDIT;
    std::uint32_t fontId_ : 31;
    std::uint32_t displayTextSet_ : 1;
    std::unique_ptr<Extra> extra_;
};
