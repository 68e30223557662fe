// The folder browser: a framework dialog window holding the record's title, Qt's folder chooser
// and the status line, run through the modal runner.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/shell.h>
#include <ardeno/platform/syscolors.h>

#include "platform/qt/wnd_peer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <string>

using namespace ardeno::detail;

// An item list here is nothing more than a path string. Those returned by SHBrowseForFolder and
// ILCreateFromPath are heap objects that the caller releases with ILFree; the one Report passes to
// the callback lives on the stack.
struct ITEMIDLIST {
    CString path;
};

namespace {

// Tests only that the path is absolute; nothing is looked up on disk, so a folder that has since
// vanished still passes.
bool IsFileSystemPath(const CString& path)
{
    return !path.IsEmpty() && path.GetAt(0) == '/';
}

// Copies at most `capacity` - 1 bytes of `text`, never half a character.
void CopyWhole(const CString& text, char* buffer, size_t capacity)
{
    const std::string& bytes = text.Str();
    size_t n = 0;
    while (n < bytes.size()) {
        const size_t length = ardeno::CodePage::CharLength(bytes.data() + n, bytes.size() - n);
        // The terminator needs one byte, so capacity must be at least 1. With capacity 5 and
        // characters of 2 and 3 bytes, the first fits (n = 2), then 2 + 3 exceeds 4 and the copy
        // stops at 2 bytes.
        if (n + length > capacity - 1) break;
        n += length;
    }
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
}

// The folder itself when it exists, else its nearest existing parent; empty when none exists.
QString NearestExistingFolder(const QString& path)
{
    QString candidate = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo(candidate).isDir()) {
        const QString parent = QFileInfo(candidate).absolutePath();
        // The root is its own parent, which ends the climb. If only /srv exists, /srv/data/in is
        // tried, then /srv/data, then /srv is returned.
        if (parent == candidate) return QString();
        candidate = parent;
    }
    return candidate;
}

// Chooser signals go through Report, which records the selection in m_current and tells the
// record's callback. The callback answers with BFFM_ messages to the window, and these come back
// in through WindowProc. A confirmed choice is kept in m_chosen before the dialog ends.
class FolderBrowser : public CDialog {
public:
    // Only the pointer is kept, so the record must outlive the browser.
    explicit FolderBrowser(LPBROWSEINFO info) : m_info(info) {}

    bool Build()
    {
        const CString title = m_info->lpszTitle ? m_info->lpszTitle : "";
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        CWnd* owner = CWnd::FromHandle(m_info->hwndOwner);
        if (!CreateEx(0, nullptr, title, style, CRect(0, 0, 620, 460), owner, 0)) return false;
        HWND peer = PeerOfWnd(this);
        peer->background = GetSysColor(COLOR_3DFACE);
        auto* layout = new QVBoxLayout(peer->widget);
        if (!title.IsEmpty()) layout->addWidget(new QLabel(ToQString(title)));
        m_chooser = new QFileDialog(peer->widget);
        // QFileDialog is a top-level window even with a parent; the plain widget flag lets the
        // layout hold it as a child.
        m_chooser->setWindowFlags(Qt::Widget);
        // Qt's own dialog is needed because a native one can neither be embedded nor searched with
        // findChild for its name field and buttons.
        m_chooser->setOption(QFileDialog::DontUseNativeDialog);
        m_chooser->setOption(QFileDialog::ShowDirsOnly);
        m_chooser->setFileMode(QFileDialog::Directory);
        m_chooser->setDirectory(QDir::homePath());
        layout->addWidget(m_chooser, 1);
        m_status = new QLabel;
        m_status->setVisible((m_info->ulFlags & BIF_STATUSTEXT) != 0);
        layout->addWidget(m_status);
        QObject::connect(m_chooser, &QFileDialog::currentChanged, m_chooser, [this](const QString& path) {
            if (!path.isEmpty()) Report(FromQString(path));
        });
        QObject::connect(m_chooser, &QFileDialog::directoryEntered, m_chooser,
                         [this](const QString& path) { Report(FromQString(path)); });
        // The choice is stored before EndDialog so that Chosen can return it after the modal run.
        QObject::connect(m_chooser, &QFileDialog::accepted, m_chooser, [this] {
            const QStringList chosen = m_chooser->selectedFiles();
            m_chosen = chosen.isEmpty() ? m_current : FromQString(chosen.first());
            EndDialog(IDOK);
        });
        QObject::connect(m_chooser, &QFileDialog::rejected, m_chooser, [this] { EndDialog(IDCANCEL); });
        // The chooser reconsiders its button as the name is edited, so a disabled state set by the
        // callback has to be applied again after each change.
        if (auto* name = m_chooser->findChild<QLineEdit*>())
            QObject::connect(name, &QLineEdit::textChanged, m_chooser, [this] { ApplyOkState(); });
        if (owner) CenterWindow(owner);
        return true;
    }

    void Notify(UINT message, LPARAM lParam)
    {
        if (m_info->lpfn) m_info->lpfn(GetSafeHwnd(), message, lParam, m_info->lParam);
    }

