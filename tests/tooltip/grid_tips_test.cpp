// The grid's tips: the title tip over a cell whose text does not fit (and only then), its way of
// handing the pointer back to the grid, help tips at cells, memo tips and the manager's hints.
#include <ardeno/gridctrl.h>
#include <ardeno/pptooltip.h>

#include "support/notify_host.h"
#include "support/qt_input.h"
#include "view/tips_state.h"

#include <QCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TipGrid : public CGridCtrl {
public:
    TipGrid() : CGridCtrl(6, 4, 1, 1) {}
    using CGridCtrl::OfferMemoTip;
    using CGridCtrl::ShowTitleTip;
    CTitleTip& TitleTip() { return m_pTips->titleTip; }
    void OnMouseMove(UINT flags, CPoint point) override
    {
        moves.push_back(point);
        CGridCtrl::OnMouseMove(flags, point);
    }
    void OnLButtonDown(UINT flags, CPoint point) override { presses.push_back(point); }
    std::vector<CPoint> moves;
    std::vector<CPoint> presses;
};

bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 1500)
{
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (condition()) return true;
        ardeno::PumpMessages(5);
    }
    return condition();
}

// A user's pointer move over the window: on a display the real pointer goes there first.
void MoveOver(CWnd& wnd, CPoint client)
{
    if (!ardeno::IsHeadless()) {
        CPoint screen = client;
        wnd.ClientToScreen(&screen);
        QCursor::setPos(screen.x, screen.y);
        PumpUntil([&] { return QCursor::pos() == QPoint(screen.x, screen.y); }, 200);
    }
    testinput::Mouse(wnd, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, client);
}

class GridTips : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 400));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 460, 360), &host, 7));
        grid.SetFocus();
        ardeno::PumpMessages(10);
    }
    // Width of the padded text in the grid's font, as the title tip measures it.
    int PaddedWidth(const CString& text)
    {
        CClientDC dc(&grid);
        CFont* old = dc.SelectObject(grid.GetFont());
        const CSize size = dc.GetTextExtent(" " + text + " ");
        dc.SelectObject(old);
        return size.cx;
    }
    NotifyHost host;
    TipGrid grid;
};

TEST_F(GridTips, TitleTipOnlyWhenTheTextDoesNotFit)
{
    ASSERT_TRUE(grid.TitleTip().GetSafeHwnd()); // made with the grid window
    // The longest text that still fits a 100-pixel rectangle, and one character more.
    CString text;
    while (PaddedWidth(text + "x") <= 100) text += "x";
    const CRect textRect(20, 30, 120, 50);
    grid.ShowTitleTip(textRect, text, textRect, nullptr);
    EXPECT_FALSE(grid.TitleTip().IsWindowVisible());
    grid.ShowTitleTip(textRect, text + "x", textRect, nullptr);
    ASSERT_TRUE(grid.TitleTip().IsWindowVisible());
    CRect window;
    grid.TitleTip().GetWindowRect(&window);
    CPoint corner = textRect.TopLeft();
    grid.ClientToScreen(&corner);
    EXPECT_EQ(window.TopLeft(), corner);
    EXPECT_EQ(window.Height(), textRect.Height());
    EXPECT_EQ(CWnd::GetFocus(), &grid); // the grid keeps the focus while its tip shows
    grid.ShowTitleTip(CRect(0, 0, 0, 0), "anything at all that is long", textRect, nullptr);
    EXPECT_TRUE(grid.TitleTip().IsWindowVisible()); // a Show while visible changes nothing
}

TEST_F(GridTips, TwoLinesMakeATipTwoLinesHigh)
{
    const CRect textRect(20, 30, 40, 130); // narrow and tall
    grid.ShowTitleTip(textRect, "first\r\nsecond", textRect, nullptr);
    ASSERT_TRUE(grid.TitleTip().IsWindowVisible());
    CClientDC dc(&grid);
    CFont* old = dc.SelectObject(grid.GetFont());
    const int lineHeight = dc.GetTextExtent(" second ").cy;
    dc.SelectObject(old);
    CRect window;
    grid.TitleTip().GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 2 * lineHeight);
}

