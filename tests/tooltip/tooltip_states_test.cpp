// The tooltip's life with the timers driven by the message pump: delays, behaviours within one
// tool, fades, help tips, clicks and keys, and the display notification.
#include "tooltip_fixture.h"

namespace {

TEST_F(TooltipTest, ToolWithEmptyBoundsShowsAfterTheInitialDelayAndPopsAutomatically)
{
    tip.AddTool(&control, "whole control");
    // Shortens the fixture's 5000 ms, so that the automatic pop falls within the 1000 ms PumpUntil
    // waits by default.
    tip.SetDelayTime(TTDT_AUTOPOP, 150);
    MoveTo(CPoint(150, 80));
    EXPECT_EQ(tip.GetTooltipState(), PPTOOLTIP_STATE_HIDDEN); // waiting for the initial delay
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    // The anchor lies on the cursor.
    CRect window;
    tip.GetWindowRect(&window);
    CPoint cursor(150, 80);
    control.ClientToScreen(&cursor);
    // Anchor() counts from the window's own corner, so adding the window's position gives a screen
    // point that can be compared with the converted cursor.
    EXPECT_EQ(CPoint(window.left + tip.Anchor().x, window.top + tip.Anchor().y), cursor);
    EXPECT_EQ(tip.Displayed().text, CString("whole control"));
    EXPECT_TRUE(PumpUntil([&] { return tip.GetTooltipState() == PPTOOLTIP_STATE_HIDDEN; }));
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TooltipTest, ToolsByBoundsAndTheRegistry)
{
    const CRect left(0, 0, 100, 100), right(100, 0, 200, 100);
    tip.AddTool(&control, "left", &left, 1);
    tip.AddTool(&control, "right", &right, 2);
    tip.AddTool(&control, "right again", &right, 3); // same bounds: replaces
    PPTOOLTIP_INFO ti;
    // Replacing by bounds drops the old id as well: looking up id 2 fails, while the same
    // rectangle now finds the record with id 3.
    EXPECT_FALSE(tip.GetToolInfo(ti, &control, 2u));
    ASSERT_TRUE(tip.GetToolInfo(ti, &control, &right));
    EXPECT_EQ(ti.text, CString("right again"));
    EXPECT_EQ(ti.toolId, 3u);

    MoveTo(CPoint(150, 50));
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    EXPECT_EQ(tip.Displayed().text, CString("right again"));
    MoveTo(CPoint(50, 50)); // another tool: hides, then shows it after the delay
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    EXPECT_EQ(tip.Displayed().text, CString("left"));

    tip.UpdateTipText("left, updated", &control, 1);
    ASSERT_TRUE(tip.GetToolInfo(ti, &control, 1u));
    EXPECT_EQ(ti.text, CString("left, updated"));
    // A tool's rectangle is also its key, so after SetToolRect the lookup and the later RemoveTool
    // must use the new bounds.
    const CRect moved(0, 0, 50, 50);
    tip.SetToolRect(&control, 1, &moved);
    ASSERT_TRUE(tip.GetToolInfo(ti, &control, &moved));
    tip.DelTool(&control, 3);
    EXPECT_FALSE(tip.GetToolInfo(ti, &control, 3u));
    tip.RemoveTool(&control, &moved);
    EXPECT_FALSE(tip.GetToolInfo(ti, &control, 1u));
    tip.DelTool(&control, 99); // nothing to remove
    tip.RemoveAllTools();
    MoveTo(CPoint(20, 20));
    EXPECT_EQ(tip.GetTooltipState(), PPTOOLTIP_STATE_HIDDEN);
}

TEST_F(TooltipTest, MovingWithinTheToolHidesOrRepeatsByBehaviour)
{
    auto addTool = [&](const char* text, CRect bounds, UINT behaviour) {
        PPTOOLTIP_INFO ti;
        ti.text = text;
        ti.bounds = bounds;
        ti.mask = PPTOOLTIP_MASK_BEHAVIOUR;
        ti.behaviour = behaviour;
        tip.AddTool(&control, ti);
    };
    // The three tools lie side by side across the control's 200 pixels. The 2-pixel moves below
    // stay within one tool, while going from x = 34 to 90 or from 92 to 160 enters another.
    addTool("plain", CRect(0, 0, 60, 100), 0);
    addTool("repeat", CRect(60, 0, 130, 100), PPTOOLTIP_BEHAVE_REPEAT);
    addTool("stay", CRect(130, 0, 200, 100), PPTOOLTIP_BEHAVE_STAY);

    MoveTo(CPoint(30, 50));
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    MoveTo(CPoint(32, 50)); // behaviour 0: gone, and it stays gone within this tool
    EXPECT_FALSE(tip.IsWindowVisible());
    MoveTo(CPoint(34, 50));
    // 100 ms is well past the fixture's 30 ms initial delay, so a tip due to return would be
    // showing by now.
    ardeno::PumpMessages(100);
    EXPECT_FALSE(tip.IsWindowVisible());

    MoveTo(CPoint(90, 50)); // another tool
    ASSERT_TRUE(PumpUntil([&] { return Shown() && tip.Displayed().text == CString("repeat"); }));
    MoveTo(CPoint(92, 50)); // hidden, and back after the initial delay
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_TRUE(PumpUntil([&] { return Shown(); }));

    MoveTo(CPoint(160, 50));
    ASSERT_TRUE(PumpUntil([&] { return Shown() && tip.Displayed().text == CString("stay"); }));
    MoveTo(CPoint(162, 50)); // stays
    EXPECT_TRUE(Shown());
    // The control is only 200 pixels wide, but Mouse sends the event straight to its widget, so
    // the tooltip still learns of a point beyond all three tools.
    MoveTo(CPoint(210, 50)); // outside every tool
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TooltipTest, FadeInStepsTwentyPercentPerTickThenStartsTheAutoPop)
{
    tip.AddTool(&control, "fading");
    tip.SetDelayTime(PPTOOLTIP_TIME_FADEIN, 20);
    tip.SetDelayTime(TTDT_AUTOPOP, 200);
    MoveTo(CPoint(50, 50));
    // Shown() asks for the SHOWN state and not just a visible window, so the wait lasts through
    // the fade. The comparison below needs painted to hold the last step, 0, by then.
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    ASSERT_FALSE(tip.painted.empty());
    // Every step painted once: 100, 80, 60, 40, 20, 0 (a step may be painted again meanwhile).
    std::vector<int> steps;
    // Only neighbouring repeats are merged: 100, 100, 80 becomes 100, 80. A skipped step or one
    // out of order still fails the comparison.
    for (int t : tip.painted)
        if (steps.empty() || steps.back() != t) steps.push_back(t);
    EXPECT_EQ(steps, (std::vector<int>{100, 80, 60, 40, 20, 0}));
    EXPECT_TRUE(PumpUntil([&] { return tip.GetTooltipState() == PPTOOLTIP_STATE_HIDDEN; }));
}

TEST_F(TooltipTest, FadeOutEndsHiddenAndServesThePendingTool)
{
    const CRect a(0, 0, 100, 100), b(100, 0, 200, 100);
    tip.AddTool(&control, "a", &a);
    tip.AddTool(&control, "b", &b);
    tip.SetDelayTime(PPTOOLTIP_TIME_FADEOUT, 10);
    MoveTo(CPoint(50, 50));
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    MoveTo(CPoint(150, 50));
    // Checked before any pumping, since the fade's timer only advances while messages are pumped.
    // Tool b has to wait until the fade of a has ended.
    EXPECT_EQ(tip.GetTooltipState(), PPTOOLTIP_STATE_DISAPPEARING);
    ASSERT_TRUE(PumpUntil([&] { return Shown() && tip.Displayed().text == CString("b"); }));
}

TEST_F(TooltipTest, HelpTipIgnoresMovesAndGoesOnAClickOrAKey)
{
    tip.AddTool(&control, "tool");
    CPoint at(300, 300);
    tip.ShowHelpTooltip(&at, "help");
    EXPECT_TRUE(Shown()); // at once
    EXPECT_TRUE(tip.Displayed().behaviour & PPTOOLTIP_BEHAVE_NO_AUTOPOP);
    MoveTo(CPoint(50, 50));
    MoveTo(CPoint(60, 60));
    // Longer than the 30 ms initial delay, so the tool under the pointer would have replaced the
    // help text if the moves had counted.
    ardeno::PumpMessages(80);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tip.Displayed().text, CString("help"));
    // The click lands on the control, not on the tip; it reaches the tooltip through
    // TipHost::PreTranslateMessage, which relays the control's input. The key press below takes
    // the same way.
    testinput::Click(control, CPoint(60, 60));
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(tip.GetTooltipState(), PPTOOLTIP_STATE_HIDDEN);

