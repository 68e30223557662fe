// What tips rely on in the framework: a window shown without activation leaves the active window
// and the focus where they were, the hit test names the parts of a window, and an owned top-most
// window stays above its owner when the owner is raised.
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/wnd.h>

#include "support/qt_input.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Every test gets a fresh top-level owner, a focusable child inside it and a popup owned by the
// same window. The popup is created without WS_VISIBLE and with an empty rectangle, so each test
// decides how and where it appears.
class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 10, 210, 110),
                                 &owner, 3));
        ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, nullptr, nullptr, WS_POPUP | WS_BORDER,
                                   CRect(0, 0, 0, 0), &owner, 0));
        // The owner is activated before the child takes the focus, and the pump delivers both
        // changes before a test reads them.
        owner.SetActiveWindow();
        child.SetFocus();
        ardeno::PumpMessages(50);
    }
    CWnd owner;
    CWnd child;
    CWnd popup;
};

TEST_F(Popups, ShownWithoutActivationTheFocusStays)
{
    QWidget* active = QApplication::activeWindow();
    for (int how : {0, 1, 2}) {
        // Hiding first makes each of the three ways start from a hidden popup; otherwise the later
        // rounds would only check a window that is already visible.
        popup.ShowWindow(SW_HIDE);
        if (how == 0) popup.ShowWindow(SW_SHOWNA);
        else if (how == 1) popup.ShowWindow(SW_SHOWNOACTIVATE);
        else popup.SetWindowPos(&CWnd::wndTop, 150, 150, 80, 30, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        ardeno::PumpMessages(50);
        EXPECT_TRUE(popup.IsWindowVisible()) << how;
        EXPECT_EQ(CWnd::GetFocus(), &child) << how;
        EXPECT_EQ(QApplication::activeWindow(), active) << how;
    }
}

TEST_F(Popups, HitTestNamesTheClientAreaAndTheRest)
{
    // WM_NCHITTEST expects screen coordinates packed into two 16-bit halves, hence the conversion
    // and the WORD casts.
    auto hit = [&](CWnd& wnd, CPoint client) {
        CPoint screen = client;
        wnd.ClientToScreen(&screen);
        return wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    };
    child.ShowScrollBar(SB_VERT);
    CRect client;
    // Read after the scroll bar appears, because the bar narrows the client area; client.right is
    // then the first column past it.
    child.GetClientRect(&client);
    EXPECT_EQ(hit(child, CPoint(5, 5)), static_cast<LRESULT>(HTCLIENT));
    EXPECT_EQ(hit(child, CPoint(client.right + 3, 20)), static_cast<LRESULT>(HTVSCROLL));
    EXPECT_EQ(hit(child, CPoint(-1, 5)), static_cast<LRESULT>(HTBORDER));
    EXPECT_EQ(hit(child, CPoint(-50, 5)), static_cast<LRESULT>(HTNOWHERE));
}

TEST_F(Popups, OwnedTopmostWindowStaysAboveItsOwner)
{
    popup.SetWindowPos(&CWnd::wndTop, 200, 150, 80, 30, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ardeno::PumpMessages(50);
    owner.BringWindowToTop();
    owner.ShowWindow(SW_SHOW);
    ardeno::PumpMessages(100);
    // The popup covers x 200 to 280 and y 150 to 180, inside the owner's area, so this point
    // belongs to whichever window is on top.
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(210, 160)), &popup);
    char name[16] = {};
    EXPECT_EQ(GetClassName(popup.GetSafeHwnd(), name, sizeof name), 0); // a plain window has no class name
}

TEST(Regions, RoundRectangleLeavesItsCornersOut)
{
    CRgn region;
    ASSERT_TRUE(region.CreateRoundRectRgn(0, 0, 101, 51, 16, 16));
    EXPECT_TRUE(region.PtInRegion(50, 25));
    // Corner ellipses 16 pixels wide and high have a radius of 8, so the curve meets the top edge
    // at x = 8.
    EXPECT_TRUE(region.PtInRegion(8, 0));
    EXPECT_FALSE(region.PtInRegion(0, 0));
    EXPECT_FALSE(region.PtInRegion(100, 50));
    EXPECT_TRUE(region.PtInRegion(0, 25));
}

} // namespace
