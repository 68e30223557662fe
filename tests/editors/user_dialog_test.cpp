// The user dialog: its exchanged text, and the grid opening a cell's own dialog — confirmed it
// writes the text with one history record, cancelled it leaves cell, history and host alone.
#include <ardeno/gridctrl.h>

#include "support/notify_host.h"

#include <gtest/gtest.h>

namespace {

// Modal dialogs are answered here without a user: a hook set with SetModalHook gets the open
// dialog, reads or types into its edit and returns the button. The fixture gives cell (1, 1) a
// NoteDialog, and OnEditCell on that cell leads into the hook. What the grid then holds, its
// history count and the notes recorded by the host are compared for IDOK and IDCANCEL. One test
// without the fixture runs the plain base dialog.
constexpr UINT kTemplate = 32101;
constexpr int kEdit = 1001;

// A host's dialog: one edit showing the value.
class NoteDialog : public CUserDialog {
public:
    NoteDialog() : CUserDialog(kTemplate) {}
    // One DDX_Text call serves both directions: m_strValue fills the edit when the dialog opens,
    // and the edit fills m_strValue when it is confirmed.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kEdit, m_strValue); }
};

class UserDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ardeno::RegisterDialogTemplate(kTemplate, DialogTemplate{"note", WS_POPUP | WS_CAPTION, 120, 40,
                                                                 {{"EDIT", "", kEdit, WS_CHILD | WS_BORDER, 4, 4, 100, 12}}});
        ASSERT_TRUE(host.CreateHost(400, 300));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &host, 5));
        grid.SetItemText(1, 1, "old");
        grid.SetUserComboDialog(1, 1, &dialog);
        // History and notes are emptied after the setup calls, so the counts in the tests start at
        // zero.
        grid.ClearHistory();
        host.notes.clear();
    }
    void TearDown() override { ardeno::SetModalHook({}); }
    int Changes() const
    {
        int n = 0;
        // The comparison adds 1 for a note with code 1130 and 0 for another code.
        for (int code : host.Codes()) n += code == 1130;
        return n;
    }

    // Members are destroyed in reverse order, so the grid goes before the host it was created in.
    NotifyHost host;
    CGridCtrl grid{4, 3, 1, 1};
    NoteDialog dialog;
};

TEST(UserDialogBase, StartsEmptyAndExchangesNothingItself)
{
    // This test has no fixture, so it registers the template itself.
    ardeno::RegisterDialogTemplate(kTemplate, DialogTemplate{"note", WS_POPUP | WS_CAPTION, 120, 40,
                                                             {{"EDIT", "", kEdit, WS_CHILD, 4, 4, 100, 12}}});
    CUserDialog base(kTemplate);
    EXPECT_EQ(base.m_strValue, "");
    EXPECT_EQ(base.GetTemplateId(), kTemplate);
    base.m_strValue = "kept";
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        request.dialog->SetDlgItemText(kEdit, "typed");
        return IDOK;
    });
    EXPECT_EQ(base.DoModal(), IDOK);
    ardeno::SetModalHook({});
    // IDOK came back with "typed" in the edit, yet the member still holds "kept": copying needs a
    // DoDataExchange override such as NoteDialog's.
    EXPECT_EQ(base.m_strValue, "kept");
}

TEST_F(UserDialog, ConfirmedTheCellTakesTheTextWithOneHistoryRecord)
{
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        CString shown;
        request.dialog->GetDlgItemText(kEdit, shown);
        EXPECT_EQ(shown, "old");
        request.dialog->SetDlgItemText(kEdit, "new");
        return IDOK;
    });
    // The hook runs inside this call, so the dialog is already closed when the next line reads the
    // cell.
    grid.OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(grid.GetItemText(1, 1), "new");
    EXPECT_EQ(grid.GetHistoryCount(), 1);
    EXPECT_EQ(Changes(), 1);
    // A single undo has to bring "old" back, which shows the one record covers the whole edit.
    grid.OnUnDo();
    EXPECT_EQ(grid.GetItemText(1, 1), "old");
}

TEST_F(UserDialog, CancelledTheCellAndItsHistoryStayAsTheyWere)
{
    ardeno::SetModalHook([](ardeno::ModalRequest& request) {
        request.dialog->SetDlgItemText(kEdit, "discarded");
        return IDCANCEL;
    });
    grid.OnEditCell(1, 1, VK_LBUTTON, 0);
    EXPECT_EQ(grid.GetItemText(1, 1), "old");
    EXPECT_EQ(grid.GetHistoryCount(), 0);
    EXPECT_EQ(Changes(), 0);
    EXPECT_FALSE(grid.GetModified(1, 1));
}

} // namespace
