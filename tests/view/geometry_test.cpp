// Geometry and hit testing on real windows: the documented cases, and every query checked against
// a plain walk over the heights and widths on scrolled grids with hidden rows and columns.
#include <ardeno/gridctrl.h>

#include "support/notify_host.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// ---- The walks, written out as plainly as they are described ---------------------------------

struct Walk {
    // Sizes and counts are read from the grid on each call, but the scroll positions and the step
    // are copies taken when the Walk is built. Build a new Walk after scrolling or changing the
    // step, and keep the grid alive as long as the Walk.
    const CGridCtrl& g;
    int h; // horizontal position
    int v; // vertical position
    // Direction in which TopLeft passes zero-width columns, 1 or -1. Zero would make that loop
    // spin for ever on a hidden column.
    int step;

    // Adds up sizes from the first non-fixed cell until they reach the scroll position. A cell
    // partly scrolled past is passed over: with one fixed row, rows of 25 pixels and v = 30, the
    // sums run 25, 50 and the answer is row 3. The summing stops at the last row or column,
    // however large the position.
    CCellID TopLeft() const
    {
        // The column skip follows step, so with -1 it can run back into the fixed columns, down to
        // column 0. The row skip further down has no direction and goes downwards.
        int col = g.GetFixedColumnCount();
        int sum = 0;
        while (sum < h && col < g.GetColumnCount() - 1) sum += g.GetColumnWidth(col++);
        while (col > 0 && col < g.GetColumnCount() - 1 && g.GetColumnWidth(col) == 0) col += step;
        // If all rows are fixed, this starts at GetRowCount(), both loops are passed by, and the
        // result is one past the last row. Columns behave the same way.
        int row = g.GetFixedRowCount();
        sum = 0;
        while (sum < v && row < g.GetRowCount() - 1) sum += g.GetRowHeight(row++);
        while (row < g.GetRowCount() - 1 && g.GetRowHeight(row) == 0) ++row;
        return CCellID(row, col);
    }
    // Gives the client position of a cell's top left corner. It returns false and leaves *p alone
    // for cells outside the grid or scrolled off above or to the left; cells beyond the right or
    // bottom edge still get an origin.
    bool Origin(int row, int col, POINT* p) const
    {
        if (row < 0 || col < 0 || row >= g.GetRowCount() || col >= g.GetColumnCount()) return false;
        const CCellID tl = TopLeft();
        // The axes are tested separately: a fixed row in a scrolled-off column fails on the column
        // test alone.
        if (row >= g.GetFixedRowCount() && row < tl.row) return false;
        if (col >= g.GetFixedColumnCount() && col < tl.col) return false;
        int x = 0;
        if (col < g.GetFixedColumnCount()) {
            for (int i = 0; i < col; ++i) x += g.GetColumnWidth(i);
        } else {
            for (int i = 0; i < g.GetFixedColumnCount(); ++i) x += g.GetColumnWidth(i);
            // Scrolling cells start right after the fixed strip, so the sum runs from the top-left
            // column and not from the first non-fixed one.
            for (int i = tl.col; i < col; ++i) x += g.GetColumnWidth(i);
        }
        int y = 0;
        if (row < g.GetFixedRowCount()) {
            for (int i = 0; i < row; ++i) y += g.GetRowHeight(i);
        } else {
            for (int i = 0; i < g.GetFixedRowCount(); ++i) y += g.GetRowHeight(i);
            for (int i = tl.row; i < row; ++i) y += g.GetRowHeight(i);
        }
        *p = POINT{x, y};
        return true;
    }
    // One axis of the hit test.
    template <class Size>
    static int Hit(int pos, int fixedCount, int count, int topLeft, bool allowFixed, Size size)
    {
        // Points left of or above the client area hit nothing, with or without fixed cells.
        if (pos < 0) return -1;
        int fixedSize = 0;
        for (int i = 0; i < fixedCount; ++i) fixedSize += size(i);
        if (pos < fixedSize) {
            // A point over the fixed strip is a miss here; it must not fall through to the
            // scrolling cells.
            if (!allowFixed) return -1;
            int edge = 0;
            int i = 0;
            for (; i < fixedCount; ++i) {
                edge += size(i);
                // The strict comparison gives a border pixel to the next cell: with sizes 20 and
                // 20, position 19 yields 0 and position 20 yields 1. A zero-size cell does not
                // move the edge, so it is never hit.
                if (edge > pos) break;
            }
            // Since pos < fixedSize, the loop has ended by its break and i is a valid fixed index.
            return i;
        }
        int edge = fixedSize;
        int i = topLeft;
        for (; i < count; ++i) {
            edge += size(i);
            if (edge > pos) break;
        }
        // Running off the end means the point lies past the last cell.
        return i >= count ? -1 : i;
    }
    // Row and column are found independently, so one can be -1 while the other is valid.
    CCellID CellFromPt(POINT p, bool allowFixed) const
    {
        const CCellID tl = TopLeft();
        const int col = Hit(p.x, g.GetFixedColumnCount(), g.GetColumnCount(), tl.col, allowFixed,
                            [&](int i) { return g.GetColumnWidth(i); });
        const int row = Hit(p.y, g.GetFixedRowCount(), g.GetRowCount(), tl.row, allowFixed,
                            [&](int i) { return g.GetRowHeight(i); });
        return CCellID(row, col);
    }
    // The visible range; `unobstructed` cuts off a last row or column that runs past the edge.
    CCellRange Visible(RECT client, bool unobstructed) const
    {
        const CCellID tl = TopLeft();
        int bottom = 0;
        for (int i = 0; i < g.GetFixedRowCount(); ++i) bottom += g.GetRowHeight(i);
        int row = tl.row;
        for (; row < g.GetRowCount(); ++row) {
            bottom += g.GetRowHeight(row);
            // A row that ends exactly on the client edge is the last visible one, hence >= and not
            // >.
            if (bottom >= client.bottom) break;
        }
        // When the rows end before the client does, the loop leaves row at the count, so it is
        // clamped to the last index.
        int maxRow = std::min(row, g.GetRowCount() - 1);
        // Strictly greater: a last row ending exactly at the edge is not cut off. If the first
        // scrolling row already overshoots, the range ends up with maxRow just before its first
        // row.
        if (unobstructed && maxRow > 0 && bottom > client.bottom) --maxRow;
        int right = 0;
        for (int i = 0; i < g.GetFixedColumnCount(); ++i) right += g.GetColumnWidth(i);
        int col = tl.col;
        for (; col < g.GetColumnCount(); ++col) {
            right += g.GetColumnWidth(col);
            if (right >= client.right) break;
        }
        int maxCol = std::min(col, g.GetColumnCount() - 1);
        if (unobstructed && maxCol > 0 && right > client.right) --maxCol;
        return CCellRange(tl.row, tl.col, maxRow, maxCol);
    }
};

