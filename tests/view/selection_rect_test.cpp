// The rectangle of the selection (the frame painted around it) is what walking every row and
// column of the selection gives, whatever the fixed lines, the hidden lines and the scrolling.
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every line of the selection, one after the other.
BOOL WalkedSelectCellRect(CGridCtrl& g, RECT* r)
{
    const CCellRange selection = g.GetSelectedCellRange();
    if (!g.IsValid(selection)) return FALSE;
    // A corner that lies in a merged cell is moved out to that cell's first or last cell, so the
    // whole merged cell counts as selected.
    const CCellID head = g.GetCellMergeHead(selection.GetMinRow(), selection.GetMinCol());
    const CCellID tail = g.GetCellMergeTail(selection.GetMaxRow(), selection.GetMaxCol());
    const CCellRange visible = g.GetVisibleNonFixedCellRange();
    const int startRow = std::max(visible.GetMinRow(), head.row);
    const int startCol = std::max(visible.GetMinCol(), head.col);
    // The rectangle needs a scrolling cell in view to start from. With row 5 as the first visible
    // one and rows 1 to 3 selected, 5 > 3 and there is none.
    if (startRow > tail.row || startCol < head.col || startCol > tail.col) return FALSE;
    if (!g.GetCellRect(startRow, startCol, r, TRUE)) return FALSE;
    POINT origin;
    // The rectangle only grows from the start cell. Column 0 stands for the whole row, and rows
    // without an origin are passed over; edges are inclusive, so a row at 40 of height 20 ends at
    // 59.
    for (int row = head.row; row <= tail.row; ++row) {
        if (!g.GetCell(row, 0) || !g.GetCellOrigin(row, 0, &origin)) continue;
        r->top = std::min<LONG>(r->top, origin.y);
        r->bottom = std::max<LONG>(r->bottom, origin.y + g.GetRowHeight(row) - 1);
    }
    for (int col = head.col; col <= tail.col; ++col) {
        if (!g.GetCell(0, col) || !g.GetCellOrigin(0, col, &origin)) continue;
        r->left = std::min<LONG>(r->left, origin.x);
        r->right = std::max<LONG>(r->right, origin.x + g.GetColumnWidth(col) - 1);
    }
    return TRUE;
}

TEST(SelectionRect, MatchesTheWalkOverEveryLine)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    // The seed is fixed, so a failure reported by round and step can be run again.
    std::mt19937 rng(5);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 60; ++round) {
        CGridCtrl grid(pick(3, 40), pick(3, 12), 0, 0);
        ASSERT_TRUE(grid.Create(CRect(0, 0, 320, 200), &host, 100, WS_CHILD | WS_VISIBLE));
        grid.SetFixedRowCount(pick(0, 2));
        grid.SetFixedColumnCount(pick(0, 2));
        // About one line in five gets size 0, which hides it.
        for (int r = 0; r < grid.GetRowCount(); ++r) grid.SetRowHeight(r, pick(0, 4) ? pick(5, 30) : 0);
        for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetColumnWidth(c, pick(0, 4) ? pick(20, 90) : 0);
        grid.ResetScrollBars();
        // Having at least three columns keeps an end column of 2 or more valid, and it always lies
        // right of the start.
        if (pick(0, 1)) grid.SetMergeCol(pick(0, grid.GetRowCount() - 1), pick(0, 1), pick(2, grid.GetColumnCount() - 1), TRUE);
        for (int step = 0; step < 8; ++step) {
            grid.SetScrollPos32(SB_VERT, pick(0, 600), FALSE);
            grid.SetScrollPos32(SB_HORZ, pick(0, 600), FALSE);
            const int r1 = pick(0, grid.GetRowCount() - 1), r2 = pick(0, grid.GetRowCount() - 1);
            const int c1 = pick(0, grid.GetColumnCount() - 1), c2 = pick(0, grid.GetColumnCount() - 1);
            grid.SetSelectedRange(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2), FALSE, pick(0, 1));
            RECT fast{}, walked{};
            const BOOL found = grid.GetSelectCellRect(&fast);
            ASSERT_EQ(found, WalkedSelectCellRect(grid, &walked)) << round << "/" << step;
            // Without a rectangle the edges mean nothing; both methods have then agreed that there
            // is none.
            if (!found) continue;
            EXPECT_EQ(fast.left, walked.left) << round << "/" << step;
            EXPECT_EQ(fast.top, walked.top) << round << "/" << step;
            EXPECT_EQ(fast.right, walked.right) << round << "/" << step;
            EXPECT_EQ(fast.bottom, walked.bottom) << round << "/" << step;
        }
        // Each round reuses child id 100 in the same host, so the window goes before the next grid
        // is made.
        grid.DestroyWindow();
    }
    host.DestroyWindow();
}

} // namespace
