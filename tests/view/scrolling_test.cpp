// Scroll bars, scroll and wheel messages, sizing and fonts on a real grid window.
#include <ardeno/gridctrl.h>

#include "support/notify_host.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sends scroll, wheel, sizing and font requests to a live grid and compares the positions, ranges
// and sizes it then reports with ones worked out by hand. SetUp puts the grid into a host before
// each test, and Uniform then gives it equal rows and columns so that positions are plain
// multiples. Info and Top read back the state that the messages changed. Posted messages take
// effect only after PumpMessages.
class Scrolling : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 400));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &host, 7, WS_CHILD | WS_VISIBLE));
    }
    void Uniform(int rows, int cols, int height, int width, int fixedRows = 1, int fixedCols = 1)
    {
        grid.SetRowCount(rows);
        grid.SetColumnCount(cols);
        grid.SetFixedRowCount(fixedRows);
        grid.SetFixedColumnCount(fixedCols);
        grid.SetRowHeightAll(height);
        grid.SetColumnWidthAll(width);
        grid.ResetScrollBars();
    }
    SCROLLINFO Info(int bar)
    {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        grid.GetScrollInfo(bar, &si);
        return si;
    }
    int Top() const { return grid.GetTopleftNonFixedCell().row; }

    NotifyHost host;
    CGridCtrl grid;
};

TEST_F(Scrolling, MaximumIsZeroWhenEverythingFitsAndOtherwiseOneRowBeyond)
{
    Uniform(5, 3, 20, 50);
    // 5 x 20 = 100 and 3 x 50 = 150 fit the 300 x 200 window, so neither bar gets a range.
    EXPECT_EQ(Info(SB_VERT).nMax, 0);
    EXPECT_EQ(Info(SB_HORZ).nMax, 0);
    Uniform(30, 3, 20, 50);
    RECT client;
    grid.GetClientRect(&client);
    const SCROLLINFO v = Info(SB_VERT);
    // Scrollable height 29 x 20 = 580: the maximum exceeds it by the first wholly visible row.
    EXPECT_EQ(v.nMax, 20 + 580 - 1);
    // The page leaves out the fixed row, which does not scroll: with a client height of 200 it is
    // 180, and the last position is 599 - 180 + 1 = 420.
    EXPECT_EQ(static_cast<int>(v.nPage), client.bottom - 20);
    EXPECT_TRUE(grid.GetStyle() & WS_VSCROLL);
    EXPECT_FALSE(grid.GetStyle() & WS_HSCROLL);
}

TEST_F(Scrolling, LineAndPageMessagesMoveByRowsAndPages)
{
    Uniform(40, 3, 20, 50);
    grid.SetRowHeight(3, 0);
    grid.ResetScrollBars();
    struct Step {
        UINT code;
        int pos;
        int top;
    } steps[] = {
        {SB_LINEDOWN, 20, 2},  {SB_LINEDOWN, 40, 4}, // the hidden row 3 is skipped
        {SB_LINEUP, 20, 2},    {SB_LINEUP, 0, 1},    {SB_LINEUP, 0, 1},
        {SB_PAGEDOWN, 180, 11}, {SB_PAGEUP, 0, 1},   {SB_BOTTOM, 0, 0},
        {SB_TOP, 0, 1},
    };
    // Each step starts where the one before it stopped. The hidden row takes no height, so from
    // row 4 on a row starts at (row - 2) x 20 and position 180 has row 11 on top.
    for (const Step& s : steps) {
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(s.code), 0), 0);
        if (s.code == SB_BOTTOM) {
            EXPECT_EQ(grid.GetScrollPos32(SB_VERT), grid.GetScrollLimit(SB_VERT));
            continue;
        }
        EXPECT_EQ(grid.GetScrollPos32(SB_VERT), s.pos) << "code " << s.code;
        EXPECT_EQ(Top(), s.top) << "code " << s.code;
    }
}

// The visible vertical scroll bar of the grid (the only one in the host).
QScrollBar* VerticalBar()
{
    // findChildren searches the whole widget tree, so the visibility and title tests keep hidden
    // bars and other windows' bars out. With no match the result is null, which the caller has to
    // test before use.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QScrollBar* bar : top->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical && bar->isVisibleTo(top) && top->windowTitle() == "host") return bar;
    return nullptr;
}

TEST_F(Scrolling, TheUsersBarActionsArriveAsScrollCodes)
{
    Uniform(40, 3, 20, 50);
    QScrollBar* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 20);
    EXPECT_EQ(bar->value(), 20); // the bar shows where the grid put it
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 200);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    bar->setSliderPosition(95); // a drag: the grid follows the thumb's track position
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 95);
    // Positions are pixels and need not fall on a row edge: row 5 starts at 80 and is cut off at
    // 95, so the first whole row is 6, at 100.
    EXPECT_EQ(Top(), 6);
}

