// Windows on their Qt peers: Qt input becomes WM_ messages with virtual-key codes and flags,
// posted messages and timers arrive through the event loop, focus and capture tell the windows
// involved, and the window's own scroll bars keep the platform's rules.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/wnd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the messages it handles, as text.
class Recorder : public CWnd {
public:
    // Entries stay in order of arrival. Tests compare the whole list, so an extra message fails
    // them just as a missing one does.
    std::vector<std::string> log;
    void Note(const std::string& s) { log.push_back(s); }

    // Pt starts with a space and Flags does not, so a press at 5,6 with Shift held reads "ldown LS
    // 5,6".
    void OnLButtonDown(UINT flags, CPoint p) override { Note("ldown " + Flags(flags) + Pt(p)); }
    void OnLButtonUp(UINT flags, CPoint p) override { Note("lup " + Flags(flags) + Pt(p)); }
    void OnLButtonDblClk(UINT flags, CPoint p) override { Note("ldbl " + Flags(flags) + Pt(p)); }
    void OnRButtonUp(UINT flags, CPoint p) override
    {
        Note("rup" + Pt(p));
        CWnd::OnRButtonUp(flags, p); // the default sends the context menu request
    }
    void OnContextMenu(CWnd* wnd, CPoint) override { Note(wnd == this ? "menu self" : "menu other"); }
    void OnKeyDown(UINT key, UINT repeat, UINT) override
    {
        // GetKeyState is negative while the key is down, so the entry shows the Shift state as the
        // handler sees it.
        Note("key " + std::to_string(key) + " x" + std::to_string(repeat) + (GetKeyState(VK_SHIFT) < 0 ? " shift" : ""));
    }
    void OnChar(UINT ch, UINT, UINT) override { Note("char " + std::to_string(ch)); }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint) override
    {
        // No space goes before the flags: a delta of 120 with nothing held reads "wheel 120-".
        Note("wheel " + std::to_string(delta) + Flags(flags));
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override
    {
        Note("timer " + std::to_string(id));
        // A window timer repeats until it is killed, so this keeps each timer to a single entry.
        KillTimer(id);
    }
    // Only whether there was another window is logged, not which one.
    void OnSetFocus(CWnd* old) override { Note(std::string("setfocus from ") + (old ? "window" : "none")); }
    void OnKillFocus(CWnd* next) override { Note(std::string("killfocus to ") + (next ? "window" : "none")); }
    void OnCaptureChanged(CWnd*) override { Note("capture lost"); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Taken before the base class sees it. The 42 is a recognisable result that SendMessage
        // must hand back to its caller.
        if (message == WM_USER + 5) {
            Note("user " + std::to_string(wParam) + " " + std::to_string(lParam));
            return 42;
        }
        // The base class calls the On... handlers above; without this call they would log nothing.
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static std::string Pt(CPoint p) { return " " + std::to_string(p.x) + "," + std::to_string(p.y); }
    // The letters come in the fixed order L, S, C, and "-" stands for no flags, so the text is
    // never empty.
    static std::string Flags(UINT f)
    {
        std::string s;
        if (f & MK_LBUTTON) s += "L";
        if (f & MK_SHIFT) s += "S";
        if (f & MK_CONTROL) s += "C";
        return s.empty() ? "-" : s;
    }
};

// Sends one mouse event straight to the widget. sendEvent returns after the handlers have run, so
// the event can live on the stack and the log is complete at once.
void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods,
           QPoint p)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, mods);
    QCoreApplication::sendEvent(w, &e);
}

// The press lists its own button as held and the release lists none. That is why a left click with
// Shift logs "LS" on the way down and only "S" on the way up.
void Click(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint p)
{
    Mouse(w, QEvent::MouseButtonPress, button, button, mods, p);
    Mouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton, mods, p);
}

// The text decides whether a character message follows the key: Key_Down without text gives only a
// key entry, Key_A with "a" also gives "char 97". The widget must stay alive until the second send
// returns, even if the press destroys its window.
void Key(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 20, 110, 70), &top, 9));
        // Messages left over from creation are delivered first and then dropped, so tests start
        // with an empty child log. The log of top is not cleared.
        ardeno::PumpMessages();
        child.log.clear();
    }
    // The Qt widget of the child: the one under its client origin.
    QWidget* ChildWidget()
    {
        // One pixel inside the corner, to be clearly within the child.
        POINT p{1, 1};
        child.ClientToScreen(&p);
        QWidget* w = QApplication::widgetAt(p.x, p.y);
        // When the screen lookup finds nothing, the child is looked up inside the top-level widget
        // by title. The point 11,21 is the child's position 10,20 plus the same one pixel.
        if (!w) {
            for (QWidget* topWidget : QApplication::topLevelWidgets())
                if (topWidget->isVisible() && topWidget->windowTitle() == "top") w = topWidget->childAt(11, 21);
        }
        return w;
    }
    Recorder top;
    Recorder child;
};

