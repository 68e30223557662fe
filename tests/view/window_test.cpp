// The grid as a window: creation in a host and on a dialog placeholder, and the notifications
// that reach the host, in order.
#include <ardeno/gridctrl.h>

#include "support/notify_host.h"

#include <gtest/gtest.h>

namespace {

// Follows a grid from window creation to destruction and records what its host is told. NotifyHost
// collects the notifications in order, so a test can compare the whole list and an extra or
// swapped note fails too. SetUp clears the list after Create, so that the tests see only what they
// cause themselves. The dialog test works without this fixture: data exchange turns a placeholder
// into the grid, and a modal hook acts as the user.
class GridWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost());
        ASSERT_TRUE(grid.Create(CRect(10, 10, 310, 210), &host, 77));
        host.notes.clear();
    }
    NotifyHost host;
    CGridCtrl grid{6, 4, 1, 1};
};

TEST_F(GridWindow, CreateMakesAChildWindowWithDefaultSizes)
{
    EXPECT_TRUE(grid.IsWindow());
    EXPECT_EQ(grid.GetParent(), &host);
    EXPECT_EQ(grid.GetDlgCtrlID(), 77);
    EXPECT_EQ(host.GetDlgItem(77), &grid);
    EXPECT_EQ(grid.GetRowHeight(5), grid.GetDefaultRowHeight());
    EXPECT_EQ(grid.GetColumnWidth(3), grid.GetDefaultColumnWidth());
    WNDCLASS cls;
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "MFCGridCtrl", &cls));
    EXPECT_EQ(cls.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS);
    EXPECT_FALSE(grid.Create(CRect(0, 0, 10, 10), &host, 78)); // already a window
}

TEST_F(GridWindow, FocusCellNotificationsInOrder)
{
    grid.SetFocusCell(1, 1);
    grid.SetFocusCell(2, 1);
    grid.SetFocusCell(2, 3, FALSE);
    // The cell being left is told first (-100), then the change, then the cell entered (-101). The
    // second move stays in column 1, so 1128 is missing there.
    const std::vector<RecordedNotify> expected = {
        {1128, 1, 1, nullptr, 0}, {1129, 1, 1, nullptr, 0}, {-101, 1, 1, nullptr, 0}, // first focus
        {-100, 1, 1, nullptr, 0}, {1129, 2, 1, nullptr, 0}, {-101, 2, 1, nullptr, 0}, // row changed
        {-100, 2, 1, nullptr, 0}, {-101, 2, 3, nullptr, 0},                           // no change notes
    };
    EXPECT_EQ(host.notes, expected);
    for (const auto& n : host.notes) {
        EXPECT_EQ(n.from, grid.GetSafeHwnd());
        EXPECT_EQ(n.id, 77u);
    }
}

TEST_F(GridWindow, SelectionAndMenuCommandsNotify)
{
    grid.SetFocusCell(2, 2);
    host.notes.clear();
    grid.SetSelectedRange(1, 1, 3, 2);
    ASSERT_FALSE(host.notes.empty());
    // The note names the focus cell 2, 2 and not a corner of the selection.
    EXPECT_EQ(host.notes.back(), (RecordedNotify{1133, 2, 2, nullptr, 0}));

    host.notes.clear();
    grid.OnInsertRow();
    // Two notes at least make sure that front and back are different ones; what comes between is
    // left open.
    ASSERT_GE(host.notes.size(), 2u);
    EXPECT_EQ(host.notes.front(), (RecordedNotify{1074, 2, 2, nullptr, 0}));
    EXPECT_EQ(host.notes.back(), (RecordedNotify{1124, 2, 2, nullptr, 0}));
}

