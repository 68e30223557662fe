// Dialogs, their child controls and dialog data exchange.
//
// A dialog's layout comes from a template registered under its resource id (the library's
// dialogs are built from tables in code) or from controls the dialog creates in OnInitDialog.
// DoModal goes through the modal runner (ardeno::RunModal): a hook answers instead of the user,
// a real dialog runs otherwise, and on the offscreen platform without a hook the answer is
// IDCANCEL. A hook may set the controls by id before answering IDOK; the dialog then exchanges
// its data as on OK.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/wnd.h>

#include <vector>

/// Button styles and states.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_INDETERMINATE = 2;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;
constexpr UINT BN_CLICKED = 0;

/// Owner-drawn controls: WM_DRAWITEM carries what to draw, where and in which state.
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;

struct ARDENO_API DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    void* hDC; // the context to draw with (CDC::FromHandle), valid during the message
    RECT rcItem;
    DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

/// Edit styles and messages.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;

/// Static styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_NOTIFY = 0x0100;

/// Dialog styles.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_CENTER = 0x0800;

/// One control of a dialog template; the rectangle is in dialog units.
struct ARDENO_API DialogItemTemplate {
    const char* className; // "BUTTON", "EDIT", "STATIC", or a registered class such as "MFCGridCtrl"
    const char* text;      // UTF-8
    UINT id;
    DWORD style;
    int x, y, cx, cy;
};

struct ARDENO_API DialogTemplate {
    const char* caption; // UTF-8
    DWORD style;
    int cx, cy; // dialog units
    std::vector<DialogItemTemplate> items;
    /// The dialog's font: its face (UTF-8, found through the face substitution table) and size in
    /// points. Without one the dialog uses the default message font. The controls get this font,
    /// and the dialog units of the template are measured in it.
    const char* fontFace = nullptr;
    int fontSize = 0;
};

namespace ardeno {
/// Registers the template of the dialog resource `id` (the registry keeps a copy).
ARDENO_API void RegisterDialogTemplate(UINT id, const DialogTemplate& dialogTemplate);
ARDENO_API const DialogTemplate* FindDialogTemplate(UINT id);
/// Converts dialog units to pixels with the default message font (4 horizontal units per average
/// character width, 8 vertical units per character height).
ARDENO_API void MapDialogUnits(RECT& rect);
/// The same with a dialog's own font.
ARDENO_API void MapDialogUnits(RECT& rect, const LOGFONT& font);
/// The font a dialog made from the template uses: the template's face and size, or the default
/// message font.
ARDENO_API LOGFONT DialogTemplateFont(const DialogTemplate& dialogTemplate);
} // namespace ardeno

/// A button: push button, check box, radio button or group box, by its style. A BS_OWNERDRAW
/// button behaves as a push button (press, release, Space, BN_CLICKED) and leaves its face to
/// WM_DRAWITEM: its parent draws it in OnDrawItem, or the button itself in DrawItem. A button tells
/// its parent of a click with WM_COMMAND BN_CLICKED, also for WM_LBUTTONDOWN / WM_LBUTTONUP sent
/// to it (the release inside the button clicks it) and for BM_CLICK.
class ARDENO_API CButton : public CWnd {
public:
    CButton() = default;
    using CWnd::Create;
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    /// BST_ bits: checked, BST_PUSHED while held down, BST_FOCUS with the keyboard focus.
    UINT GetState() const;
    /// Shows the button held down (TRUE) or released, without clicking it.
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
};

/// A single-line edit (ES_MULTILINE: several lines). Positions and lengths count bytes of the code
/// page, as the platform's edits do; a position inside a double-byte character means that
/// character's start. The parent hears EN_SETFOCUS, EN_KILLFOCUS, and EN_UPDATE then EN_CHANGE
/// after every change of the text, by the user, by WM_SETTEXT or by EM_REPLACESEL. WM_CHAR sent to
/// the edit types the character at the caret (8 deletes before it, a lead byte waits for its
/// trail byte); a sent WM_KEYDOWN of Delete deletes after the caret, Home, End and the left and
/// right arrows move it.
class ARDENO_API CEdit : public CWnd {
public:
    CEdit() = default;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// start -1 removes the selection; end -1 means the end of the text. The caret goes to `end`.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    /// The start in the low word, the end in the high word.
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    /// The most bytes the user may enter (0: the largest the edit allows).
    void LimitText(int max = 0);
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
};

class ARDENO_API CStatic : public CWnd {
public:
    CStatic() = default;
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

class ARDENO_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    /// The control with that id (its window must exist); remembered for Fail().
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    /// Ends a failed exchange: focuses the last prepared control and throws CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
};

/// Thrown by CDataExchange::Fail; UpdateData catches it and returns FALSE.
class ARDENO_API CUserException {
};

ARDENO_API void DDX_Text(CDataExchange* pDX, int id, CString& value);
ARDENO_API void DDX_Text(CDataExchange* pDX, int id, int& value);
ARDENO_API void DDX_Text(CDataExchange* pDX, int id, UINT& value);
ARDENO_API void DDX_Text(CDataExchange* pDX, int id, long& value);
ARDENO_API void DDX_Text(CDataExchange* pDX, int id, double& value);
/// `value` is the index of the checked button in the group that starts at the control `id`
/// (the following buttons up to the next WS_GROUP); -1 when none is checked.
ARDENO_API void DDX_Radio(CDataExchange* pDX, int id, int& value);
ARDENO_API void DDX_Check(CDataExchange* pDX, int id, int& value);

class ARDENO_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    /// Modeless: creates the dialog window (hidden unless the template says WS_VISIBLE).
    using CWnd::Create;
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    /// True between the start of DoModal and its end.
    BOOL IsModalRunning() const { return m_bModal; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    /// Makes the dialog window and its template's controls and runs OnInitDialog.
    BOOL CreateDialogWindow(CWnd* parent, BOOL visible);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    BOOL m_bModal = FALSE;
    std::vector<CWnd*> m_templateControls;
    CFont m_templateFont; // the template's font while the window exists
};
