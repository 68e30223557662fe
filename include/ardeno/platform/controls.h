// The common controls: combo boxes (with images in the extended one), sliders, date and time
// pickers and bitmap buttons. Each wraps a native Qt widget inside its window, answers the
// platform's messages through its default processing and tells its parent what the user did
// (WM_COMMAND with the CBN_ codes, WM_HSCROLL/WM_VSCROLL, WM_NOTIFY with DTN_DATETIMECHANGE).
// Changes made through the functions or messages notify nothing, as on the platform.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/dialog.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/imagelist.h>

// ---- Combo boxes ----------------------------------------------------------------------------
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;

constexpr UINT CB_GETEDITSEL = 0x0140;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
constexpr int CB_ERR = -1;

constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;

/// The item at `index` (-1: the end). Searches start after `startAfter` (-1: from the first
/// item), wrap around, and ignore case; FindString and SelectString match a prefix.
class ARDENO_API CComboBox : public CWnd {
public:
    CComboBox() = default;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    /// The number of items left, or CB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; an index out of range clears it too and gives CB_ERR.
    int SetCurSel(int index);
    int GetLBText(int index, LPTSTR buffer) const; // buffer of GetLBTextLen(index) + 1 bytes
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const; // CB_ERR for a bad index
    BOOL LimitText(int max);
    BOOL SetEditSel(int start, int end);
};

// ---- Extended combo box: items with images -------------------------------------------------
constexpr UINT CBEIF_TEXT = 0x0001;
constexpr UINT CBEIF_IMAGE = 0x0002;
constexpr UINT CBEIF_SELECTEDIMAGE = 0x0004;
constexpr UINT CBEIF_OVERLAY = 0x0008;
constexpr UINT CBEIF_INDENT = 0x0010;
constexpr UINT CBEIF_LPARAM = 0x0020;

constexpr UINT CBEM_SETIMAGELIST = WM_USER + 2;
constexpr UINT CBEM_GETIMAGELIST = WM_USER + 3;
constexpr UINT CBEM_INSERTITEM = WM_USER + 11;
constexpr UINT CBEM_SETITEM = WM_USER + 12;
constexpr UINT CBEM_GETITEM = WM_USER + 13;
constexpr UINT CBEM_DELETEITEM = CB_DELETESTRING;

struct ARDENO_API COMBOBOXEXITEM {
    UINT mask;
    INT_PTR iItem;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int iOverlay;
    int iIndent;
    LPARAM lParam;
};
using PCOMBOBOXEXITEM = COMBOBOXEXITEM*;

class ARDENO_API CComboBoxEx : public CComboBox {
public:
    CComboBoxEx() = default;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// The index of the new item, or -1.
    int InsertItem(const COMBOBOXEXITEM* item);
    int DeleteItem(int index);
    /// Fills what `item->mask` asks for; the text into pszText (at most cchTextMax bytes with
    /// the terminator).
    BOOL GetItem(COMBOBOXEXITEM* item) const;
    BOOL SetItem(const COMBOBOXEXITEM* item);
    /// The list is the caller's and must outlive its use here; returns the previous one.
    CImageList* SetImageList(CImageList* images);
    CImageList* GetImageList() const;

private:
    CImageList* m_pImageList = nullptr;
};

// ---- Slider -----------------------------------------------------------------------------------
constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_TOP = 0x0004;
constexpr DWORD TBS_LEFT = 0x0004;
constexpr DWORD TBS_BOTH = 0x0008;
constexpr DWORD TBS_NOTICKS = 0x0010;

constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGE = WM_USER + 6;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;

constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

/// Tells its parent of every move the user makes with WM_HSCROLL (WM_VSCROLL for TBS_VERT):
/// the TB_ code in the low word, the position in the high word for TB_THUMBTRACK and
/// TB_THUMBPOSITION, the slider's window in lParam.
class ARDENO_API CSliderCtrl : public CWnd {
public:
    CSliderCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void GetRange(int& minimum, int& maximum) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    /// Clamped to the range.
    void SetPos(int pos);
    int GetPos() const;
    void SetTicFreq(int frequency);
    int SetPageSize(int size);
    int SetLineSize(int size);
};

// ---- Date and time picker ---------------------------------------------------------------------
struct ARDENO_API SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; // 0 = Sunday; filled in on reading, ignored on writing
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_UPDOWN = 0x0001;
constexpr DWORD DTS_SHOWNONE = 0x0002;
constexpr DWORD DTS_LONGDATEFORMAT = 0x0004;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;

constexpr UINT DTM_GETSYSTEMTIME = 0x1001;
constexpr UINT DTM_SETSYSTEMTIME = 0x1002;
constexpr DWORD GDT_ERROR = 0xFFFFFFFF;
constexpr DWORD GDT_VALID = 0;
constexpr DWORD GDT_NONE = 1;
constexpr UINT DTN_DATETIMECHANGE = 0U - 759U;

struct ARDENO_API NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags; // GDT_VALID or GDT_NONE
    SYSTEMTIME st;
};

/// Tells its parent of every change the user makes with WM_NOTIFY DTN_DATETIMECHANGE.
class ARDENO_API CDateTimeCtrl : public CWnd {
public:
    CDateTimeCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// A null time shows "no date" (DTS_SHOWNONE only); an impossible date is refused.
    BOOL SetTime(const SYSTEMTIME* time);
    BOOL SetTime(const SYSTEMTIME& time) { return SetTime(&time); }
    /// GDT_VALID, GDT_NONE (`time` untouched) or GDT_ERROR.
    DWORD GetTime(SYSTEMTIME& time) const;
};

// ---- Bitmap button -----------------------------------------------------------------------------
/// A push button showing pictures instead of text: the up face, and optionally the faces while
/// pressed, while focused and while disabled (the up face stands in for a missing one).
class ARDENO_API CBitmapButton : public CButton {
public:
    CBitmapButton() = default;
    /// From the library's bitmap resources; FALSE when the up face cannot be loaded (a missing
    /// optional face is left out).
    BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    /// Sizes the button to its up face.
    void SizeToContent();

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;

    int OnCreate(LPCREATESTRUCT createStruct) override;
    /// The faces are icons of a native push button, so the window is one whatever the caller's
    /// button type (BS_OWNERDRAW, usually).
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

private:
    /// Hands the faces to the native button (again after the window is made).
    void ApplyFaces();
};