// Each test gets a new host window and a grid inside it, which Shape then fills with sizes and
// scroll ranges.
class Geometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 400));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &host, 7, WS_CHILD | WS_VISIBLE));
    }
    // Sizes: heights of rows and widths of columns.
    void Shape(const std::vector<int>& heights, const std::vector<int>& widths, int fixedRows, int fixedCols)
    {
        // The counts come before the sizes, which are set by index, and the scroll bars are reset
        // last because they depend on both.
        grid.SetRowCount(static_cast<int>(heights.size()));
        grid.SetColumnCount(static_cast<int>(widths.size()));
        grid.SetFixedRowCount(fixedRows);
        grid.SetFixedColumnCount(fixedCols);
        for (size_t i = 0; i < heights.size(); ++i) grid.SetRowHeight(static_cast<int>(i), heights[i]);
        for (size_t i = 0; i < widths.size(); ++i) grid.SetColumnWidth(static_cast<int>(i), widths[i]);
        grid.ResetScrollBars();
    }
    // Read this after Shape, since scroll bars that appear or vanish change the client size.
    RECT Client() const
    {
        RECT r;
        grid.GetClientRect(&r);
        return r;
    }

    // Declared before the grid so that the grid, its child window, is destroyed first.
    NotifyHost host;
    CGridCtrl grid;
};

