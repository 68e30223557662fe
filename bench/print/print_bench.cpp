// Printing benchmark: a 10,000 x 20 grid of texts printed page by page into a PDF file through the
// grid's own printing callbacks; beside it a QTableView over a model returning the same texts,
// rendered page by page into a QPrinter of the same size, with the same rows on each page, in the
// same run. Both are timed per page, so that the first and the last pages can be compared.
//
//     QTableView::render per page    the view recorded into a QPicture, played onto the printer
//     QTableView::render to printer  the view rendered onto the printer itself, which the toolkit
//                                    does through a picture of the page at the printer's
//                                    resolution (measured on a few pages only: it is slow)
//
//     bench_print [ROWS]        default 10000 rows
#include <ardeno/gridctrl.h>

#include "platform/qt/printer_dc.h"
#include "view/print_state.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kCols = 20;
constexpr int kRowHeight = 20;
constexpr int kColWidth = 64;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int CellText(int row, int col, char* out, size_t size)
{
    return std::snprintf(out, size, "R%07dC%02d", row, col);
}

// A grid that times each page it prints.
class TimedGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    const ardeno::detail::PrintState& State() const { return *m_pPrint; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        const auto start = Clock::now();
        CGridCtrl::OnPrint(pDC, pInfo);
        pageMs.push_back(MsSince(start));
    }
    std::vector<double> pageMs;
};

class TextModel : public QAbstractTableModel {
public:
    explicit TextModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        char text[32];
        const int n = CellText(index.row() + 1, index.column(), text, sizeof text);
        return QString::fromLatin1(text, n);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        char text[32];
        const int n = CellText(0, section, text, sizeof text);
        return QString::fromLatin1(text, n);
    }

private:
    int rows_;
};

struct Figures {
    double totalMs = 0;
    double firstTenthMs = 0; // mean per page over the first tenth of the pages
    double lastTenthMs = 0;  // and over the last tenth
    double medianMs = 0;
    long long bytes = 0;
};

Figures Summarise(std::vector<double> ms, double totalMs, const std::string& file)
{
    Figures f;
    f.totalMs = totalMs;
    const size_t tenth = std::max<size_t>(1, ms.size() / 10);
    f.firstTenthMs = std::accumulate(ms.begin(), ms.begin() + static_cast<long>(tenth), 0.0) / static_cast<double>(tenth);
    f.lastTenthMs = std::accumulate(ms.end() - static_cast<long>(tenth), ms.end(), 0.0) / static_cast<double>(tenth);
    std::sort(ms.begin(), ms.end());
    f.medianMs = ms[ms.size() / 2];
    f.bytes = QFileInfo(QString::fromStdString(file)).size();
    return f;
}

