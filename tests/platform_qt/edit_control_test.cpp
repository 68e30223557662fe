// The edit control and the button as the grid's editors drive them: sent typing at the caret,
// byte positions, the EN_ notifications in order, real keys processed once and at once, an
// input method's commit; sent clicks, reflection, children inside a border, the pointer and key
// state a test sets.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dialog.h>

#include "support/qt_input.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parent that records the WM_COMMAND codes of its children.
class CommandHost : public CWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The high word of wParam holds the notification code. The low word, the control id, is
        // dropped because a host here has just one child. Returning TRUE marks the command as
        // handled.
        codes.push_back(HIWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> codes;
};

// An edit that reads its own text right after the default processing of a character.
class ReadingEdit : public CEdit {
public:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        // The base must run first; it inserts the character, so the text read below already
        // contains it.
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        CString text;
        GetWindowText(text);
        seen.push_back(text);
    }
    std::vector<CString> seen;
};

// Gives the Qt line edit inside the control's peer, or null if the window does not exist or its
// inner widget is of another kind. Callers assert on it before sending Qt events.
QLineEdit* LineOf(const CWnd& wnd)
{
    HWND peer = wnd.GetSafeHwnd();
    return peer ? qobject_cast<QLineEdit*>(peer->inner.data()) : nullptr;
}

CString TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

class EditControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 34), &host, 5));
        edit.SetFocus();
        // Creating and focusing the edit may already have notified the host; the tests compare
        // whole code lists, so they start from an empty one.
        host.codes.clear();
    }
    // The host is declared before the edit, so the edit is destroyed first, while its parent still
    // exists.
    CommandHost host;
    ReadingEdit edit;
};

TEST_F(EditControl, SentCharactersTypeAtTheCaretAndBackspaceDeletesBeforeIt)
{
    edit.SetWindowText("abcd");
    edit.SetSel(1, 3); // "bc"
    // The typed character replaces the selection: "abcd" without "bc" becomes "aXd", with the
    // caret behind the X. That is why the backspace below removes the X.
    edit.SendMessage(WM_CHAR, 'X', 0);
    EXPECT_EQ(TextOf(edit), "aXd");
    edit.SendMessage(WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(TextOf(edit), "ad");
    edit.SetSel(0, 0);
    // Delete produces no character, so it is sent as a key press, while backspace arrives as
    // WM_CHAR. With the caret at 0 it removes the "a".
    edit.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(TextOf(edit), "d");
    edit.SendMessage(WM_CHAR, VK_TAB, 0); // types nothing in a single line
    EXPECT_EQ(TextOf(edit), "d");
}

TEST_F(EditControl, PositionsCountCodePageBytesAndDoubleByteCharactersArriveWhole)
{
    const std::string hangul = ardeno::CodePage::FromUtf8("\xED\x95\x9C"); // one syllable
    // All positions below rest on this size: "a" takes byte 0, the syllable bytes 1 and 2, and "b"
    // byte 3, so the text ends at 4.
    ASSERT_EQ(hangul.size(), 2u) << "code page 949";
    edit.SetWindowText(CString("a" + hangul + "b"));
    edit.SetSel(3, 4); // the "b" after the two bytes
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 4);
    edit.SetSel(2, 2); // inside the character: its start
    // Position 2 lies between the two bytes of the syllable and moves back to 1, so a caret never
    // splits a character.
    EXPECT_EQ(LOWORD(edit.GetSel()), 1);
    edit.SetSel(-1, 0);
    // An end of -1 means the end of the text. The text is 4 bytes long, so this leaves an empty
    // selection there and the next character is appended.
    edit.SetSel(4, -1);
    // The cast keeps a byte above 0x7F from being sign-extended when it becomes a WPARAM.
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>(hangul[0]), 0);
    EXPECT_EQ(TextOf(edit), CString("a" + hangul + "b")) << "a lead byte waits for its trail byte";
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>(hangul[1]), 0);
    EXPECT_EQ(TextOf(edit), CString("a" + hangul + "b" + hangul));
    // The text holds 6 bytes, so a limit of 7 leaves room for one. The two-byte syllable does not
    // fit and is refused whole instead of leaving half a character.
    edit.LimitText(7);
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>(hangul[0]), 0);
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>(hangul[1]), 0);
    EXPECT_EQ(TextOf(edit).GetLength(), 6) << "the limit counts bytes";
    EXPECT_EQ(edit.GetLimitText(), 7u);
}