TEST_F(GridWindow, NotificationsReachTheOwnerWithTheSwitch)
{
    NotifyHost outer;
    ASSERT_TRUE(outer.CreateHost());
    NotifyHost inner;
    ASSERT_TRUE(inner.CreateEx(0, nullptr, "owned", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), &outer, 0));
    CGridCtrl owned(3, 3);
    ASSERT_TRUE(owned.Create(CRect(0, 0, 100, 100), &inner, 5));
    inner.notes.clear();
    outer.notes.clear();

    // The result is the answer of the window that was told, here 1 from inner.
    EXPECT_EQ(owned.SendMessageToParent(1, 2, 1130), 1);
    EXPECT_EQ(inner.Codes(), std::vector<int>({1130}));
    EXPECT_TRUE(outer.notes.empty());

    owned.SetSendMessageToParentOwner(TRUE);
    EXPECT_EQ(owned.SendMessageToParent(1, 2, 1131), 0); // the owner's answer
    EXPECT_EQ(inner.Codes(), std::vector<int>({1130, 1131}));
    EXPECT_EQ(outer.Codes(), std::vector<int>({1131}));

    // An owner set on the grid comes before its parent.
    owned.SetSendMessageToParentOwner(FALSE);
    // With the switch off, the grid's own owner is told in place of the parent, so inner's list
    // stays as it was.
    owned.SetOwner(&outer);
    owned.SendMessageToParent(0, 0, 1132);
    EXPECT_EQ(outer.Codes(), std::vector<int>({1131, 1132}));
    EXPECT_EQ(inner.Codes(), std::vector<int>({1130, 1131}));

    CGridCtrl windowless(2, 2);
    EXPECT_EQ(windowless.SendMessageToParent(0, 0, 1130), 0);
}

// A host dialog whose template holds a placeholder control that becomes the grid.
class GridDialog : public CDialog {
public:
    static constexpr UINT kTemplate = 31001;
    static constexpr int kGridId = 1001;
    GridDialog() : CDialog(kTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The first exchange, while the dialog starts, attaches the grid to the placeholder and
        // writes name into the edit field; the one on OK reads the field back.
        DDX_GridControl(pDX, kGridId, grid);
        DDX_Text(pDX, 1002, name);
    }
    CGridCtrl grid{4, 3, 1, 1};
    CString name = "start";
};

TEST(GridOnDialog, PlaceholderBecomesTheGridDuringDataExchange)
{
    DialogTemplate tpl;
    tpl.caption = "격자";
    tpl.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    tpl.cx = 200;
    tpl.cy = 120;
    tpl.items = {{"MFCGridCtrl", "", GridDialog::kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 5, 5, 150, 80},
                 {"EDIT", "", 1002, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 90, 100, 12},
                 {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 120, 90, 40, 14}};
    ardeno::RegisterDialogTemplate(GridDialog::kTemplate, tpl);

    GridDialog dialog;
    bool sawGrid = false;
    // The hook runs while the dialog's windows exist, and the value it returns ends the dialog.
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        EXPECT_EQ(request.kind, ardeno::ModalKind::Dialog);
        EXPECT_EQ(request.dialogId, GridDialog::kTemplate);
        sawGrid = request.dialog->GetDlgItem(GridDialog::kGridId) == &dialog.grid && dialog.grid.IsWindow();
        if (sawGrid) {
            // The grid took over the placeholder: it measured its font and has scroll bars.
            EXPECT_GT(dialog.grid.GetMargin(), 0);
            // 4 rows of 60 make 240, too tall for the placeholder, so a vertical bar is due.
            dialog.grid.SetRowHeightAll(60);
            dialog.grid.ResetScrollBars();
            EXPECT_TRUE(dialog.grid.GetStyle() & WS_VSCROLL);
        }
        // 5 is the length of "start", so the first exchange has already filled the field.
        EXPECT_EQ(request.dialog->GetDlgItemText(1002, dialog.name), 5);
        request.dialog->SetDlgItemText(1002, "typed");
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The hook holds references to locals of this test and must not outlive them.
    ardeno::SetModalHook({});
    EXPECT_TRUE(sawGrid);
    EXPECT_EQ(dialog.name, "typed");
    EXPECT_FALSE(dialog.grid.IsWindow()); // the dialog's window took the grid's with it
}

} // namespace