    // The folder the callback asked to show first, or else the selection.
    CString Requested() const { return m_requested.IsEmpty() ? m_current : m_requested; }
    // The browser's own OK or Cancel (its chooser's buttons), or -1 while it has none.
    int Ended() const { return m_nModalResult; }

    // What the browser gives back when it is confirmed: what the user confirmed, or else the
    // selection held now.
    CString Chosen() const
    {
        if (!m_chosen.IsEmpty()) return m_chosen;
        if (!m_current.IsEmpty()) return m_current;
        // Reached when nothing was confirmed or reported: the directory the chooser is showing,
        // which Build sets to the home folder.
        return FromQString(m_chooser->directory().absolutePath());
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case BFFM_SETSTATUSTEXTA:
            m_status->setText(ToQString(lParam ? reinterpret_cast<const char*>(lParam) : ""));
            return 0;
        case BFFM_ENABLEOK:
            m_okEnabled = lParam != 0;
            ApplyOkState();
            return 0;
        case BFFM_SETSELECTIONA: {
            const auto* item = reinterpret_cast<LPCITEMIDLIST>(lParam);
            // A nonzero wParam means lParam is a path string, zero means it is an item list. Null
            // of either kind becomes an empty path, which Select ignores.
            const CString path = wParam ? CString(lParam ? reinterpret_cast<const char*>(lParam) : "")
                                        : (item ? item->path : CString());
            Select(path);
            return 0;
        }
        default: return CDialog::WindowProc(message, wParam, lParam);
        }
    }

private:
    // A folder that no longer exists shows its nearest existing parent.
    void Select(const CString& path)
    {
        if (path.IsEmpty()) return;
        // Only the first request is remembered, and as it was asked for, before it is replaced by
        // an existing parent.
        if (m_requested.IsEmpty()) m_requested = path;
        const QString folder = NearestExistingFolder(ToQString(path));
        if (folder.isEmpty()) return;
        QDir parent(folder);
        // The parent is opened with the folder selected in it: /srv/data opens /srv and marks
        // data. The root has no parent, cdUp fails, and the root itself is opened.
        m_chooser->setDirectory(parent.cdUp() ? parent : QDir(folder));
        m_chooser->selectFile(folder);
        Report(FromQString(folder));
    }

    void Report(const CString& path)
    {
        // m_current is updated before the callback runs, so a callback that selects the same
        // folder again stops here instead of recursing.
        if (path == m_current) return;
        m_current = path;
        // The item is valid only during the callback, which must neither keep it nor pass it to
        // ILFree.
        ITEMIDLIST item{path};
        Notify(BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&item));
        ApplyOkState();
    }

    // The chooser enables its button as it sees fit; the callback's word holds over it.
    void ApplyOkState()
    {
        if (m_okEnabled) return;
        if (auto* buttons = m_chooser->findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setEnabled(false);
    }

    LPBROWSEINFO m_info;
    // Qt's parent widget owns the chooser; this is a plain pointer to it.
    QFileDialog* m_chooser = nullptr;
    QLabel* m_status = nullptr;
    bool m_okEnabled = true;
    CString m_current;
    CString m_chosen;
    CString m_requested;
};

} // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO bi)
{
    if (!bi) return nullptr;
    FolderBrowser browser(bi);
    if (!browser.Build()) return nullptr;
    // Must come before Requested is read: the callback usually picks its starting folder in answer
    // to this message, and that folder goes into the request.
    browser.Notify(BFFM_INITIALIZED, 0);
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::Folder;
    request.dialog = &browser;
    request.caption = bi->lpszTitle ? bi->lpszTitle : "";
    request.style = bi->ulFlags;
    request.text = browser.Requested();
    const int answer = ardeno::RunModal(request);
    // A click on the chooser's own buttons ends the browser whatever the runner answers.
    const int result = browser.Ended() != -1 ? browser.Ended() : answer;
    if (result != IDOK || !browser.GetSafeHwnd()) return nullptr;
    // A path supplied by the runner wins over the browser's own choice. The caller owns the
    // result.
    auto* chosen = new ITEMIDLIST{request.path.IsEmpty() ? browser.Chosen() : request.path};
    if (bi->pszDisplayName) {
        const int slash = chosen->path.ReverseFind('/');
        // The display name is the last component: /srv/data gives "data". For "/" nothing follows
        // the slash, so the whole path is used. The caller's buffer must hold MAX_PATH bytes.
        CopyWhole(slash >= 0 && slash + 1 < chosen->path.GetLength() ? chosen->path.Mid(slash + 1) : chosen->path,
                  bi->pszDisplayName, MAX_PATH);
    }
    return chosen;
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPTSTR path)
{
    if (!path) return FALSE;
    path[0] = '\0';
    // The buffer is already an empty string when this fails. The length must stay below MAX_PATH
    // to leave room for the terminator copied along with the text.
    if (!pidl || !IsFileSystemPath(pidl->path) || pidl->path.GetLength() >= MAX_PATH) return FALSE;
    std::memcpy(path, pidl->path.Str().c_str(), pidl->path.Str().size() + 1);
    return TRUE;
}

LPITEMIDLIST ILCreateFromPath(LPCTSTR path)
{
    return new ITEMIDLIST{path ? path : ""};
}

void ILFree(LPITEMIDLIST pidl)
{
    delete pidl;
}