TEST_F(Windows, MouseAndKeysArriveAsMessagesWithPlatformCodes)
{
    QWidget* w = ChildWidget();
    ASSERT_NE(w, nullptr);
    Click(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    // Recorder does not override the right button's press, so only the release and the context
    // menu request appear.
    Click(w, Qt::RightButton, Qt::NoModifier, QPoint(7, 8));
    Key(w, Qt::Key_Down);
    Key(w, Qt::Key_A, QStringLiteral("a"));
    Key(w, Qt::Key_Return, QStringLiteral("\r"));
    Key(w, Qt::Key_F2);
    // No Shift key event is sent; the modifier on this event alone must make GetKeyState report
    // Shift as down.
    Key(w, Qt::Key_Left, QString(), Qt::ShiftModifier);
    const std::vector<std::string> expected = {
        "ldown LS 5,6", "lup S 5,6",                          // the button is down only while pressed
        "rup 7,8",      "menu self",                          // WM_CONTEXTMENU after the release
        "key 40 x1",                                          // VK_DOWN, no character
        "key 65 x1",    "char 97",                            // 'A' and the character 'a'
        "key 13 x1",    "char 13",                            // VK_RETURN and CR
        "key 113 x1",                                         // VK_F2
        "key 37 x1 shift",                                    // VK_LEFT with Shift held
    };
    EXPECT_EQ(child.log, expected);
}

TEST_F(Windows, PostedMessagesAndTimersComeThroughTheLoop)
{
    EXPECT_EQ(child.SendMessage(WM_USER + 5, 1, 2), 42);
    EXPECT_TRUE(child.PostMessage(WM_USER + 5, 3, 4));
    EXPECT_EQ(child.SetTimer(513, 5), 513u);
    // The sent message is already handled, while the posted one and the timer wait for the loop to
    // run.
    EXPECT_EQ(child.log, std::vector<std::string>({"user 1 2"}));
    // Waits for the three entries, but gives up after 50 rounds so that a lost message fails the
    // test instead of hanging it.
    for (int i = 0; i < 50 && child.log.size() < 3; ++i) ardeno::PumpMessages(10);
    EXPECT_EQ(child.log, std::vector<std::string>({"user 1 2", "user 3 4", "timer 513"}));

    CWnd windowless;
    // Without a window there is nowhere to queue a message: posting reports failure and sending
    // returns 0.
    EXPECT_FALSE(windowless.PostMessage(WM_USER, 0, 0));
    EXPECT_EQ(windowless.SendMessage(WM_USER, 0, 0), 0);
}

TEST_F(Windows, FocusAndCaptureTellTheWindowsInvolved)
{
    Recorder other;
    ASSERT_TRUE(other.Create(nullptr, "other", WS_CHILD | WS_VISIBLE, CRect(150, 20, 200, 70), &top, 10));
    top.SetFocus(); // wherever the toolkit put the focus when the window came up
    child.log.clear();
    child.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &child);
    other.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &other);
    // The child first gains the focus from top and then loses it to other, and each side is told
    // that a window is at the other end.
    EXPECT_EQ(child.log, std::vector<std::string>({"setfocus from window", "killfocus to window"}));
    EXPECT_EQ(other.log, std::vector<std::string>({"setfocus from window"}));

    child.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &child);
    // Taking the capture over tells the previous owner, just as releasing it does below.
    other.SetCapture();
    EXPECT_EQ(child.log.back(), "capture lost");
    ReleaseCapture();
    EXPECT_EQ(other.log.back(), "capture lost");
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    other.DestroyWindow();
    // A destroyed window must not stay on record as the focus window.
    EXPECT_NE(CWnd::GetFocus(), &other);
}

// Closes itself on any key, as in-place editors do.
class SelfClosing : public CWnd {
public:
    bool destroyed = false;
    // The window goes away while Qt is still delivering the key event to its widget. The C++
    // object lives on, as the test owns it on the stack.
    void OnKeyDown(UINT, UINT, UINT) override { DestroyWindow(); }
    void OnDestroy() override
    {
        destroyed = true;
        CWnd::OnDestroy();
    }
};

TEST_F(Windows, AWindowMayDestroyItselfWhileHandlingItsOwnEvent)
{
    SelfClosing editor;
    ASSERT_TRUE(editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 100, 200, 130), &top, 11));
    Recorder inner;
    // The child covers only the corner up to 10,10, so the point 20,20 used below hits the
    // editor's own widget and not this one.
    ASSERT_TRUE(inner.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &editor, 12));
    POINT origin{20, 20};
    editor.ClientToScreen(&origin);
    QWidget* w = nullptr;
    for (QWidget* topWidget : QApplication::topLevelWidgets())
        if (topWidget->windowTitle() == "top") w = topWidget->childAt(topWidget->mapFromGlobal(QPoint(origin.x, origin.y)));
    ASSERT_NE(w, nullptr);
    // The text asks for a character message after the key, at a time when the key handler has
    // already destroyed the window.
    Key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(editor.destroyed);
    EXPECT_FALSE(editor.IsWindow());
    EXPECT_FALSE(inner.IsWindow()); // the children went with it
    // Lets whatever the destruction left in the queue run while editor and inner still exist.
    ardeno::PumpMessages();
}

