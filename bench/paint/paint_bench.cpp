// Painting benchmark: the full 1280 x 800 client area of a 1,000,000 x 20 grid of texts,
// scrolled to the top and to the bottom, painted through the grid's own OnDraw into an
// off-screen image; beside it a QTableView over a QAbstractTableModel returning the same texts,
// rendered into an image of the same size, in the same run.
//
//     bench_paint [ROWS [RUNS]]        default 1000000 rows, 30 paints per case
//
// Then a column of 10,000 formulas, each adding 1 to the cell above, painted with the view at the
// top and at the bottom of the chain (goal: the bottom at most 3 times the top with the evaluator's
// messages off), and again with the messages on, written to /dev/null.
//
// Top and bottom are painted in turns, RUNS times each after a warm-up; the median and the best
// time are shown.
#include <ardeno/gridctrl.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCols = 20;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kRowHeight = 20;
constexpr int kColWidth = kWidth / kCols;

using Clock = std::chrono::steady_clock;

// Texts of one length everywhere ("R0000001C07"), so that the top and the bottom of the grid
// draw the same number of glyphs and only the cost of finding the visible cells differs.
int CellText(int row, int col, char* out, size_t size)
{
    return std::snprintf(out, size, "R%07dC%02d", row, col);
}

struct Timing {
    double medianMs = 0;
    double bestMs = 0;
};

Timing Summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return Timing{ms[ms.size() / 2], ms.front()};
}

double TimeMs(const std::function<void()>& paint)
{
    const auto start = Clock::now();
    paint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Paints at the top and at the bottom in turns, after a warm-up paint at each, so that a busy
// machine or a cold cache burdens both positions alike.
std::pair<Timing, Timing> MeasureTopAndBottom(int runs, const std::function<void()>& toTop,
                                              const std::function<void()>& toBottom, const std::function<void()>& paint)
{
    toTop();
    paint();
    toBottom();
    paint();
    std::vector<double> top;
    std::vector<double> bottom;
    for (int i = 0; i < runs; ++i) {
        toTop();
        top.push_back(TimeMs(paint));
        toBottom();
        bottom.push_back(TimeMs(paint));
    }
    return {Summarise(top), Summarise(bottom)};
}

class TextModel : public QAbstractTableModel {
public:
    explicit TextModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        char text[32];
        const int n = CellText(index.row(), index.column(), text, sizeof text);
        return QString::fromLatin1(text, n);
    }

private:
    int rows_;
};

constexpr int kChainRows = 10000;

