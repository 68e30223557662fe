// A selection that changes repaints exactly the cells whose state changed, on the window: the
// pixels the window shows agree with the selection after every step, scrolled or not.
#include "paint_fixture.h"

namespace {

using namespace painttest;

TEST_F(PaintTest, ChangedSelectionShowsOnTheWindowAfterEveryStep)
{
    Make(40, 8);
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ardeno::PumpMessages(50);
    const CCellRange visible = grid->GetVisibleNonFixedCellRange();
    ASSERT_GT(visible.GetMinRow(), 1);
    const auto shown = [&](int row, int col) {
        CClientDC dc(grid.get());
        const CRect r = Rect(row, col);
        return dc.GetPixel(r.left + 3, r.bottom - 3);
    };
    // Inside the selection no line of an earlier frame is left: the boundaries between its cells
    // show the grid line.
    const auto boundary = [&](int row, int col) {
        CClientDC dc(grid.get());
        const CRect r = Rect(row, col);
        return dc.GetPixel(r.right, (r.top + r.bottom) / 2);
    };
    const auto expectPicture = [&](const char* step) {
        ardeno::PumpMessages(50);
        const CCellRange selection = grid->GetSelectedCellRange();
        for (int row = visible.GetMinRow(); row < visible.GetMaxRow(); ++row)
            for (int col = 1; col < 5; ++col) {
                EXPECT_EQ(shown(row, col), grid->IsCellSelected(row, col) ? kSelectedColour : kCellColour)
                    << step << " at " << row << "," << col;
                if (row > selection.GetMinRow() && row < selection.GetMaxRow() && col >= selection.GetMinCol() &&
                    col < selection.GetMaxCol()) {
                    EXPECT_NE(boundary(row, col), kBlack) << step << " frame left at " << row << "," << col;
                }
            }
    };
    const int top = visible.GetMinRow();
    // A drag from above the view down into it, growing and shrinking by one row at a time.
    grid->SetSelectedRange(1, 1, top + 2, 3);
    expectPicture("select");
    grid->SetSelectedRange(1, 1, top + 3, 3);
    expectPicture("grow by a row");
    grid->SetSelectedRange(1, 1, top + 3, 4);
    expectPicture("grow by a column");
    grid->SetSelectedRange(1, 1, top + 1, 2);
    expectPicture("shrink");
    grid->SelectAllCells();
    expectPicture("select all");
    grid->ResetSelectedRange();
    expectPicture("reset");
}

} // namespace
