// The find dialog and the find command built on it.
#include <ardeno/findstrdlg.h>
#include <ardeno/gridctrl.h>
#include <ardeno/translate.h>

namespace {

// The initializer of a function-local static runs once per process, so the template is registered
// by the first dialog and later ones reuse it.
void RegisterFindDialog()
{
    static const bool registered = [] {
        constexpr DWORD kButton = WS_TABSTOP;
        ardeno::RegisterDialogTemplate(
            IDD_FIND_STRING,
            DialogTemplate{"문자열 검색",
                           DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                           187,
                           71,
                           {{"STATIC", "검색할 문자열 :", IDC_FIND_LABEL, SS_LEFT, 7, 9, 58, 8},
                            {"EDIT", "", IDC_FIND_TEXT, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 66, 7, 114, 12},
                            {"BUTTON", "현재위치에서 검색", IDC_FIND_FROM_FOCUS, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                             7, 26, 84, 10},
                            {"BUTTON", "전체에서 검색", IDC_FIND_FROM_TOP, BS_AUTORADIOBUTTON, 96, 26, 84, 10},
                            {"BUTTON", "고정된 영역 검사", IDC_FIND_INCLUDE_FIXED, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
                             7, 40, 120, 10},
                            {"BUTTON", "검색 (&O)", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | kButton, 76, 52, 50, 14},
                            {"BUTTON", "취소 (&C)", IDCANCEL, BS_PUSHBUTTON | kButton, 130, 52, 50, 14}}});
        return true;
    }();
    (void)registered;
}

} // namespace

CFindStrDlg::CFindStrDlg(CWnd* pParent) : CDialog(IDD_FIND_STRING, pParent)
{
    // Runs after the base class has taken the template's id, but before anyone can call DoModal on
    // the finished object.
    RegisterFindDialog();
}

BOOL CFindStrDlg::OnInitDialog()
{
    // The texts of a host's catalogue replace the built-in ones.
    SetWindowText(ardeno::Tr("문자열 검색"));
    SetDlgItemText(IDC_FIND_LABEL, ardeno::Tr("검색할 문자열 :"));
    SetDlgItemText(IDC_FIND_FROM_FOCUS, ardeno::Tr("현재위치에서 검색"));
    SetDlgItemText(IDC_FIND_FROM_TOP, ardeno::Tr("전체에서 검색"));
    SetDlgItemText(IDC_FIND_INCLUDE_FIXED, ardeno::Tr("고정된 영역 검사"));
    SetDlgItemText(IDOK, ardeno::Tr("검색 (&O)"));
    SetDlgItemText(IDCANCEL, ardeno::Tr("취소 (&C)"));
    // Called last; in MFC the base class fills the controls from the members here by way of
    // DoDataExchange.
    return CDialog::OnInitDialog();
}

// Serves both directions: members to controls when the dialog opens, controls to members when it
// is confirmed.
void CFindStrDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FIND_TEXT, m_strFind);
    // The radio value is the index within the group that starts at the WS_GROUP button: 0 searches
    // from the current position, 1 searches everything.
    DDX_Radio(pDX, IDC_FIND_FROM_FOCUS, m_nRadio);
    DDX_Check(pDX, IDC_FIND_INCLUDE_FIXED, m_bIncludeFixed);
}

// The first button reads "search from the current position", so it is the one that starts at
// the focus cell.
BOOL CGridCtrl::OnEditFind()
{
    CFindStrDlg dialog(this);
    // Cancelling and finding nothing both return FALSE, but only a failed search shows the message
    // below.
    if (dialog.DoModal() != IDOK) return FALSE;
    // The members still hold the entries after the window has closed, because the dialog object
    // lives until this function returns.
    if (FindString(dialog.m_strFind, dialog.m_nRadio == 0 ? 1 : 0, dialog.m_bIncludeFixed)) return TRUE;
    AfxMessageBox(ardeno::Tr("해당 문자열을 찾을 수 없습니다!"), MB_OK | MB_ICONINFORMATION);
    return FALSE;
}