TEST_F(Geometry, HitTestsAtTheEdgesOfTheAreas)
{
    // The fixed area is 40 by 40 pixels; column edges lie at 40, 90 and 140, row edges at 20, 40,
    // 70, 100 and 130.
    Shape({20, 20, 30, 30, 30}, {40, 50, 50}, 2, 1);
    struct Case {
        POINT p;
        BOOL allowFixed;
        int row, col;
    } cases[] = {
        {{-1, 5}, TRUE, 0, -1},     // left of the client area
        {{5, -1}, TRUE, -1, 0},     // above it
        {{39, 19}, TRUE, 0, 0},     // last pixel of the fixed corner cell
        {{39, 19}, FALSE, -1, -1},  // the same without fixed cells
        {{40, 40}, FALSE, 2, 1},    // first pixel of the scrolling area
        {{139, 69}, TRUE, 2, 2},    // last pixel of cell (2, 2)
        {{140, 70}, TRUE, 3, -1},   // right of the last column: no column, the row is found
        {{100, 200}, TRUE, -1, 2},  // below the last row
    };
    for (const Case& c : cases) {
        const CCellID cell = grid.GetCellFromPt(CPoint(c.p.x, c.p.y), c.allowFixed);
        EXPECT_EQ(cell, CCellID(c.row, c.col)) << c.p.x << "," << c.p.y << " fixed " << c.allowFixed;
    }
}

TEST_F(Geometry, MemoMarkOnlyInTheLastPixelsOfTheColumn)
{
    Shape({20, 30}, {40, 50}, 1, 1);
    // Column 1 spans x 40..89; its right edge is 90.
    EXPECT_EQ(grid.GetCellFromPtOfMemo(CPoint(81, 25)).col, -1); // 9 pixels left of the edge
    EXPECT_EQ(grid.GetCellFromPtOfMemo(CPoint(82, 25)).col, -1); // right edge - 8 is not inside
    EXPECT_EQ(grid.GetCellFromPtOfMemo(CPoint(83, 25)), CCellID(1, 1));
    EXPECT_EQ(grid.GetCellFromPtOfMemo(CPoint(89, 25)), CCellID(1, 1));
    // A miss is reported through the column alone; the row under the point is still filled in.
    EXPECT_EQ(grid.GetCellFromPtOfMemo(CPoint(60, 25)).row, 1);
}

TEST_F(Geometry, ResizeAreasOnRowAndColumnBorders)
{
    Shape({20, 20, 30}, {40, 50, 50}, 2, 1);
    struct Case {
        POINT p;
        BOOL row, col;
    } cases[] = {
        {{10, 22}, TRUE, FALSE},  // 2 pixels below the top of row 1
        {{10, 2}, FALSE, FALSE},  // 2 pixels below the top of row 0: the top of row 0 is no border
        {{10, 17}, TRUE, FALSE},  // 3 pixels above the bottom of row 0
        {{10, 10}, FALSE, FALSE}, // middle of a fixed cell
        {{50, 10}, FALSE, FALSE}, // 10 pixels into column 1
        {{42, 10}, FALSE, TRUE},  // left border of column 1
        {{60, 60}, FALSE, FALSE}, // outside both fixed strips
    };
    // Both questions are put to each point, so a row border must not pass for a column border or
    // the other way round.
    for (const Case& c : cases) {
        CPoint p(c.p.x, c.p.y);
        EXPECT_EQ(grid.MouseOverRowResizeArea(p), c.row) << c.p.x << "," << c.p.y;
        EXPECT_EQ(grid.MouseOverColumnResizeArea(p), c.col) << c.p.x << "," << c.p.y;
    }
}

TEST_F(Geometry, ZeroWidthColumnsAfterTheFixedOnesAreSkippedInTheKeyDirection)
{
    // Columns 2 and 3 are hidden directly behind the two fixed ones, so the unscrolled view starts
    // at column 4.
    Shape({20, 20, 20}, {30, 40, 0, 0, 50, 50, 50, 50, 50, 50}, 1, 2);
    ASSERT_EQ(grid.GetTopleftNonFixedCell(), CCellID(1, 4));
    // Scrolled onto the hidden columns: after a left-arrow key the skip runs left.
    grid.SetColumnWidth(1, 0);
    grid.SetColumnWidth(4, 0);
    grid.ResetScrollBars();
    grid.SetColumnSkipStep(-1);
    // Columns 1 to 4 now have no width: from column 2 the skip goes left over 1 and stops at 0,
    // while rightwards it passes 3 and 4 and stops at 5.
    EXPECT_EQ(grid.GetTopleftNonFixedCell().col, 0);
    grid.SetColumnSkipStep(1);
    EXPECT_EQ(grid.GetTopleftNonFixedCell().col, 5);
}

