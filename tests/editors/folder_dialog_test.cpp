// The folder dialog on the folder browser: its browse record, the selection and status line while
// the browser is open, what confirming and cancelling return, copies, and the status line's cut.
#include <ardeno/folderdialog.h>
#include <ardeno/platform/codepage.h>
#include <ardeno/translate.h>

#include "platform/qt/wnd_peer.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

// Exposes what the tests look at and counts the handlers.
class Probe : public CFolderDialog {
public:
    using CFolderDialog::CFolderDialog;
    using CFolderDialog::ShortName;
    // The record is returned by reference, so a test sees what the dialog itself holds, including
    // pointers back into the dialog that a copied record would still aim at the old object.
    const BROWSEINFO& Record() const { return m_bi; }
    const char* DisplayName() const { return m_szDisplayName; }
    HWND Browser() const { return m_hDialogBox; }
    void CloseOk(BOOL enable) { EnableOK(enable); }
    int selectionChanges = 0;
    // Must be set before DoModal, because OnInitDialog reads it once while the browser is being
    // set up.
    bool disableOk = false;

protected:
    // The base class goes first, then OK is disabled, so the request comes from inside the
    // initialisation, as a derived dialog would make it.
    void OnInitDialog() override
    {
        CFolderDialog::OnInitDialog();
        if (disableOk) EnableOK(FALSE);
    }
    void OnSelChanged(LPITEMIDLIST pidl) override
    {
        ++selectionChanges;
        CFolderDialog::OnSelChanged(pidl);
    }
};

// Returns the canonical path of a folder that exists afterwards. An unset or empty ARDENO_TEST_TMP
// falls back to a folder below the system's temporary directory. The folder is created before
// canonical() runs, since that call fails on a missing path; resolving links here lets the tests
// compare paths as plain strings.
std::string Scratch(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base =
        (dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_editors_tests") / name;
    std::filesystem::create_directories(base);
    return std::filesystem::canonical(base).string();
}

// Goes from the window object to its Qt widget by way of the peer, and gives null when there is no
// browser or it has no window. StatusLine and the tests use the result directly, so they call it
// while the browser is open.
QWidget* BrowserWidget(CWnd* browser)
{
    HWND peer = browser ? browser->GetSafeHwnd() : nullptr;
    return peer ? peer->widget : nullptr;
}

QString StatusLine(CWnd* browser)
{
    // The search stops at direct children, because the embedded file chooser may have labels of
    // its own further down. The last label found is taken as the status line.
    const auto labels = BrowserWidget(browser)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? QString() : labels.last()->text();
}

void Select(CWnd* browser, const std::string& path)
{
    // TRUE says that the LPARAM is a path string and not an item list. SendMessage returns after
    // the message is handled, so the pointer into the caller's string lives long enough.
    browser->SendMessage(BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
}

class FolderDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = Scratch("folders/first");
        second = Scratch("folders/second");
    }
    // The installed hook holds lambdas that capture a test's locals by reference, so it must not
    // outlive the test.
    void TearDown() override { ardeno::SetModalHook({}); }
    void Answer(std::function<int(ardeno::ModalRequest&)> user)
    {
        ardeno::SetModalHook([user](ardeno::ModalRequest& request) {
            EXPECT_EQ(request.kind, ardeno::ModalKind::Folder);
            return user(request);
        });
    }
    std::string first;
    std::string second;
};

TEST_F(FolderDialog, TheRecordAsTheConstructorFillsIt)
{
    Probe plain;
    const BROWSEINFO& bi = plain.Record();
    EXPECT_EQ(bi.hwndOwner, nullptr);
    EXPECT_EQ(bi.pidlRoot, nullptr);
    // The record points into the dialog's own buffer and, through lParam, at the dialog itself.
    // Both addresses therefore have to be set anew for a copy.
    EXPECT_EQ(bi.pszDisplayName, plain.DisplayName());
    EXPECT_EQ(CString(bi.lpszTitle), ardeno::Tr("<< 폴더를 선택하세요 >>"));
    EXPECT_EQ(bi.ulFlags, 0x54u);
    EXPECT_EQ(bi.lParam, reinterpret_cast<LPARAM>(&plain));
    EXPECT_EQ(bi.iImage, 0);
    EXPECT_EQ(plain.GetPathName(), "");

    CWnd owner;
    // The owner needs a real window; without one, the comparison of handles below would hold for
    // two nulls.
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    Probe withAll("/somewhere", BIF_RETURNONLYFSDIRS, &owner);
    // The caller's flag is added to the default ones and does not replace them: 0x54 with
    // BIF_RETURNONLYFSDIRS (0x01) gives 0x55.
    EXPECT_EQ(withAll.Record().ulFlags, 0x55u);
    EXPECT_EQ(withAll.Record().hwndOwner, owner.GetSafeHwnd());
}

TEST_F(FolderDialog, OpensOnTheInitialFolderAndFollowsTheSelectionIntoTheStatusLine)
{
    Probe dialog(first.c_str());
    Answer([&](ardeno::ModalRequest& request) {
        EXPECT_EQ(request.text, first.c_str());
        EXPECT_EQ(request.dialog->GetSafeHwnd(), dialog.Browser());
        EXPECT_EQ(StatusLine(request.dialog).toStdString(), std::string(dialog.ShortName(first.c_str())));
        // The path follows the selection at once, while the browser is still open, and not just
        // when OK is pressed.
        Select(request.dialog, second);
        EXPECT_EQ(dialog.GetPathName(), second.c_str());
        EXPECT_EQ(StatusLine(request.dialog).toStdString(), std::string(dialog.ShortName(second.c_str())));
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), second.c_str());
    // The display name is the last part of the chosen path, not the whole of it.
    EXPECT_STREQ(dialog.DisplayName(), "second");
    // A lower bound, so the browser may report a selection more often than the test causes one.
    EXPECT_GE(dialog.selectionChanges, 2);
    // The browser is gone: the messaging operations reach nothing.
    EXPECT_EQ(dialog.Browser(), nullptr);
    dialog.CloseOk(FALSE);
}