    tip.ShowHelpTooltip(&at, "help again");
    ASSERT_TRUE(Shown());
    testinput::Key(control, Qt::Key_A, "a");
    EXPECT_FALSE(tip.IsWindowVisible());

    tip.ShowHelpTooltip(&at, "and again");
    tip.HideTooltip();
    EXPECT_FALSE(tip.IsWindowVisible());
    // Once the help tip is gone, moves find tools again.
    MoveTo(CPoint(70, 70));
    EXPECT_TRUE(PumpUntil([&] { return Shown() && tip.Displayed().text == CString("tool"); }));
}

TEST_F(TooltipTest, DeactivationPopsTheTip)
{
    CPoint at(300, 300);
    tip.ShowHelpTooltip(&at, "help");
    ASSERT_TRUE(Shown());
    // FALSE says that the application is losing activation. Sending the message directly avoids a
    // real switch to another program, and SendMessage returns only once it is handled, so no
    // pumping is needed.
    tip.SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TooltipTest, DisplayNotificationMayChangeTheRecord)
{
    tip.AddTool(&control, "before");
    tip.SetNotify(TRUE);
    // The callback gets the notification's record by reference, so the new text lands in what the
    // tip goes on to display.
    host.onDisplay = [](PPTOOLTIP_INFO& ti) { ti.text = "changed by the host"; };
    MoveTo(CPoint(50, 50));
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    EXPECT_EQ(host.displays, 1);
    EXPECT_EQ(tip.Displayed().text, CString("changed by the host"));
    tip.SetNotify(FALSE);
    tip.Pop();
    MoveTo(CPoint(250, 90)); // off the tool, then onto it again
    MoveTo(CPoint(150, 90));
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    // The count is still 1 although the tip was shown a second time, because notifications were
    // switched off before it.
    EXPECT_EQ(host.displays, 1);
}