TEST_F(GridTips, LeavingTheHoverRectangleHidesTheTipAndTheGridSeesTheMove)
{
    const CRect textRect(20, 30, 60, 50);
    const CRect hover(10, 30, 100, 50); // inclusive edges
    grid.ShowTitleTip(textRect, "a text much wider than its cell", hover, nullptr);
    CTitleTip& tip = grid.TitleTip();
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), &tip);
    // Tip client coordinates of a grid point.
    auto onTip = [&](CPoint gridPoint) {
        CPoint p = gridPoint;
        grid.ClientToScreen(&p);
        tip.ScreenToClient(&p);
        return p;
    };
    testinput::Mouse(tip, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, onTip(CPoint(100, 50)));
    EXPECT_TRUE(tip.IsWindowVisible());
    grid.moves.clear();
    testinput::Mouse(tip, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, onTip(CPoint(100, 51)));
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_NE(CWnd::GetCapture(), &tip);
    ASSERT_TRUE(PumpUntil([&] { return !grid.moves.empty(); }));
    EXPECT_EQ(grid.moves.front(), CPoint(100, 51));
}

TEST_F(GridTips, AClickOnTheTipGoesToTheCellBelow)
{
    const CRect textRect(20, 30, 60, 50);
    grid.ShowTitleTip(textRect, "a text much wider than its cell", textRect, nullptr);
    CTitleTip& tip = grid.TitleTip();
    ASSERT_TRUE(tip.IsWindowVisible());
    CPoint p(30, 40);
    grid.ClientToScreen(&p);
    tip.ScreenToClient(&p);
    testinput::Click(tip, p);
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_TRUE(PumpUntil([&] { return !grid.presses.empty(); }));
    EXPECT_EQ(grid.presses.front(), CPoint(30, 40));
}

TEST_F(GridTips, HelpTipPointsAtTheCentreOfTheMergedBlock)
{
    grid.SetMergeCol(2, 1, 2);
    CRect block;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &block, TRUE));
    grid.ClientToScreen(&block);
    const CPoint centre((block.left + block.right) / 2, (block.top + block.bottom) / 2);
    grid.ShowHelpToolTip(2, 1, "help at the block");
    CPPToolTip* tip = grid.GetHelpToolTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->IsWindowVisible());
    CRect window;
    tip->GetWindowRect(&window);
    // Right of the point, the anchor on the left edge at the middle of the body.
    EXPECT_EQ(tip->GetDirection(), PPTOOLTIP_LEFTEDGE_VCENTER);
    EXPECT_EQ(window.left, centre.x);
    EXPECT_EQ(window.top + (window.Height() - 6) / 2, centre.y);
    grid.HideHelpToolTip();
    EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(GridTips, MemoShowsAfterTheHelpTipsDelay)
{
    CPPToolTip* tip = grid.GetHelpToolTip();
    ASSERT_NE(tip, nullptr);
    MoveOver(grid, CPoint(80, 60));
    ardeno::PumpMessages(50); // the display's own report of the move comes first
    grid.OfferMemoTip("the cell's memo");
    PPTOOLTIP_INFO ti;
    ASSERT_TRUE(tip->GetToolInfo(ti, &grid, 0u));
    EXPECT_EQ(ti.text, CString("the cell's memo"));
    ardeno::PumpMessages(200);
    EXPECT_FALSE(tip->IsWindowVisible()); // not before the delay
    EXPECT_TRUE(PumpUntil([&] { return tip->IsWindowVisible(); }));
    grid.OfferMemoTip("");
    ASSERT_TRUE(tip->GetToolInfo(ti, &grid, 0u));
    EXPECT_TRUE(ti.text.IsEmpty());
}

TEST(ManagerHints, RefusedValueShowsItsHintAtTheCell)
{
    NotifyHost host;
    ASSERT_TRUE(host.CreateHost(500, 400));
    CGridCtrlMng mng;
    ASSERT_TRUE(mng.Create(CRect(10, 10, 460, 360), &host, 8));
    double value = 5;
    const CStringArray noCombo;
    mng.AddCell(1, 1, &value, 0, 0, "", 0, noCombo, nullptr, -1, 0);
    mng.SetLastCellMaxLimit(10);
    mng.UpdateData(0);
    mng.SetItemText(1, 1, "11");
    mng.UpdateData(1);
    CPPToolTip* tip = mng.GetHelpToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsWindowVisible());
    EXPECT_EQ(tip->GetTooltipState(), PPTOOLTIP_STATE_SHOWN);
}

} // namespace
