// The manager on the way of real input: a click on the grid window hands the focus cell's bound
// list to the grid's combo box (or links a type-8 cell) before the grid handles the click; Enter
// is rewritten for return pass; a host's dialog keeps Enter and Escape for the grid with
// TranslateMsg.
#include <ardeno/gridctrlmng.h>

#include "support/notify_host.h"
#include "support/qt_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the clicks and keys the grid itself handles after the manager saw them.
class RoutedManager : public CGridCtrlMng {
public:
    void OnLButtonDown(UINT, CPoint) override { ++presses; }
    void OnKeyDown(UINT key, UINT, UINT) override { keys.push_back(key); }
    int presses = 0;
    std::vector<UINT> keys;
};

CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

CString Joined(const CStringArray& list)
{
    CString text;
    for (const CString& item : list) text += item + "|";
    return text;
}

class Routing : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(400, 300));
        ASSERT_TRUE(mng.Create(CRect(0, 0, 300, 200), &host, 9, WS_CHILD | WS_VISIBLE));
        mng.AddCell(1, 1, &chosen, 0, 0, "", 8, List({"X", "Y"}), nullptr);
        mng.AddCell(1, 2, &text, 0, 0, "", 2, List({"A", "B", "C"}), nullptr);
        mng.AddCell(1, 3, &bar, 0, 0, "", 1, CStringArray(), nullptr, 0, 0);
        mng.SetLastCellFy(4000);
        mng.AddCell(1, 4, &plain, 0, 0, "", 0, List({"P", "Q"}), nullptr);
        mng.SetDataInitAtGrid();
        ASSERT_TRUE(editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 150, 260, 180), &mng, 8));
        ardeno::PumpMessages();
    }
    NotifyHost host;
    RoutedManager mng;
    CWnd editor; // a child of the grid window, as an in-place editor is
    int chosen = 0;
    CString text;
    double bar = 13;
    int plain = 0;
};

enum class Input { Press, DoubleClick, RightPress, Move, PressOnChild };