TEST_F(Windows, ScrollInfoKeepsThePositionWhereAPageFits)
{
    // The fields after the mask are minimum 0, maximum 999, page 100 and position 950. The
    // position lies past the last full page, so it is pulled back to 900.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 950, 0};
    ASSERT_TRUE(child.SetScrollInfo(SB_VERT, &si));
    EXPECT_EQ(child.GetScrollPos(SB_VERT), 900); // 999 - 100 + 1
    EXPECT_EQ(child.GetScrollLimit(SB_VERT), 900);
    EXPECT_TRUE(child.GetStyle() & WS_VSCROLL);
    RECT client;
    child.GetClientRect(&client);
    EXPECT_LT(client.right, 100); // the bar takes its room from the client area
    // The child is 50 high, from 20 to 70. A vertical bar costs width only.
    EXPECT_EQ(client.bottom, 50);
    // The page of 100 set above still counts: 0 to 50 is 51 units, less than one page, so the
    // position drops back to 0.
    child.SetScrollRange(SB_VERT, 0, 50); // everything fits: the bar goes
    EXPECT_FALSE(child.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(child.GetScrollPos(SB_VERT), 0);
    child.GetClientRect(&client);
    EXPECT_EQ(client.right, 100);
    // 32-bit positions.
    si = SCROLLINFO{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 3000000, 10, 2500000, 0};
    child.SetScrollInfo(SB_HORZ, &si);
    // The last valid position is 3000000 - 10 + 1 = 2999991, so 2500000 must come back unchanged;
    // it would not fit into 16 bits.
    EXPECT_EQ(child.GetScrollPos(SB_HORZ), 2500000);
}

TEST_F(Windows, GeometryAndFamily)
{
    EXPECT_EQ(child.GetParent(), &top);
    EXPECT_EQ(top.GetDlgItem(9), &child);
    EXPECT_EQ(child.GetDlgCtrlID(), 9);
    POINT p{0, 0};
    child.ClientToScreen(&p);
    POINT q{0, 0};
    top.ClientToScreen(&q);
    // Subtracting the two client origins gives the child's place in its parent, wherever the top
    // window stands on the screen.
    EXPECT_EQ(p.x - q.x, 10);
    EXPECT_EQ(p.y - q.y, 20);
    child.MoveWindow(0, 0, 40, 30);
    RECT r;
    child.GetClientRect(&r);
    // The child has no border or caption, so its client area is as large as the window.
    EXPECT_EQ(CRect(r), CRect(0, 0, 40, 30));
    CString text;
    // Text outside ASCII must survive the way into the window and back.
    child.SetWindowText("새 이름");
    child.GetWindowText(text);
    EXPECT_EQ(text, "새 이름");
    EXPECT_TRUE(child.IsWindowVisible());
    child.ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.IsWindowVisible());
    // A child window needs a parent and a named class must be known; otherwise creation reports
    // failure.
    EXPECT_FALSE(CWnd().Create(nullptr, "orphan", WS_CHILD, CRect(0, 0, 1, 1), nullptr, 1));
    EXPECT_FALSE(CWnd().CreateEx(0, "NoSuchClass", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
}

// A window that paints its client area in one colour.
class Painter : public CWnd {
public:
    // Tests change this between paints, so that freshly painted pixels can be told from old ones.
    COLORREF colour = RGB(10, 200, 30);
    int paints = 0;
    void OnPaint() override
    {
        // CPaintDC marks the invalid area as painted and clips drawing to it. Without the clip,
        // the fill below would also wipe out pixels that a scroll only moved.
        CPaintDC dc(this);
        ++paints;
        RECT r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, colour);
    }
};

TEST(WindowPaint, InvalidAreasArePaintedAndScrolledPixelsMove)
{
    Painter w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "paint", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 40), nullptr, 0));
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 1);
    {
        // The block ends the life of this DC before the next UpdateWindow.
        CClientDC dc(&w);
        EXPECT_EQ(dc.GetPixel(30, 20), RGB(10, 200, 30));
        dc.FillSolidRect(0, 0, 10, 40, RGB(255, 0, 0)); // drawn outside a paint
        EXPECT_EQ(dc.GetPixel(9, 5), RGB(255, 0, 0));
    }
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 1); // nothing was invalid
    // The red strip moves right by 5; the uncovered strip is painted anew.
    w.ScrollWindow(5, 0);
    // Changed after the scroll but before the repaint, so only the uncovered strip can turn blue.
    w.colour = RGB(0, 0, 255);
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 2);
    CClientDC dc(&w);
    // Columns 0 to 4 were uncovered and are blue. The red strip moved from 0-9 to 5-14, so 12 is
    // red, and 16 shows what was at 11, still the first colour.
    EXPECT_EQ(dc.GetPixel(2, 5), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(12, 5), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(16, 5), RGB(10, 200, 30));
}

} // namespace