// Standard output goes to /dev/null while the evaluator writes its messages.
class SilencedStdout {
public:
    SilencedStdout() : saved_(dup(1))
    {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~SilencedStdout()
    {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;

private:
    int saved_;
};

void ReportChain(CWnd& host, int runs)
{
    CGridCtrl grid;
    grid.Create(CRect(0, 0, kWidth, kHeight), &host, 2, WS_CHILD | WS_VISIBLE);
    grid.SetRedraw(FALSE);
    grid.SetRowCount(kChainRows + 1);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    char text[32];
    for (int r = 1; r <= kChainRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            CellText(r, c, text, sizeof text);
            grid.GetCell(r, c)->SetText(text);
        }
    // Column B: B2 holds 1, every later cell adds 1 to the one above.
    grid.SetItemText(1, 1, "1");
    for (int r = 2; r <= kChainRows; ++r) grid.SetItemText(r, 1, ("=B" + std::to_string(r) + "+1").c_str());
    grid.SetRowHeightAll(kRowHeight);
    grid.SetColumnWidthAll(kColWidth);
    grid.SetRedraw(TRUE, TRUE);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    CBitmap* old = dc.SelectObject(&bitmap);
    const auto measure = [&](int paints) {
        return MeasureTopAndBottom(
            paints, [&] { grid.SetScrollPos32(SB_VERT, 0, FALSE); },
            [&] { grid.SetScrollPos32(SB_VERT, INT_MAX, FALSE); }, [&] { grid.OnDraw(&dc); });
    };
    ardeno::EnableCalcMessages(false);
    const auto [quietTop, quietBottom] = measure(runs);
    ardeno::EnableCalcMessages(true);
    std::pair<Timing, Timing> loud;
    {
        SilencedStdout silenced;
        loud = measure(std::max(1, runs / 10));
    }
    dc.SelectObject(old);

    std::printf("\npaint of a %d-row reference chain in column B, %d x %d view\n", kChainRows, kWidth, kHeight);
    std::printf("%-34s %12s %12s\n", "", "median ms", "best ms");
    std::printf("%-34s %12.2f %12.2f\n", "messages off, top", quietTop.medianMs, quietTop.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "messages off, bottom", quietBottom.medianMs, quietBottom.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "messages on, top", loud.first.medianMs, loud.first.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "messages on, bottom", loud.second.medianMs, loud.second.bestMs);
    std::printf("bottom / top, messages off: %.2f (goal <= 3)\n", quietBottom.medianMs / quietTop.medianMs);
    grid.DestroyWindow();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rows = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    int qargc = 1;
    char name[] = "bench_paint";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);

    // The grid: one fixed row of headings, texts in every other cell.
    CWnd host;
    host.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth + 40, kHeight + 40), nullptr, 0);
    CGridCtrl grid;
    grid.Create(CRect(0, 0, kWidth, kHeight), &host, 1, WS_CHILD | WS_VISIBLE);
    const auto fillStart = Clock::now();
    grid.SetRedraw(FALSE);
    grid.SetRowCount(rows + 1);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    char text[32];
    for (int c = 0; c < kCols; ++c) {
        CellText(-1, c, text, sizeof text);
        grid.GetCell(0, c)->SetText(text);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int n = CellText(r, c, text, sizeof text);
            grid.GetCell(r + 1, c)->SetText(std::string_view(text, static_cast<size_t>(n)));
        }
    grid.SetRowHeightAll(kRowHeight);
    grid.SetColumnWidthAll(kColWidth);
    grid.SetRedraw(TRUE, TRUE);
    // Scroll bars take room: the window grows until its client area is the full size.
    CRect client;
    CRect window(0, 0, kWidth, kHeight);
    for (int i = 0; i < 4; ++i) {
        grid.GetClientRect(&client);
        window.right += kWidth - client.Width();
        window.bottom += kHeight - client.Height();
        grid.MoveWindow(&window, FALSE);
    }
    grid.GetClientRect(&client);
    const double fillS = std::chrono::duration<double>(Clock::now() - fillStart).count();

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    CBitmap* old = dc.SelectObject(&bitmap);
    const auto paintGrid = [&] { grid.OnDraw(&dc); };

    grid.SetScrollPos32(SB_VERT, 0, FALSE);
    const CCellID top = grid.GetTopleftNonFixedCell();
    grid.SetScrollPos32(SB_VERT, INT_MAX, FALSE);
    const CCellID bottom = grid.GetTopleftNonFixedCell();
    const auto [gridTop, gridBottom] = MeasureTopAndBottom(
        runs, [&] { grid.SetScrollPos32(SB_VERT, 0, FALSE); }, [&] { grid.SetScrollPos32(SB_VERT, INT_MAX, FALSE); },
        paintGrid);
    dc.SelectObject(old);

    // The peer: a table view over a model computing the same texts.
    TextModel model(rows);
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setDefaultSectionSize(kColWidth);
    view.resize(kWidth, kHeight);
    view.show();
    QApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const auto paintView = [&] {
        QPainter painter(&image);
        view.render(&painter);
    };
    const auto [viewTop, viewBottom] = MeasureTopAndBottom(
        runs,
        [&] {
            view.scrollToTop();
            QApplication::processEvents();
        },
        [&] {
            view.scrollToBottom();
            QApplication::processEvents();
        },
        paintView);

    std::printf("paint of the full %d x %d client area, %d rows x %d columns of texts (%d paints per case)\n", kWidth,
                kHeight, rows, kCols, runs);
    std::printf("grid filled in %.1f s; client %d x %d; top-left cell at the top (%d, %d), at the bottom (%d, %d)\n\n",
                fillS, client.Width(), client.Height(), top.row, top.col, bottom.row, bottom.col);
    std::printf("%-34s %12s %12s\n", "", "median ms", "best ms");
    std::printf("%-34s %12.2f %12.2f\n", "CGridCtrl::OnDraw, top", gridTop.medianMs, gridTop.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "CGridCtrl::OnDraw, bottom", gridBottom.medianMs, gridBottom.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "QTableView::render, top", viewTop.medianMs, viewTop.bestMs);
    std::printf("%-34s %12.2f %12.2f\n", "QTableView::render, bottom", viewBottom.medianMs, viewBottom.bestMs);
    std::printf("\nbottom / top (grid): %.2f (goal <= 1.2)\n", gridBottom.medianMs / gridTop.medianMs);
    std::printf("grid / QTableView, top: %.2f, bottom: %.2f (goal <= 1.0)\n", gridTop.medianMs / viewTop.medianMs,
                gridBottom.medianMs / viewBottom.medianMs);
    ReportChain(host, runs);
    return 0;
}