TEST_F(Routing, ALeftClickOnTheGridHandsTheFocusCellsListToTheComboBox)
{
    struct Case {
        const char* what;
        int row, col;
        Input input;
        const char* combo; // the grid's combo list afterwards, entries joined with "|"
    };
    const Case cases[] = {
        {"a press on a type-2 cell", 1, 2, Input::Press, "A|B|C|"},
        {"a double click alone", 1, 2, Input::DoubleClick, "A|B|C|"},
        {"the bar names of a type-1 cell", 1, 3, Input::Press, nullptr},
        {"a right press does nothing", 1, 2, Input::RightPress, ""},
        {"a pointer move does nothing", 1, 2, Input::Move, ""},
        {"a press aimed at a child of the grid", 1, 2, Input::PressOnChild, ""},
        {"a plain cell has no list", 1, 4, Input::Press, ""},
        {"no focus cell", -1, -1, Input::Press, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mng.CGridCtrl::SetComboString(CStringArray());
        mng.SetFocusCell(c.row, c.col);
        const CPoint at(10, 10);
        switch (c.input) {
        case Input::Press: testinput::Click(mng, at); break;
        case Input::DoubleClick:
            testinput::Mouse(mng, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
            break;
        case Input::RightPress: testinput::Click(mng, at, Qt::RightButton); break;
        case Input::Move: testinput::Mouse(mng, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at); break;
        case Input::PressOnChild: testinput::Click(editor, CPoint(5, 5)); break;
        }
        if (c.combo) {
            EXPECT_EQ(Joined(mng.GetComboString()), CString(c.combo));
        } else {
            ASSERT_EQ(mng.GetComboString().GetSize(), 13);
            EXPECT_EQ(mng.GetComboString()[0], CString("H10"));
        }
    }
}

TEST_F(Routing, AClickOnATypeEightCellLinksItsVariableAndStillReachesTheGrid)
{
    mng.SetFocusCell(1, 1);
    testinput::Click(mng, CPoint(10, 10));
    EXPECT_EQ(mng.presses, 1); // the manager looked first; the grid handled the click
    EXPECT_EQ(mng.GetCellType(1, 1), CT_ROTATECOMBO);
    EXPECT_EQ(mng.GetItemComboString(1, 1), CString("X!Y"));
    mng.SetItemText(1, 1, "Y");
    mng.UpdateLink(1);
    EXPECT_EQ(chosen, 1);
}

TEST_F(Routing, EnterIsRewrittenForReturnPass)
{
    struct Case {
        BOOL pass, right;
        UINT received;
    };
    const Case cases[] = {{FALSE, TRUE, VK_RETURN}, {TRUE, TRUE, VK_TAB}, {TRUE, FALSE, VK_DOWN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pass) + std::to_string(c.right));
        mng.EnableReturnPass(c.pass, c.right);
        mng.keys.clear();
        testinput::Key(mng, Qt::Key_Return, QStringLiteral("\r"));
        testinput::Key(mng, Qt::Key_Escape);
        EXPECT_EQ(mng.keys, std::vector<UINT>({c.received, VK_ESCAPE}));
    }
}

TEST_F(Routing, TranslateMsgNamesEnterAndEscapeDownOnTheGridOnly)
{
    struct Case {
        HWND hwnd;
        UINT message;
        WPARAM key;
        BOOL expected;
    };
    const Case cases[] = {
        {mng.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, TRUE},  {mng.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, TRUE},
        {mng.GetSafeHwnd(), WM_KEYDOWN, VK_TAB, FALSE},    {mng.GetSafeHwnd(), WM_KEYUP, VK_RETURN, FALSE},
        {mng.GetSafeHwnd(), WM_CHAR, '\r', FALSE},         {editor.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, FALSE},
        {host.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, FALSE}, {nullptr, WM_KEYDOWN, VK_RETURN, FALSE},
    };
    for (const Case& c : cases) {
        MSG msg{c.hwnd, c.message, c.key, 0, 0, {0, 0}};
        EXPECT_EQ(mng.TranslateMsg(&msg), c.expected) << c.message << " " << c.key;
    }
    EXPECT_FALSE(mng.TranslateMsg(nullptr));
    CGridCtrlMng windowless;
    MSG msg{nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_FALSE(windowless.TranslateMsg(&msg)); // a grid without a window is no addressee
    EXPECT_EQ(windowless.ViewGridCellForCombo(&msg), 0);
}

constexpr UINT kHostDialog = 32061;

// A host dialog that, with its filter on, keeps Enter and Escape on the grid for the grid.
class HostDialog : public CDialog {
public:
    HostDialog() : CDialog(kHostDialog) {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (filter && grid && grid->TranslateMsg(pMsg)) {
            grid->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    void OnCancel() override { ++cancels; }
    bool filter = false;
    CGridCtrlMng* grid = nullptr;
    int cancels = 0;
};

TEST(RoutingInADialog, TheHostsFilterKeepsEscapeFromClosingTheDialog)
{
    ardeno::RegisterDialogTemplate(kHostDialog, DialogTemplate{"host", WS_POPUP | WS_CAPTION, 200, 120, {}});
    HostDialog dialog;
    ASSERT_TRUE(dialog.Create(kHostDialog));
    dialog.ShowWindow(SW_SHOW);
    RoutedManager grid;
    ASSERT_TRUE(grid.Create(CRect(5, 5, 205, 105), &dialog, 7, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    dialog.grid = &grid;

    testinput::Key(grid, Qt::Key_Escape);
    EXPECT_EQ(dialog.cancels, 1); // without the filter the dialog takes the key
    EXPECT_TRUE(grid.keys.empty());

    dialog.filter = true;
    testinput::Key(grid, Qt::Key_Escape);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(grid.keys, std::vector<UINT>({VK_ESCAPE}));
}

} // namespace