TEST_F(Geometry, CellsBelowTheViewHaveOriginsButAreNotVisible)
{
    Shape(std::vector<int>(20, 25), {40, 60, 60}, 1, 1);
    POINT p;
    ASSERT_TRUE(grid.GetCellOrigin(8, 1, &p));
    EXPECT_EQ(p.y, 200); // exactly the client bottom
    EXPECT_FALSE(grid.IsCellVisible(8, 1));
    EXPECT_TRUE(grid.IsCellVisible(7, 1)); // cut off at the bottom but visible
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange(), CCellRange(1, 1, 7, 2));
    // Row 7 ends at 8 * 25 = 200, exactly the client bottom, so both ranges agree. At a height of
    // 30 it ends at 205 and drops out of the unobstructed one.
    EXPECT_EQ(grid.GetUnobstructedNonFixedCellRange(), CCellRange(1, 1, 7, 2));
    grid.SetRowHeight(7, 30);
    EXPECT_EQ(grid.GetUnobstructedNonFixedCellRange(), CCellRange(1, 1, 6, 2));
    // Scrolled down by two rows: the rows above have no origin any more.
    grid.SetScrollPos32(SB_VERT, 50);
    EXPECT_FALSE(grid.GetCellOrigin(2, 1, &p));
    EXPECT_FALSE(grid.IsCellVisible(2, 1));
    // Position 50 is used up by rows 1 and 2, which puts row 3 directly under the fixed row at y =
    // 25.
    ASSERT_TRUE(grid.GetCellOrigin(3, 1, &p));
    EXPECT_EQ(p.y, 25);
    ASSERT_TRUE(grid.GetCellOrigin(0, 1, &p)); // fixed rows never scroll
    EXPECT_EQ(p.y, 0);
}

TEST_F(Geometry, MergedRectanglesAndTheCellIdFormAlwaysMerges)
{
    Shape({20, 20, 20, 20}, {30, 40, 40, 40}, 1, 1);
    grid.SetMergeCol(1, 1, 2);
    RECT r;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &r, FALSE));
    // Right and bottom are the last pixels inside the cell: 30 + 40 - 1 = 69. Merged over two
    // columns it is 30 + 80 - 1 = 109.
    EXPECT_EQ(CRect(r), CRect(30, 20, 69, 39));
    ASSERT_TRUE(grid.GetCellRect(CCellID(1, 1), &r, 0));
    EXPECT_EQ(CRect(r), CRect(30, 20, 109, 39));
    ASSERT_TRUE(grid.GetCellRangeRect(CCellRange(1, 1, 2, 3), &r));
    EXPECT_EQ(CRect(r), CRect(30, 20, 149, 59));
}

TEST_F(Geometry, TextRectangleMakesRoomForTheCellImage)
{
    Shape({20, 20}, {30, 60}, 1, 1);
    ASSERT_EQ(grid.GetImageList()->GetImageCount(), 11); // the built-in colour swatches
    RECT cell;
    RECT text;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
    ASSERT_TRUE(grid.GetTextRect(1, 1, &text));
    EXPECT_EQ(CRect(text), CRect(cell));
    grid.SetItemImage(1, 1, 3);
    ASSERT_TRUE(grid.GetTextRect(1, 1, &text));
    EXPECT_EQ(text.left, cell.left + grid.GetMargin() + 12 + 1);
    // Valid indices run from 0 to 10, so 11 must leave the text rectangle as wide as without an
    // image.
    grid.SetItemImage(1, 1, 11); // not in the list
    ASSERT_TRUE(grid.GetTextRect(1, 1, &text));
    EXPECT_EQ(text.left, cell.left);
    EXPECT_FALSE(grid.GetTextRect(5, 1, &text));
}

