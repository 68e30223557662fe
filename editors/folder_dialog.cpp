// The folder dialog on the shell's folder browser: the browse record, the browser's callbacks and
// the status line.
#include <ardeno/folderdialog.h>

#include <ardeno/platform/codepage.h>
#include <ardeno/platform/modal.h>
#include <ardeno/translate.h>

#include <cstring>

namespace {

// The status line shows at most this many bytes of a path.
constexpr int kStatusBytes = 35;
// The browse record always asks for the status line, the edit box and the resizable dialog.
constexpr UINT kAlwaysFlags = BIF_STATUSTEXT | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;

} // namespace

// The object serves as the browser's callback context for its whole run, so it must outlive
// DoModal. A null folder name becomes an empty initial folder.
CFolderDialog::CFolderDialog(LPCTSTR lpszFolderName, DWORD dwFlags, CWnd* pParentWnd)
    : m_strInitialFolderName(lpszFolderName ? lpszFolderName : ""), m_strTitle(ardeno::Tr("<< 폴더를 선택하세요 >>"))
{
    std::memset(&m_bi, 0, sizeof m_bi);
    std::memset(m_szDisplayName, 0, sizeof m_szDisplayName);
    std::memset(m_szPath, 0, sizeof m_szPath);
    m_bi.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_bi.pidlRoot = nullptr;
    // The record only points at m_szDisplayName and at the characters of m_strTitle, so neither
    // may be replaced while the browser runs.
    m_bi.pszDisplayName = m_szDisplayName;
    m_bi.lpszTitle = m_strTitle;
    m_bi.ulFlags = dwFlags | kAlwaysFlags;
    m_bi.lpfn = BrowseCallbackProc;
    // The shell hands this value back as lpData on each callback, which is how the static
    // BrowseCallbackProc finds its object.
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
    m_bi.iImage = 0;
}

CFolderDialog::CFolderDialog(const CFolderDialog& other)
{
    CopyFrom(other);
}

CFolderDialog& CFolderDialog::operator=(const CFolderDialog& other)
{
    if (this != &other) CopyFrom(other);
    return *this;
}

CFolderDialog::~CFolderDialog() = default;

void CFolderDialog::CopyFrom(const CFolderDialog& other)
{
    m_strTitle = other.m_strTitle;
    m_bi = other.m_bi;
    // The copy's record names its own buffer, title and object.
    m_bi.pszDisplayName = m_szDisplayName;
    // The title is redirected only when the source's record used its own m_strTitle; a pointer to
    // any other string is kept as copied.
    if (other.m_bi.lpszTitle == static_cast<LPCTSTR>(other.m_strTitle)) m_bi.lpszTitle = m_strTitle;
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
    m_strInitialFolderName = other.m_strInitialFolderName;
    m_strFinalFolderName = other.m_strFinalFolderName;
    std::memcpy(m_szDisplayName, other.m_szDisplayName, sizeof m_szDisplayName);
    std::memcpy(m_szPath, other.m_szPath, sizeof m_szPath);
    m_hDialogBox = other.m_hDialogBox;
}

int CFolderDialog::DoModal()
{
    // OnSelChanged rewrites this string while the user browses, so the return value, not the
    // string, tells whether a folder was chosen.
    m_strFinalFolderName = m_strInitialFolderName;
    LPITEMIDLIST pidl = SHBrowseForFolder(&m_bi);
    // The browser is gone: what the messaging operations would reach now is no window.
    m_hDialogBox = nullptr;
    if (!pidl) return IDCANCEL;
    int result = IDCANCEL;
    // An item without a file system path, such as a virtual folder, fails here and the result
    // stays IDCANCEL although the user pressed OK.
    if (SHGetPathFromIDList(pidl, m_szPath)) {
        m_strFinalFolderName = m_szPath;
        result = IDOK;
    }
    // The item list returned by the shell belongs to the caller and is released whether or not it
    // gave a path.
    ILFree(pidl);
    return result;
}

int CFolderDialog::BrowseCallbackProc(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    if (auto* dialog = reinterpret_cast<CFolderDialog*>(lpData)) dialog->CallbackFunction(hWnd, uMsg, lParam);
    return 0;
}

void CFolderDialog::CallbackFunction(HWND hWnd, UINT uMsg, LPARAM lParam)
{
    // The handle is stored before the dispatch because both handlers send messages back to the
    // browser through it.
    m_hDialogBox = hWnd;
    switch (uMsg) {
    case BFFM_INITIALIZED: OnInitDialog(); break;
    case BFFM_SELCHANGED: OnSelChanged(reinterpret_cast<LPITEMIDLIST>(lParam)); break;
    default: break;
    }
}

void CFolderDialog::OnInitDialog()
{
    SetSelection(static_cast<LPCTSTR>(m_strInitialFolderName));
    SetStatusText(ShortName(m_strInitialFolderName));
}

void CFolderDialog::OnSelChanged(LPITEMIDLIST pidl)
{
    SHGetPathFromIDList(pidl, m_szPath);
    m_strFinalFolderName = m_szPath;
    SetStatusText(ShortName(m_strFinalFolderName));
}

CString CFolderDialog::ShortName(const CString& strName)
{
    if (strName.GetLength() <= kStatusBytes) return strName;
    const std::string& bytes = strName.Str();
    size_t cut = 0;
    // The path is cut between characters, never inside one. With 34 bytes taken and a two-byte
    // character next, 34 + 2 exceeds 35, so the cut stays at 34 and the dots make 37 bytes.
    while (cut < bytes.size()) {
        const size_t length = ardeno::CodePage::CharLength(bytes.data() + cut, bytes.size() - cut);
        if (cut + length > static_cast<size_t>(kStatusBytes)) break;
        cut += length;
    }
    return CString(bytes.substr(0, cut)) + "...";
}

void CFolderDialog::SendToBrowser(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a window for the stored handle the message is dropped, so the public operations do
    // nothing outside a running browse.
    if (CWnd* browser = CWnd::FromHandle(m_hDialogBox)) browser->SendMessage(message, wParam, lParam);
}

void CFolderDialog::EnableOK(BOOL bEnable)
{
    SendToBrowser(BFFM_ENABLEOK, 0, bEnable ? 1 : 0);
}

void CFolderDialog::SetSelection(LPCTSTR pszPath)
{
    // TRUE tells the browser that lParam is a path string; the overload below passes FALSE for an
    // item list.
    SendToBrowser(BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(pszPath));
}

void CFolderDialog::SetSelection(LPITEMIDLIST pidl)
{
    SendToBrowser(BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(pidl));
}

void CFolderDialog::SetStatusText(LPCTSTR pszText)
{
    SendToBrowser(BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(pszText));
}