TEST_F(EditControl, EveryChangeNotifiesUpdateThenChange)
{
    edit.SetWindowText("one");
    EXPECT_EQ(host.codes, (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    host.codes.clear();
    edit.ReplaceSel("x");
    // ReplaceSel and the typed character each add their own pair, so the list holds two pairs in
    // sequence.
    edit.SendMessage(WM_CHAR, 'y', 0);
    EXPECT_EQ(host.codes, (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    host.codes.clear();
    host.SetFocus();
    EXPECT_EQ(host.codes, (std::vector<UINT>{EN_KILLFOCUS}));
}

TEST_F(EditControl, RealKeysAreProcessedOnceAndBeforeTheHandlerGoesOn)
{
    QLineEdit* line = LineOf(edit);
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "hi");
    EXPECT_EQ(TextOf(edit), "hi");
    // One entry per key shows that no key was processed twice, and "h" before "hi" shows that the
    // text was already updated inside OnChar.
    EXPECT_EQ(edit.seen, (std::vector<CString>{"h", "hi"}));
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(TextOf(edit), "h");
    // After the backspace the caret stands behind the "h"; Home moves it in front so that Delete
    // has something to remove.
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(TextOf(edit), "");
}

TEST_F(EditControl, AnInputMethodCommitArrivesAsCodePageBytes)
{
    QLineEdit* line = LineOf(edit);
    ASSERT_NE(line, nullptr);
    QInputMethodEvent preedit(QString::fromUtf8("\xE3\x85\x8E"), {}); // a jamo being composed
    QCoreApplication::sendEvent(line, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xED\x95\x9C"));
    QCoreApplication::sendEvent(line, &commit);
    // Only the committed syllable is in the text; the jamo shown during composition leaves nothing
    // behind.
    EXPECT_EQ(TextOf(edit), CString(ardeno::CodePage::FromUtf8("\xED\x95\x9C")));
}

TEST(ButtonControl, SentButtonMessagesClickIt)
{
    CommandHost host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create("...", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &host, 9));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Pressing only pushes the button and takes the focus. BN_CLICKED follows on release, and only
    // if the pointer is still inside.
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    EXPECT_EQ(CWnd::GetFocus(), &button);
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(host.codes, (std::vector<UINT>{BN_CLICKED}));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The button is 40 wide, so x = 90 lies outside. The release still ends the pushed state.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(90, 5)); // released outside: no click
    EXPECT_EQ(host.codes.size(), 1u);
    EXPECT_FALSE(button.GetState() & BST_PUSHED);
}

// A control that keeps its own change notifications from its parent.
class ReflectingEdit : public CEdit {
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult) override
    {
        // FALSE lets a notification continue to the parent; TRUE, returned below for EN_CHANGE,
        // stops it here.
        if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return FALSE;
        ++reflected;
        *pResult = 0;
        return TRUE;
    }
    int reflected = 0;
};

TEST(Reflection, AControlSeesItsNotificationsFirstAndMayKeepThem)
{
    CommandHost host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    ReflectingEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &host, 3));
    edit.SetWindowText("x");
    EXPECT_EQ(edit.reflected, 1);
    EXPECT_EQ(host.codes, (std::vector<UINT>{EN_UPDATE})) << "EN_CHANGE was kept by the edit";
}

TEST(ChildPosition, AChildOfABorderedParentSitsWhereClientToScreenSays)
{
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd framed;
    ASSERT_TRUE(framed.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 205, 105), &top, 1));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 40), &framed, 2));
    // A child's position counts from the parent's client area, which begins inside the border.
    // Converting the same point with ClientToScreen gives the expected corner without assuming a
    // border width.
    POINT expected{10, 20};
    framed.ClientToScreen(&expected);
    CRect window;
    child.GetWindowRect(&window);
    EXPECT_EQ(window.left, expected.x);
    EXPECT_EQ(window.top, expected.y);
    child.MoveWindow(30, 30, 10, 10);
    POINT moved{30, 30};
    framed.ClientToScreen(&moved);
    child.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(moved.x, moved.y));
}

TEST(InputState, TheCursorPositionAndTheKeyStateATestSets)
{
    ardeno::EnsureApplication();
    ASSERT_TRUE(SetCursorPos(123, 45));
    POINT p{};
    ASSERT_TRUE(GetCursorPos(&p));
    // The exact position is compared only without a display, where no real pointer can interfere.
    if (ardeno::IsHeadless()) {
        EXPECT_EQ(CPoint(p.x, p.y), CPoint(123, 45));
    }
    BYTE keys[256] = {};
    // The key table marks a pressed key with the high bit of its byte, 0x80; GetKeyState reports
    // the same fact as the high bit of a 16-bit value, 0x8000.
    keys[VK_CONTROL] = 0x80;
    ASSERT_TRUE(SetKeyboardState(keys));
    EXPECT_TRUE(GetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
    BYTE read[256] = {};
    GetKeyboardState(read);
    EXPECT_EQ(read[VK_CONTROL], 0x80);
    // Real input takes over again.
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    // The key event carries no Ctrl, so handling it replaces the state set above.
    testinput::Key(top, Qt::Key_A, "a");
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
}

} // namespace
