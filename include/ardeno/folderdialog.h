// CFolderDialog: the folder chooser for hosts and for the grid's folder cells. It opens the
// shell's folder browser with a folder selected, shows the selection's path (shortened) in the
// browser's status line and returns the chosen path of the file system.
//
// Derived classes may override the handlers and steer the open browser with the protected
// messaging operations; those do nothing while no browser is open.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/shell.h>
#include <ardeno/platform/wnd.h>

class ARDENO_API CFolderDialog {
public:
    /// flags are added to BIF_STATUSTEXT | BIF_EDITBOX | BIF_NEWDIALOGSTYLE; the title is the
    /// library's own.
    explicit CFolderDialog(LPCTSTR lpszFolderName = nullptr, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    /// A copy browses and reports through itself alone.
    CFolderDialog(const CFolderDialog& other);
    CFolderDialog& operator=(const CFolderDialog& other);
    virtual ~CFolderDialog();

    /// IDOK with the chosen path, or IDCANCEL: cancelled, or an item without a path of the file
    /// system confirmed.
    virtual int DoModal();
    /// After IDOK the chosen folder; after a cancel the last selection the browser showed, or the
    /// initial folder when it never changed.
    CString GetPathName() const { return m_strFinalFolderName; }

protected:
    virtual void OnInitDialog();
    virtual void OnSelChanged(LPITEMIDLIST pidl);
    virtual void CallbackFunction(HWND hWnd, UINT uMsg, LPARAM lParam);

    /// At most 35 bytes of the text, "..." after a longer one; a double-byte character is never cut.
    CString ShortName(const CString& strName);
    void EnableOK(BOOL bEnable = TRUE);
    void SetSelection(LPCTSTR pszPath);
    void SetSelection(LPITEMIDLIST pidl);
    void SetStatusText(LPCTSTR pszText);

    static int BrowseCallbackProc(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

    BROWSEINFO m_bi;
    CString m_strInitialFolderName;
    CString m_strFinalFolderName;
    TCHAR m_szDisplayName[MAX_PATH];
    TCHAR m_szPath[MAX_PATH];
    HWND m_hDialogBox = nullptr;

private:
    void CopyFrom(const CFolderDialog& other);
    /// Sends a message to the open browser; nothing without one.
    void SendToBrowser(UINT message, WPARAM wParam, LPARAM lParam);

    CString m_strTitle; // the library's title, translated
};