TEST(GeometryWithoutWindow, OriginsFromTheSizesAloneAndNothingIsVisible)
{
    // Create is not called, so there is no client area for a cell to be visible in, yet origins
    // and virtual height still work.
    CGridCtrl model(5, 3, 1, 1);
    POINT p;
    ASSERT_TRUE(model.GetCellOrigin(3, 2, &p));
    EXPECT_EQ(CPoint(p), CPoint(2 * model.GetDefaultColumnWidth(), 3 * model.GetDefaultRowHeight()));
    EXPECT_FALSE(model.IsCellVisible(0, 0));
    EXPECT_EQ(model.GetVirtualHeight(), 5L * model.GetDefaultRowHeight());
    model.SetRowHeight(2, 0);
    EXPECT_EQ(model.GetVirtualHeight(), 4L * model.GetDefaultRowHeight());
    // The new row pushes the hidden one from index 2 to 3; the total must grow by the new row's
    // own height, whatever that is.
    model.InsertRow("", 1);
    EXPECT_EQ(model.GetRowCount(), 6);
    EXPECT_EQ(model.GetVirtualHeight(), 4L * model.GetDefaultRowHeight() + model.GetRowHeight(1));
}

TEST_F(Geometry, EveryQueryAgreesWithThePlainWalk)
{
    // A fixed seed gives the same number sequence on each run, so a failing round can be repeated.
    std::mt19937 rng(5);
    for (int round = 0; round < 30; ++round) {
        const int rows = 2 + static_cast<int>(rng() % 60);
        const int cols = 2 + static_cast<int>(rng() % 15);
        std::vector<int> heights(static_cast<size_t>(rows));
        std::vector<int> widths(static_cast<size_t>(cols));
        for (int& h : heights) h = rng() % 5 == 0 ? 0 : static_cast<int>(rng() % 40);
        for (int& w : widths) w = rng() % 4 == 0 ? 0 : static_cast<int>(rng() % 90);
        // Up to two fixed rows and columns on a grid of at least two each, so a grid with nothing
        // left to scroll can occur.
        Shape(heights, widths, static_cast<int>(rng() % 3), static_cast<int>(rng() % 3));
        grid.SetColumnSkipStep(rng() % 2 ? 1 : -1);
        grid.SetScrollPos32(SB_VERT, static_cast<int>(rng() % 1200));
        grid.SetScrollPos32(SB_HORZ, static_cast<int>(rng() % 1200));
        // The positions are read back from the grid because it need not have accepted the random
        // values as given.
        const Walk walk{grid, grid.GetScrollPos32(SB_HORZ), grid.GetScrollPos32(SB_VERT), grid.GetColumnSkipStep()};
        const RECT client = Client();

        // Compared first, since the other walks all build on the top-left cell.
        ASSERT_EQ(grid.GetTopleftNonFixedCell(), walk.TopLeft()) << "round " << round;
        ASSERT_EQ(grid.GetVisibleNonFixedCellRange(), walk.Visible(client, false)) << "round " << round;
        ASSERT_EQ(grid.GetUnobstructedNonFixedCellRange(), walk.Visible(client, true)) << "round " << round;
        for (int i = 0; i < 40; ++i) {
            // Points run from -20 to 319 and from -20 to 219, past all four sides of the 300 by
            // 200 window.
            const POINT p{static_cast<LONG>(rng() % 340) - 20, static_cast<LONG>(rng() % 240) - 20};
            const BOOL fixed = rng() % 2;
            ASSERT_EQ(grid.GetCellFromPt(CPoint(p.x, p.y), fixed), walk.CellFromPt(p, fixed))
                << "round " << round << " at " << p.x << "," << p.y;
        }
        // Starts at -1 and ends at the count itself to include indices just outside the grid.
        for (int row = -1; row <= rows; ++row) {
            for (int col = -1; col <= cols; ++col) {
                POINT expected{-7, -7};
                POINT actual{-7, -7};
                const bool has = walk.Origin(row, col, &expected);
                ASSERT_EQ(grid.GetCellOrigin(row, col, &actual) != FALSE, has) << row << "," << col;
                if (has) {
                    ASSERT_EQ(CPoint(actual), CPoint(expected)) << row << "," << col;
                    // A cell with an origin counts as visible when that origin lies before the
                    // right and bottom client edges, even if the cell has zero size.
                    ASSERT_EQ(grid.IsCellVisible(row, col) != FALSE, expected.x < client.right && expected.y < client.bottom);
                }
            }
        }
    }
}

} // namespace