TEST_F(TooltipTest, HelpTipsFlipAtTheScreenEdges)
{
    // The virtual screen need not start at 0, so its origin is added to its size: an origin of
    // -1920 and a width of 3840 put the right edge at 1920.
    const int right = GetSystemMetrics(SM_CXVIRTUALSCREEN) + GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int bottom = GetSystemMetrics(SM_CYVIRTUALSCREEN) + GetSystemMetrics(SM_YVIRTUALSCREEN);
    tip.SetDirection(PPTOOLTIP_TOPEDGE_LEFT);
    struct Case {
        CPoint at;
        DWORD expected;
    } cases[] = {{{200, 200}, 0x00}, {{right - 5, 200}, 0x01}, {{200, bottom - 5}, 0x10}, {{right - 5, bottom - 5}, 0x11}};
    // The requested direction stays the same in each round, and ShownDirection() tells which one
    // was used. The right edge turns 0x00 into 0x01, the bottom edge into 0x10, and the corner
    // does both, giving 0x11.
    for (const Case& c : cases) {
        CPoint at = c.at;
        tip.ShowHelpTooltip(&at, "a help tip of some width");
        ASSERT_TRUE(Shown());
        EXPECT_EQ(tip.ShownDirection(), c.expected) << c.at.x << "," << c.at.y;
        CRect window;
        tip.GetWindowRect(&window);
        EXPECT_LE(window.right, right + 6); // the shadow may reach past the edge
        EXPECT_LE(window.bottom, bottom + 6);
        // Popping here lets the next round start without a tip from the previous point.
        tip.Pop();
    }
}

TEST_F(TooltipTest, SettingsKeepTheirRanges)
{
    // A value above 100 is not kept: 0 is read back, and not 101 or a clamped 100.
    tip.SetTransparency(101);
    EXPECT_EQ(tip.GetTransparency(), 0);
    tip.SetTransparency(40);
    EXPECT_EQ(tip.GetTransparency(), 40);
    // An index that names no size is ignored on writing and reads as 0.
    tip.SetSize(9, 5);
    EXPECT_EQ(tip.GetSize(9), 0);
    EXPECT_EQ(tip.GetSize(PPTTSIZE_ANCHOR_HEIGHT), 16); // balloon
    // FALSE selects the sizes without a balloon, so the anchor height drops from 16 to 0.
    tip.SetDefaultSizes(FALSE);
    EXPECT_EQ(tip.GetSize(PPTTSIZE_MARGIN_CX), 3);
    EXPECT_EQ(tip.GetSize(PPTTSIZE_ANCHOR_HEIGHT), 0);
    // An unknown delay type reads as 0, and setting it leaves the fixture's initial delay of 30
    // untouched.
    tip.SetDelayTime(7, 99);
    EXPECT_EQ(tip.GetDelayTime(7), 0u);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 30u);
    EXPECT_EQ(CPPToolTip::GetVersionI(), 34);
    EXPECT_EQ(CPPToolTip::GetVersionC(), CString("2.2 beta"));
}

TEST_F(TooltipTest, DebugModeDescribesTheWindowUnderTheCursor)
{
    // Text over 25 characters keeps its first 21 and gets a 4-character ending, 25 in all; exactly
    // 25 stay whole. The opening angle bracket becomes a question mark, so that the value cannot
    // start a tag in the tip's HTML.
    EXPECT_EQ(tip.CutDebugValue("a <b> title that is longer than twenty-five"), CString("a ?b> title that is l ..."));
    EXPECT_EQ(tip.CutDebugValue("exactly twenty-five chars"), CString("exactly twenty-five chars"));
    control.SetWindowText("a window title longer than 25 characters");
    CPoint pt(50, 50);
    control.ClientToScreen(&pt);
    const CString text = tip.DebugText(pt);
    EXPECT_GE(text.Find("a window title longer ..."), 0);
    // This test adds no tool for the control, hence the No.
    EXPECT_GE(text.Find("<td width=70 bgcolor=buttonface>Has Tooltip</td><td width=130 bgcolor=window>No</td>"), 0);
    tip.SetDebugMode(TRUE);
    MoveTo(CPoint(50, 50));
    // With no tool registered, the tip that appears here can only come from debug mode.
    EXPECT_TRUE(PumpUntil([&] { return Shown(); }));
}

} // namespace
