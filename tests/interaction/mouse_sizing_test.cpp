// Sizing rows and columns from their borders in the headers: by dragging (with the band shown
// and the size clamped) and by double-clicking.
#include "mouse_fixture.h"

#include <QImage>

namespace {

using Sizing = InputGrid;

TEST_F(Sizing, DragOfAColumnBorderSizesTheColumnLeftOfIt)
{
    // Near the right edge of column 2 it sizes column 2, near the left edge of column 3 too.
    const struct {
        int x;
    } cases[] = {{3 * kColWidth - 2}, {3 * kColWidth + 2}};
    for (const auto& c : cases) {
        grid.SetColumnWidth(2, kColWidth);
        Hover(CPoint(c.x, 10));
        ASSERT_EQ(grid.GetMouseMode(), GM_COLUMN_BORDER) << c.x;
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
        Press(CPoint(c.x, 10));
        EXPECT_EQ(grid.GetMouseMode(), GM_COLUMN_DRAG);
        Drag(CPoint(c.x + 25, 10));
        Release(CPoint(c.x + 25, 10));
        // The border goes where the pointer is.
        EXPECT_EQ(grid.GetColumnWidth(2), c.x + 25 - 2 * kColWidth) << c.x;
        EXPECT_EQ(grid.GetColumnWidth(3), kColWidth) << c.x;
        EXPECT_EQ(grid.GetMouseMode(), GM_COLUMN_BORDER); // the pointer still rests on the border
    }
}

TEST_F(Sizing, RowBorderInTheFixedColumnSizesTheRowAbove)
{
    const CPoint border(20, 4 * kRowHeight + 1);
    Hover(border);
    ASSERT_EQ(grid.GetMouseMode(), GM_ROW_BORDER);
    Press(border);
    EXPECT_EQ(grid.GetMouseMode(), GM_ROW_DRAG);
    Release(CPoint(20, 4 * kRowHeight + 13));
    EXPECT_EQ(grid.GetRowHeight(3), 13 + kRowHeight);
    EXPECT_EQ(grid.GetRowHeight(4), kRowHeight);
}

// The pointer cannot be confined, so the size is: a border dragged past its column's start
// gives width 0, one dragged past the window's edge stops at the edge; a release where the
// press was changes nothing.
TEST_F(Sizing, SizesAreClampedAndAReleaseAtThePressPointKeepsTheSize)
{
    RECT client;
    grid.GetClientRect(&client);
    const int border = 2 * kColWidth - 1;
    const struct {
        int releaseX;
        int width;
    } cases[] = {{kColWidth - 40, 0}, {client.right + 300, client.right - kColWidth}, {border, kColWidth}};
    for (const auto& c : cases) {
        grid.SetColumnWidth(1, kColWidth);
        Hover(CPoint(border, 5));
        Press(CPoint(border, 5));
        Drag(CPoint(c.releaseX, 5));
        Release(CPoint(c.releaseX, 5));
        EXPECT_EQ(grid.GetColumnWidth(1), c.width) << c.releaseX;
        Hover(CPoint(300, 100));
    }
}

TEST_F(Sizing, TheBandIsInvertedWhileDraggingAndRemovedAfter)
{
    const auto pixel = [this](int x, int y) {
        QWidget* widget = testinput::WidgetOf(grid);
        const QPoint origin = grid.GetSafeHwnd()->ClientOrigin();
        return widget->grab().toImage().pixel(x + origin.x(), y + origin.y());
    };
    ardeno::PumpMessages();
    const int x = 300; // inside column 5, below the headers
    const QRgb before = pixel(x, 150);
    Hover(CPoint(2 * kColWidth - 1, 5));
    Press(CPoint(2 * kColWidth - 1, 5));
    Drag(CPoint(x, 5));
    EXPECT_NE(pixel(x, 150), before);
    EXPECT_EQ(pixel(x + 5, 150), before);
    Release(CPoint(x + 5, 5)); // the sizes change and the grid is painted anew
    ardeno::PumpMessages();
    EXPECT_EQ(grid.GetColumnWidth(1), x + 5 - kColWidth);
}

TEST_F(Sizing, DoubleClickOnABorderFitsTheColumnOrRow)
{
    grid.SetItemText(3, 2, "a rather long text that needs room");
    grid.SetColumnWidth(2, 20);
    grid.AutoSizeColumn(2);
    const int fitted = grid.GetColumnWidth(2);
    ASSERT_GT(fitted, 100);
    grid.SetColumnWidth(2, 20);

    const CPoint border(kColWidth * 2 + 20 - 1, 5);
    QtMouse(QEvent::MouseMove, border, Qt::NoButton);
    ASSERT_EQ(grid.GetMouseMode(), GM_COLUMN_BORDER);
    QtMouse(QEvent::MouseButtonPress, border, Qt::LeftButton);
    QtMouse(QEvent::MouseButtonRelease, border, Qt::NoButton);
    QtMouse(QEvent::MouseButtonDblClick, border, Qt::LeftButton);
    QtMouse(QEvent::MouseButtonRelease, border, Qt::NoButton);
    EXPECT_EQ(grid.GetColumnWidth(2), fitted);

    grid.SetItemText(2, 0, "two\nlines");
    grid.SetItemFormat(2, 0, DT_LEFT);
    grid.AutoSizeRow(2);
    const int rowFitted = grid.GetRowHeight(2);
    grid.SetRowHeight(2, kRowHeight);
    const CPoint rowBorder(20, 3 * kRowHeight - 1);
    Hover(rowBorder);
    ASSERT_EQ(grid.GetMouseMode(), GM_ROW_BORDER);
    Send(WM_LBUTTONDBLCLK, rowBorder, MK_LBUTTON);
    EXPECT_EQ(grid.GetRowHeight(2), rowFitted);
}

TEST_F(Sizing, BordersAreNotOfferedWhenResizingIsOff)
{
    grid.SetColumnResize(FALSE);
    grid.SetRowResize(FALSE);
    Hover(CPoint(2 * kColWidth - 1, 5));
    EXPECT_EQ(grid.GetMouseMode(), GM_IDLE);
    Hover(CPoint(20, 4 * kRowHeight + 1));
    EXPECT_EQ(grid.GetMouseMode(), GM_IDLE);
    Click(CPoint(2 * kColWidth - 1, 5));
    EXPECT_EQ(grid.GetColumnWidth(1), kColWidth);
}

} // namespace
