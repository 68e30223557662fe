// Input messages are offered to PreTranslateMessage of the window they are addressed to and then
// of its parents before they are dispatched: the first that takes one ends its way, and a
// window may rewrite a message that then goes on in its new form.
#include <ardeno/platform/wnd.h>

#include "support/qt_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Name(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return "ldown";
    case WM_LBUTTONUP: return "lup";
    case WM_KEYDOWN: return "keydown";
    case WM_KEYUP: return "keyup";
    case WM_CHAR: return "char";
    case WM_MOUSEWHEEL: return "wheel";
    default: return std::to_string(message);
    }
}

// Logs, into a log shared by the family, what it is offered and what it handles; `filter`
// decides what it does with an offered message.
class Member : public CWnd {
public:
    Member(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    std::function<BOOL(MSG*)> filter;
    MSG last{};

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_MOUSEMOVE) return FALSE;
        last = *pMsg;
        m_log.push_back("pre " + m_name + " " + Name(pMsg->message));
        return filter ? filter(pMsg) : FALSE;
    }
    void OnLButtonDown(UINT, CPoint p) override { Note("ldown " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void OnLButtonUp(UINT, CPoint) override { Note("lup"); }
    void OnKeyDown(UINT key, UINT, UINT) override { Note("keydown " + std::to_string(key)); }
    void OnKeyUp(UINT key, UINT, UINT) override { Note("keyup " + std::to_string(key)); }
    void OnChar(UINT ch, UINT, UINT) override { Note("char " + std::to_string(ch)); }

private:
    void Note(const std::string& s) { m_log.push_back(m_name + " " + s); }
    std::string m_name;
    std::vector<std::string>& m_log;
};

class PreTranslation : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 160), &top, 1));
        ASSERT_TRUE(inner.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 80), &child, 2));
        ardeno::PumpMessages();
        log.clear();
    }
    std::vector<std::string> log;
    Member top{"top", log};
    Member child{"child", log};
    Member inner{"inner", log};
};

TEST_F(PreTranslation, TheWindowThenItsParentsUntilOneTakesTheMessage)
{
    struct Case {
        const char* what;
        std::function<void(PreTranslation&)> setUp;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nobody takes it: every window is asked, then the addressee handles it",
         [](PreTranslation&) {},
         {"pre inner ldown", "pre child ldown", "pre top ldown", "inner ldown 5,6", //
          "pre inner lup", "pre child lup", "pre top lup", "inner lup"}},
        {"a parent takes the press: the top is not asked and nothing handles it",
         [](PreTranslation& t) { t.child.filter = [](MSG* m) { return m->message == WM_LBUTTONDOWN; }; },
         {"pre inner ldown", "pre child ldown", //
          "pre inner lup", "pre child lup", "pre top lup", "inner lup"}},
        {"the addressee takes it itself",
         [](PreTranslation& t) { t.inner.filter = [](MSG*) { return TRUE; }; },
         {"pre inner ldown", "pre inner lup"}},
        {"a parent moves the point: the handler sees the new one",
         [](PreTranslation& t) {
             t.top.filter = [](MSG* m) {
                 if (m->message == WM_LBUTTONDOWN) m->lParam = MAKELPARAM(40, 30);
                 return FALSE;
             };
         },
         {"pre inner ldown", "pre child ldown", "pre top ldown", "inner ldown 40,30", //
          "pre inner lup", "pre child lup", "pre top lup", "inner lup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        top.filter = child.filter = inner.filter = nullptr;
        c.setUp(*this);
        log.clear();
        testinput::Click(inner, CPoint(5, 6));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(PreTranslation, TheRecordNamesTheWindowAndTheScreenPoint)
{
    testinput::Click(inner, CPoint(5, 6));
    POINT screen{5, 6};
    inner.ClientToScreen(&screen);
    EXPECT_EQ(top.last.hwnd, inner.GetSafeHwnd()); // the parents see the addressee's record
    EXPECT_EQ(top.last.message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(top.last.pt.x, screen.x);
    EXPECT_EQ(top.last.pt.y, screen.y);
    EXPECT_EQ(GET_X_LPARAM(top.last.lParam), 5);
    EXPECT_EQ(GET_Y_LPARAM(top.last.lParam), 6);
}

TEST_F(PreTranslation, KeysAndCharactersArePreTranslatedOneByOne)
{
    // Enter rewritten to Tab by a parent; its character still comes, and can be taken alone.
    child.filter = [](MSG* m) {
        if (m->message == WM_KEYDOWN && m->wParam == VK_RETURN) m->wParam = VK_TAB;
        return m->message == WM_CHAR;
    };
    testinput::Key(inner, Qt::Key_Return, QStringLiteral("\r"));
    const std::vector<std::string> expected = {
        "pre inner keydown", "pre child keydown", "pre top keydown", "inner keydown 9",
        "pre inner char",    "pre child char",                                        // taken: no handler
        "pre inner keyup",   "pre child keyup",   "pre top keyup",   "inner keyup 13",
    };
    EXPECT_EQ(log, expected);
}

// A window that destroys itself while it pre-translates a message: the message goes nowhere.
TEST_F(PreTranslation, AWindowGoneDuringPreTranslationGetsNothing)
{
    inner.filter = [this](MSG*) {
        inner.DestroyWindow();
        return FALSE;
    };
    testinput::Mouse(inner, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, CPoint(5, 6));
    EXPECT_EQ(log, std::vector<std::string>({"pre inner ldown"}));
    EXPECT_EQ(inner.GetSafeHwnd(), nullptr);
}

} // namespace
