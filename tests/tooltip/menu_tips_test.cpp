// Tips for the items of a running menu: the item's text from its string resource (the third part
// for a disabled item), shown beside the item after the delay; a separator or a closed menu pops.
#include "tooltip_fixture.h"

#include <ardeno/platform/menu.h>
#include <ardeno/tooltip/tipresources.h>

namespace {

class MenuTips : public TooltipTest {
protected:
    void SetUp() override
    {
        TooltipTest::SetUp();
        WNDCLASS cls{};
        cls.lpfnWndProc = ::DefWindowProc;
        cls.lpszClassName = "#32768";
        ASSERT_TRUE(AfxRegisterClass(&cls));
        // The running menu's window: three items, each 20 pixels high below the frame.
        ASSERT_TRUE(menuWnd.CreateEx(WS_EX_TOPMOST, "#32768", nullptr, WS_POPUP | WS_VISIBLE, CRect(300, 200, 420, 263), &host, 0));
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 101, "Open");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | MF_GRAYED, 102, "Save");
        ardeno::SetStringSource(nullptr, [](UINT id, CString& text) {
            if (id == 101) text = "Opens a file\nOpen\nnot now";
            else if (id == 102) text = "Saves the file\nSave\nNothing to save yet";
            else return false;
            return true;
        });
        tip.MenuToolPosition(PPTOOLTIP_MENU_RIGHT | PPTOOLTIP_MENU_VCENTER);
    }
    void TearDown() override { ardeno::SetStringSource(nullptr, nullptr); }
    CWnd menuWnd;
    CMenu menu;
};

TEST_F(MenuTips, ItemTipsBesideTheItemAndTheDisabledText)
{
    EXPECT_EQ(tip.GetRunningMenuWnd(), &menuWnd);
    tip.OnMenuSelect(101, MF_STRING, menu.GetSafeHmenu());
    EXPECT_FALSE(tip.IsWindowVisible()); // after the initial delay
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    EXPECT_EQ(tip.Displayed().text, CString("Opens a file"));
    CRect window;
    tip.GetWindowRect(&window);
    EXPECT_EQ(window.left + tip.Anchor().x, 420); // the item's right edge

    tip.OnMenuSelect(102, MF_STRING | MF_GRAYED, menu.GetSafeHmenu());
    ASSERT_TRUE(PumpUntil([&] { return Shown() && tip.Displayed().text == CString("Nothing to save yet"); }));

    tip.OnMenuSelect(0, MF_SEPARATOR, menu.GetSafeHmenu());
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.OnMenuSelect(101, MF_STRING, menu.GetSafeHmenu());
    tip.OnMenuSelect(0, 0xFFFF, nullptr); // the menu closed
    ardeno::PumpMessages(80);
    EXPECT_FALSE(tip.IsWindowVisible());
}

} // namespace