TEST_F(FolderDialog, TheChoosersOwnButtonsEndTheBrowser)
{
    Probe dialog(first.c_str());
    Answer([&](ardeno::ModalRequest& request) {
        auto* chooser = BrowserWidget(request.dialog)->findChild<QFileDialog*>();
        EXPECT_NE(chooser, nullptr);
        // ASSERT_NE cannot stand here, since it returns without a value and this lambda returns
        // int; hence the expectation followed by an early return.
        if (!chooser) return IDCANCEL;
        auto* buttons = chooser->findChild<QDialogButtonBox*>();
        // The button is found by its role and not by its caption, which depends on the language.
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole) button->click();
        return IDOK; // the user's Cancel stands
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), first.c_str());
}

TEST_F(FolderDialog, CancelKeepsTheLastSelectionOrTheInitialFolder)
{
    Probe moved(first.c_str());
    Answer([&](ardeno::ModalRequest& request) {
        Select(request.dialog, second);
        return IDCANCEL;
    });
    EXPECT_EQ(moved.DoModal(), IDCANCEL);
    // Cancelling changes the return value but does not take the path back: the folder selected
    // last stays in the dialog.
    EXPECT_EQ(moved.GetPathName(), second.c_str());

    Probe still(first.c_str());
    Answer([](ardeno::ModalRequest&) { return IDCANCEL; });
    EXPECT_EQ(still.DoModal(), IDCANCEL);
    EXPECT_EQ(still.GetPathName(), first.c_str());
}

TEST_F(FolderDialog, AFolderThatIsGoneOpensOnItsNearestExistingParent)
{
    // Neither "removed" nor "deeper" exists, so the search upwards ends at the first folder.
    const std::string gone = first + "/removed/deeper";
    Probe dialog(gone.c_str());
    Answer([&](ardeno::ModalRequest& request) {
        EXPECT_EQ(request.text, gone.c_str());
        auto* chooser = BrowserWidget(request.dialog)->findChild<QFileDialog*>();
        // The chooser stands in the parent of the folder it opens on, because the folder itself is
        // the selected entry there. That is why OK returns the first folder and not its parent.
        EXPECT_EQ(chooser->directory().absolutePath().toStdString(), std::filesystem::path(first).parent_path().string());
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), first.c_str());
}

TEST_F(FolderDialog, AnItemWithoutAPathOfTheFileSystemIsACancel)
{
    Probe dialog(first.c_str());
    Answer([](ardeno::ModalRequest& request) {
        // The hook replaces the path in the request, so the IDOK it returns arrives with something
        // that is no file system path, and DoModal turns it into IDCANCEL.
        request.path = "network:/share";
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FolderDialog, EnableOkHoldsOverTheChooser)
{
    Probe dialog(first.c_str());
    dialog.disableOk = true;
    // Starts as false, so the test also fails if no button with the accept role is found.
    bool disabled = false;
    Answer([&](ardeno::ModalRequest& request) {
        auto* buttons = BrowserWidget(request.dialog)->findChild<QFileDialog*>()->findChild<QDialogButtonBox*>();
        // A new selection gives the chooser a reason to enable its button again, so the state is
        // read after this and not before.
        Select(request.dialog, second);
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) disabled = !button->isEnabled();
        return IDCANCEL;
    });
    dialog.DoModal();
    EXPECT_TRUE(disabled);
}

TEST_F(FolderDialog, ACopyBrowsesAndReportsThroughItselfAlone)
{
    auto original = std::make_unique<Probe>(first.c_str());
    CFolderDialog copy(*original);
    // The original is destroyed before the copy is shown. A copied record that still pointed at it
    // would send the browser's messages to a dead object.
    original.reset();
    Answer([&](ardeno::ModalRequest& request) {
        Select(request.dialog, second);
        return IDOK;
    });
    EXPECT_EQ(copy.DoModal(), IDOK);
    EXPECT_EQ(copy.GetPathName(), second.c_str());

    Probe assigned;
    Probe source(second.c_str());
    // Assignment has to keep the target's own lParam and name buffer while it takes over the
    // title, which is compared as text because the two pointers may differ.
    assigned = source;
    EXPECT_EQ(assigned.Record().lParam, reinterpret_cast<LPARAM>(&assigned));
    EXPECT_EQ(assigned.Record().pszDisplayName, assigned.DisplayName());
    EXPECT_EQ(CString(assigned.Record().lpszTitle), CString(source.Record().lpszTitle));
}

TEST(FolderStatus, ShortNameCutsAfterThirtyFiveBytes)
{
    Probe dialog;
    const std::string exact(35, 'a');
    const std::string longer(36, 'b');
    // The last character takes bytes 35 and 36. A cut after 35 bytes would leave half of it, so 34
    // bytes remain before the dots.
    const std::string korean = std::string(34, 'c') + ardeno::CodePage::FromUtf8("가"); // 36 bytes in 949
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {exact, exact},
        {longer, std::string(35, 'b') + "..."},
        {std::string(200, 'd'), std::string(35, 'd') + "..."},
        // A double-byte character across the cut is left out whole.
        {korean, std::string(34, 'c') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(dialog.ShortName(c.in.c_str())), c.out) << c.in;
}

} // namespace
