// On a screen with a device pixel ratio the grid paints at the screen's resolution: text and
// lines are drawn in device pixels (not a logical picture scaled up), while every coordinate the
// API speaks of stays in logical pixels. The pictures are what the user sees: the widget grabbed
// as the toolkit composes it. The ratio comes from the environment (QT_SCALE_FACTOR=2: the
// qt_bridge_ratio2 test entry); at ratio 1 these tests have nothing to show and are skipped.
#include <ardeno/gridctrl.h>
#include <ardeno/qt.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ScaledGrid : ::testing::Test {
    // The test program has no QApplication of its own: the host's widget comes after the
    // library's, and goes after the grid.
    std::unique_ptr<QWidget> owner;
    ardeno::CWidgetWnd host;
    CGridCtrl grid{4, 3, 1, 1};
    qreal ratio = 1;

    void SetUp() override
    {
        ardeno::EnsureApplication();
        owner = std::make_unique<QWidget>();
        QWidget& page = *owner;
        page.resize(300, 160);
        ASSERT_TRUE(host.AttachWidget(&page));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 160), &host, 1, WS_CHILD | WS_VISIBLE));
        CFont font;
        font.CreateStockObject(DEFAULT_GUI_FONT);
        grid.SetFont(&font);
        grid.SetRowHeightAll(24);
        grid.SetColumnWidthAll(80);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) grid.SetItemText(r, c, "12.50");
        page.show();
        ardeno::PumpMessages();
        ratio = ardeno::WidgetOf(&grid)->devicePixelRatioF();
        if (ratio < 2) GTEST_SKIP() << "device pixel ratio " << ratio << ": run with QT_SCALE_FACTOR=2";
    }

    void TearDown() override { grid.DestroyWindow(); }

    QImage Picture() { return ardeno::WidgetOf(&grid)->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ScaledGrid, CoordinatesStayLogicalWhileThePicturesAreInDevicePixels)
{
    CRect client;
    grid.GetClientRect(&client);
    const QWidget* widget = ardeno::WidgetOf(&grid);
    EXPECT_EQ(client.Width(), widget->width());
    EXPECT_EQ(client.Height(), widget->height());
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
    EXPECT_EQ(cell.left, 80);  // the fixed column before it
    EXPECT_EQ(cell.top, 24);   // the fixed row before it

    const QImage picture = Picture();
    EXPECT_EQ(picture.width(), qRound(widget->width() * ratio));
    // The line between two cells lies at its logical place times the ratio, in the grid's colour
    // and as wide as the ratio, with the cells' background straight beside it: drawn, not
    // scaled up.
    const int y = qRound((cell.top + cell.bottom) / 2.0 * ratio);
    const QRgb background = picture.pixel(qRound((cell.right - 6) * ratio), y);
    const QRgb line = picture.pixel(qRound(cell.right * ratio), y);
    EXPECT_EQ(line & 0xFFFFFF, 0xC0C0C0u);
    int linePixels = 0;
    for (int x = qRound((cell.right - 3) * ratio); x <= qRound((cell.right + 3) * ratio); ++x) {
        const QRgb p = picture.pixel(x, y);
        if (p == line) ++linePixels;
        else EXPECT_EQ(p, background) << "a pixel blended between line and cell at x " << x;
    }
    EXPECT_GE(linePixels, 1);
    EXPECT_LE(linePixels, qRound(ratio));
}

TEST_F(ScaledGrid, TextIsDrawnAtTheScreensResolution)
{
    // Within the ink of a cell's text, a picture scaled up from logical pixels repeats every
    // pixel in 2 x 2 blocks; text drawn in device pixels has its edges inside the blocks.
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &cell));
    const QImage picture = Picture();
    int blocks = 0;
    int splitBlocks = 0;
    for (int y = qRound((cell.top + 2) * ratio); y + 1 < qRound((cell.bottom - 2) * ratio); y += 2)
        for (int x = qRound((cell.left + 2) * ratio); x + 1 < qRound((cell.right - 2) * ratio); x += 2) {
            const QRgb a = picture.pixel(x, y);
            const bool inked = qGray(a) < 128 || qGray(picture.pixel(x + 1, y + 1)) < 128;
            if (!inked) continue;
            ++blocks;
            if (a != picture.pixel(x + 1, y) || a != picture.pixel(x, y + 1) || a != picture.pixel(x + 1, y + 1))
                ++splitBlocks;
        }
    ASSERT_GT(blocks, 10);
    EXPECT_GT(splitBlocks * 4, blocks) << splitBlocks << " of " << blocks << " ink blocks split";
}

} // namespace
