// The picker window of the demo.
#include "pickers.h"

#include <ardeno/gridctrl.h>

#include <cstdio>

namespace griddemo {
namespace {

// Numbered on from 101, so kGrid is 106. The button ids are what OnCommand finds in the low word
// of wParam.
enum : UINT { kCadColors = 101, kPopup, kFolder, kUserDialog, kResult, kGrid };
// The template id joins NoteDialog to the layout in RegisterNoteTemplate, and kNoteEdit joins the
// edit control there to DoDataExchange.
constexpr UINT kNoteTemplate = 30001;
constexpr int kNoteEdit = 1001;

// A host's user dialog: one line of text for a cell.
class NoteDialog : public CUserDialog {
public:
    explicit NoteDialog(CWnd* parent) : CUserDialog(kNoteTemplate, parent) {}
    // The same line serves both directions: it puts m_strValue into the edit when the dialog opens
    // and reads it back when OK closes it.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNoteEdit, m_strValue); }
};

// Must run before a NoteDialog is shown, since the dialog knows its layout only by the template
// id.
void RegisterNoteTemplate()
{
    DialogTemplate tpl{"Note", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 180, 62, {}};
    // Sizes and positions are in dialog units, not pixels. The static text has id -1 because
    // nothing addresses it, while the buttons carry IDOK and IDCANCEL, the results a caller tests
    // after DoModal.
    tpl.items = {
        {"STATIC", "Text of the cell:", static_cast<UINT>(-1), WS_CHILD | SS_LEFT, 7, 7, 166, 10},
        {"EDIT", "", kNoteEdit, WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 19, 166, 13},
        {"BUTTON", "OK", static_cast<UINT>(IDOK), WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 66, 40, 50, 14},
        {"BUTTON", "Cancel", static_cast<UINT>(IDCANCEL), WS_CHILD | WS_TABSTOP, 123, 40, 50, 14},
    };
    ardeno::RegisterDialogTemplate(kNoteTemplate, tpl);
}

// A top-level window with four buttons, a result line and a small grid. A button click arrives in
// OnCommand, which opens the matching dialog; its outcome goes through Show to the result line and
// the console. The last colour, folder and note are kept in members so that the next dialog starts
// from them.
class PickerWindow : public CWnd {
public:
    bool Open()
    {
        if (!CreateEx(0, nullptr, "ardeno pickers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(120, 120, 640, 470), nullptr, 0))
            return false;
        // Comes before BuildGrid, which hands a NoteDialog to a cell.
        RegisterNoteTemplate();
        m_cad.Create("CAD colours...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 36), this, kCadColors);
        m_popup.Create("Colour pop-up...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 44, 150, 70), this, kPopup);
        m_folder.Create("Folder...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 78, 150, 104), this, kFolder);
        m_user.Create("User dialog...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 112, 150, 138), this, kUserDialog);
        m_result.Create("", WS_CHILD | WS_VISIBLE, CRect(170, 10, 510, 36), this, kResult);
        BuildGrid();
        return true;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The high word holds the notification code; whatever is not a button click goes to the
        // base class, as do clicks from ids without a case below.
        if (HIWORD(wParam) != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
        switch (LOWORD(wParam)) {
        case kCadColors: OpenCadColors(); return TRUE;
        case kPopup: OpenPopup(); return TRUE;
        case kFolder: OpenFolder(); return TRUE;
        case kUserDialog: OpenUserDialog(); return TRUE;
        default: return CWnd::OnCommand(wParam, lParam);
        }
    }

private:
    // The cells that open the pickers: a colour list, a colour button, a folder, a user dialog.
    void BuildGrid()
    {
        m_grid.Create(CRect(10, 150, 510, 340), this, kGrid, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);
        m_grid.SetRowCount(5);
        m_grid.SetColumnCount(2);
        m_grid.SetFixedRowCount(1);
        m_grid.SetColumnWidth(0, 180);
        m_grid.SetColumnWidth(1, 300);
        m_grid.SetRowHeightAll(24);
        m_grid.SetItemText(0, 0, "Picker");
        m_grid.SetItemText(0, 1, "Cell");
        const struct {
            UINT type;
            const char* name;
            const char* text;
        } rows[] = {
            {CT_COLORCOMBO, "colour list", "Color 34"},
            {CT_COLORBUTTON, "colour button", ""},
            {CT_DIRECTORY, "folder", "/usr/share"},
            {CT_USERDIALOGCOMBO, "user dialog", "a note"},
        };
        // Entry i goes to grid row i + 1, under the heading row. The calls after the loop count
        // the same way: the colour button is row 2 and the user dialog row 4.
        for (int i = 0; i < 4; ++i) {
            m_grid.SetItemText(i + 1, 0, rows[i].name);
            m_grid.SetCellType(i + 1, 1, rows[i].type);
            m_grid.SetItemText(i + 1, 1, rows[i].text);
        }
        m_grid.SetItemBkColour(2, 1, RGB(40, 120, 220));
        // The grid gets the address of a member, not of a local, because the dialog is opened
        // later from the cell. It is separate from m_note, so the cell and the button do not share
        // a value.
        m_grid.SetUserComboDialog(4, 1, &m_cellNote);
    }

    void Show(const char* what, const CString& detail)
    {
        CString text;
        text.Format("%s: %s", what, static_cast<const char*>(detail));
        m_result.SetWindowText(text);
        std::printf("%s\n", static_cast<const char*>(text));
        // Flushed at once so that a reader of piped output sees each result while the window is
        // still open.
        std::fflush(stdout);
    }

    void ShowColour(const char* what, const CString& detail, COLORREF colour)
    {
        CString text;
        // A COLORREF keeps red in its lowest byte, so the channels are taken out one by one to
        // print in the usual order: RGB(255, 0, 0) gives #FF0000.
        text.Format("%s (#%02X%02X%02X)", static_cast<const char*>(detail), GetRValue(colour), GetGValue(colour),
                    GetBValue(colour));
        Show(what, text);
        // Remembered as the starting colour of both colour dialogs; a cancelled dialog does not
        // get here and leaves the old one.
        m_colour = colour;
    }

    void OpenCadColors()
    {
        CCadSelColorDlg dialog(this);
        dialog.m_color = m_colour;
        if (dialog.DoModal() == IDOK) ShowColour("CAD colour", dialog.m_strColor, dialog.m_color);
    }

    void OpenPopup()
    {
        CColorBtnDlg popup(this);
        popup.m_color = m_colour;
        popup.m_pButton = &m_popup;
        if (popup.DoModal() == IDOK) ShowColour("pop-up colour", "", popup.m_color);
    }

    void OpenFolder()
    {
        // Starts from the folder chosen last, which changes only on OK.
        CFolderDialog dialog(m_folderPath, 0, this);
        if (dialog.DoModal() != IDOK) return;
        m_folderPath = dialog.GetPathName();
        Show("folder", m_folderPath);
    }

    void OpenUserDialog()
    {
        // The text is set before each opening, so typing that was cancelled does not come back the
        // next time.
        m_note.m_strValue = m_noteText;
        if (m_note.DoModal() != IDOK) return;
        m_noteText = m_note.m_strValue;
        Show("user dialog", m_noteText);
    }

    CButton m_cad;
    CButton m_popup;
    CButton m_folder;
    CButton m_user;
    CStatic m_result;
    CGridCtrl m_grid;
    // Passing this during construction works because the CWnd base is already built when the
    // members are initialised.
    NoteDialog m_note{this};
    NoteDialog m_cellNote{this};
    CString m_folderPath = "/usr/share";
    CString m_noteText = "a note";
    COLORREF m_colour = RGB(255, 0, 0);
};

} // namespace

int ShowPickers()
{
    // The window is a local, so it must stay in scope until the message loop returns.
    PickerWindow window;
    if (!window.Open()) return 1;
    std::printf("picker window open; close it to end the demo\n");
    std::fflush(stdout);
    ardeno::RunMessageLoop();
    return 0;
}

} // namespace griddemo