void PrintRow(const char* name, const Figures& f, size_t pages)
{
    std::printf("%-30s %8zu %10.1f %10.1f %10.2f %10.2f %10.2f %10.0f\n", name, pages, f.totalMs,
                pages / (f.totalMs / 1000.0), f.medianMs, f.firstTenthMs, f.lastTenthMs, f.bytes / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rows = argc > 1 ? std::max(10, std::atoi(argv[1])) : 10000;
    int qargc = 1;
    char name[] = "bench_print";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string gridPdf = (dir / "bench_print_grid.pdf").string();
    const std::string viewPdf = (dir / "bench_print_view.pdf").string();

    // The grid: one fixed row of headings over the rows of texts.
    CWnd host;
    host.CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    TimedGrid grid;
    grid.Create(CRect(0, 0, 800, 600), &host, 1, WS_CHILD | WS_VISIBLE);
    grid.SetRedraw(FALSE);
    grid.SetRowCount(rows + 1);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    char text[32];
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int n = CellText(r, c, text, sizeof text);
            grid.GetCell(r, c)->SetText(std::string_view(text, static_cast<size_t>(n)));
        }
    grid.SetRowHeightAll(kRowHeight);
    grid.SetColumnWidthAll(kColWidth);
    grid.SetRedraw(TRUE);

    ardeno::PrinterSetup setup;
    setup.outputFile = gridPdf.c_str();
    grid.SetPrinterDC(ardeno::CreatePrinterDC(setup));
    auto start = Clock::now();
    grid.Print(FALSE);
    const Figures gridFigures = Summarise(grid.pageMs, MsSince(start), gridPdf);

    // The peer on a printer of the same size, with the same logical page and the same rows on
    // each page. A widget rendered straight onto a printer goes through a picture of the whole
    // page at the printer's resolution; rendered into a QPicture and played onto the printer it
    // stays vector drawing, as the grid's pages do.
    const ardeno::detail::PrintState& s = grid.State();
    TextModel model(rows);
    QTableView view;
    view.setModel(&model);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setDefaultSectionSize(kColWidth);
    view.horizontalHeader()->setFixedHeight(kRowHeight);
    view.resize(kCols * kColWidth, kRowHeight + s.bodyHeight);
    view.show();
    QApplication::processEvents();

    std::unique_ptr<QPrinter> printer = ardeno::detail::MakePdfPrinter(ardeno::PaperSize::A4, false);
    printer->setOutputFileName(QString::fromStdString(viewPdf));
    std::vector<double> viewMs;
    start = Clock::now();
    QPainter painter(printer.get());
    painter.scale(static_cast<double>(s.paperSize.cx) / s.pageSize.cx, static_cast<double>(s.paperSize.cy) / s.pageSize.cy);
    for (int page = 0; page < s.PageCount(); ++page) {
        const auto pageStart = Clock::now();
        if (page > 0) printer->newPage();
        const int first = s.pageStarts[page];
        const int end = page + 1 < s.PageCount() ? s.pageStarts[page + 1] : rows + 1;
        view.verticalScrollBar()->setValue((first - 1) * kRowHeight);
        QPicture picture;
        QPainter recorder(&picture);
        view.render(&recorder, QPoint(4 * s.charSize.cx, 3 * s.charSize.cy),
                    QRegion(0, 0, view.width(), kRowHeight * (1 + end - first)));
        recorder.end();
        painter.drawPicture(0, 0, picture);
        viewMs.push_back(MsSince(pageStart));
    }
    painter.end();
    const Figures viewFigures = Summarise(viewMs, MsSince(start), viewPdf);

    // The view rendered onto the printer itself: the first and the last page only.
    std::vector<double> directMs;
    start = Clock::now();
    painter.begin(printer.get());
    painter.scale(static_cast<double>(s.paperSize.cx) / s.pageSize.cx, static_cast<double>(s.paperSize.cy) / s.pageSize.cy);
    for (const int page : {0, s.PageCount() - 1}) {
        const auto pageStart = Clock::now();
        if (!directMs.empty()) printer->newPage();
        const int first = s.pageStarts[page];
        const int end = page + 1 < s.PageCount() ? s.pageStarts[page + 1] : rows + 1;
        view.verticalScrollBar()->setValue((first - 1) * kRowHeight);
        view.render(&painter, QPoint(4 * s.charSize.cx, 3 * s.charSize.cy),
                    QRegion(0, 0, view.width(), kRowHeight * (1 + end - first)));
        directMs.push_back(MsSince(pageStart));
    }
    painter.end();
    const Figures directFigures = Summarise(directMs, MsSince(start), viewPdf);

    std::printf("printing %d rows x %d columns of texts to PDF (A4, %d dpi; %d rows a page)\n\n", rows, kCols,
                printer->resolution(), s.pageStarts.size() > 1 ? s.pageStarts[1] - s.pageStarts[0] : rows);
    std::printf("%-30s %8s %10s %10s %10s %10s %10s %10s\n", "", "pages", "total ms", "pages/s", "median ms",
                "first 10%", "last 10%", "PDF KiB");
    PrintRow("CGridCtrl::Print", gridFigures, grid.pageMs.size());
    PrintRow("QTableView::render per page", viewFigures, viewMs.size());
    PrintRow("QTableView::render to printer", directFigures, directMs.size());
    std::printf("\n(first 10%% and last 10%%: mean ms per page over the first and the last tenth of the pages;\n"
                " the last line prints only the first and the last page)\n");
    std::filesystem::remove(gridPdf);
    std::filesystem::remove(viewPdf);
    return 0;
}