TEST_F(Scrolling, WheelNotchesPostLineMessages)
{
    Uniform(60, 3, 20, 50);
    ASSERT_EQ(grid.GetWheelScrollLines(), 3u);
    // The wheel delta is the signed high word; -240 is two notches of 120, and at 3 lines a notch
    // this makes 6 line-down messages.
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<SHORT>(-240))), 0);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0); // posted, not yet handled
    ardeno::PumpMessages();
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 6 * 20);
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    ardeno::PumpMessages();
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 3 * 20);
}

TEST_F(Scrolling, EnsureVisibleScrollsTheCellIntoTheView)
{
    Uniform(2000, 30, 20, 50);
    grid.EnsureVisible(1500, 20);
    EXPECT_TRUE(grid.IsCellVisible(1500, 20));
    RECT cell;
    RECT client;
    ASSERT_TRUE(grid.GetCellRect(1500, 20, &cell));
    grid.GetClientRect(&client);
    EXPECT_LE(cell.bottom, client.bottom);
    EXPECT_LE(cell.right, client.right);
    // Coming from below and to the right, the scroll stops with the cell in the top left corner,
    // which makes it the first non-fixed cell.
    grid.EnsureVisible(3, 2);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CCellID(3, 2));
}

TEST_F(Scrolling, ExpandColumnsToFitSpreadsTheDifference)
{
    grid.MoveWindow(0, 0, 100, 100);
    Uniform(2, 3, 20, 30, 0, 0);
    grid.ExpandColumnsToFit(); // 10 pixels to spare
    EXPECT_EQ(std::vector<int>({grid.GetColumnWidth(0), grid.GetColumnWidth(1), grid.GetColumnWidth(2)}),
              std::vector<int>({34, 33, 33}));
    grid.SetColumnWidth(0, 40);
    grid.SetColumnWidth(1, 40);
    grid.SetColumnWidth(2, 30);
    grid.ExpandColumnsToFit(); // 10 pixels too many: 4, 3 and 3 go
    EXPECT_EQ(std::vector<int>({grid.GetColumnWidth(0), grid.GetColumnWidth(1), grid.GetColumnWidth(2)}),
              std::vector<int>({36, 37, 27}));
    grid.SetColumnWidthAll(2);
    grid.SetColumnWidth(0, 200);
    grid.ExpandColumnsToFit(); // 104 too many: no width goes below 0
    // 104 is split as 35, 35 and 34 without regard to the widths, so 200 becomes 165 while the two
    // columns of 2 stop at 0.
    EXPECT_EQ(std::vector<int>({grid.GetColumnWidth(0), grid.GetColumnWidth(1), grid.GetColumnWidth(2)}),
              std::vector<int>({165, 0, 0}));
}

TEST_F(Scrolling, FontChangeMeasuresTheFontAndResetsEveryCellsFont)
{
    Uniform(3, 3, 20, 50, 1, 1);
    LOGFONT own = grid.GetGridFont();
    own.lfWeight = FW_BOLD;
    // The cell gets a bold font of its own first, so that the later checks can tell that SetFont
    // replaced it.
    grid.SetItemFont(1, 1, &own);
    LOGFONT lf{};
    lf.lfHeight = -20;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    grid.SetFont(&font);

    CClientDC dc(&grid);
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int blank = dc.GetTextExtent(" ", 1).cx;
    EXPECT_GT(blank, 0);
    EXPECT_EQ(grid.GetMargin(), blank);
    EXPECT_EQ(grid.GetDefaultRowHeight(), tm.tmHeight + tm.tmExternalLeading + 2 * blank);
    EXPECT_EQ(grid.GetDefaultColumnWidth(), 12 * tm.tmAveCharWidth + 2 * blank);
    EXPECT_EQ(grid.GetRowHeight(1), 20); // existing sizes stay
    EXPECT_STREQ(grid.GetItemFont(1, 1)->lfFaceName, "Arial");
    EXPECT_EQ(grid.GetItemFont(1, 1)->lfWeight, FW_NORMAL);
    EXPECT_NE(grid.OnGetFont(0, 0), 0);
}

TEST_F(Scrolling, AutoSizeUsesTheTextExtentsOfTheCellFonts)
{
    Uniform(3, 2, 20, 50, 1, 0);
    grid.SetItemText(2, 1, "a much longer text");
    grid.SetItemText(1, 1, "short");
    ASSERT_TRUE(grid.AutoSizeColumn(1));
    CClientDC dc(&grid);
    CFont font;
    font.CreateFontIndirect(grid.GetItemFont(2, 1));
    dc.SelectObject(&font);
    // The longest text decides the width, here the one in row 2, with four margins added.
    EXPECT_EQ(grid.GetColumnWidth(1), dc.GetTextExtent("a much longer text", -1).cx + 4 * grid.GetMargin());
    EXPECT_FALSE(grid.AutoSizeColumn(2));
    EXPECT_FALSE(grid.AutoSizeRow(-1));

    // Without a window there is no device context to measure with, so sizing reports failure and
    // the extent is zero.
    CGridCtrl windowless(2, 2);
    EXPECT_FALSE(windowless.AutoSizeColumn(0));
    EXPECT_EQ(windowless.GetTextExtent("abc"), CSize(0, 0));
}

} // namespace
