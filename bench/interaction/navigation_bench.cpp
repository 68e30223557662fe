// Navigation and drag selection on a 1,000,000 x 20 grid, beside the same gestures on a
// QTableView over a model of the same size, both driven by the same Qt input events (key and
// mouse events sent to the widget, as QTest sends them) in the same run:
// - one arrow-key step (Down, then Up, so the focus stays at its depth) with the repaint of the
//   two cells, at the top, the middle and the bottom of the grid; and one step that scrolls;
// - one mouse-move step of a drag selection that adds or removes one row at the end of a
//   selection 100,000 rows deep (20 columns).
// Pending paints are flushed inside the timed part: the repaint is part of the step.
#include <ardeno/gridctrl.h>

#include "platform/qt/wnd_peer.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 1'000'000;
constexpr int kCols = 20;
constexpr int kSelectedRows = 100'000;
constexpr int kRowHeight = 20;
constexpr int kColWidth = 40;

void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void MouseEvent(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// ---- The grid ---------------------------------------------------------------------------------

struct NavigationGrid {
    CWnd host;
    CGridCtrl grid{kRows, kCols, 1, 1};
    NavigationGrid()
    {
        host.CreateEx(0, nullptr, "navigation", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0);
        grid.Create(CRect(0, 0, 880, 580), &host, 1);
        grid.SetRowHeightAll(kRowHeight);
        grid.SetColumnWidthAll(kColWidth);
        grid.ResetScrollBars();
        grid.SetFocus();
        ardeno::PumpMessages();
    }
    QWidget* Widget() const { return grid.GetSafeHwnd()->widget; }
    QPoint ClientToWidget(CPoint p) const { return QPoint(p.x, p.y) + grid.GetSafeHwnd()->ClientOrigin(); }
    // Puts row `row` at the top of the view with the focus `below` rows under it.
    void FocusAt(int row, int below)
    {
        grid.ResetSelectedRange();
        grid.SetScrollPos32(SB_VERT, (row - 1) * kRowHeight);
        grid.SetFocusCell(grid.GetTopleftNonFixedCell().row + below, 3);
        ardeno::PumpMessages();
    }
};

NavigationGrid& Grid()
{
    static NavigationGrid big;
    return big;
}

void BM_GridArrowStep(benchmark::State& state)
{
    NavigationGrid& big = Grid();
    big.FocusAt(static_cast<int>(state.range(0)), 10);
    bool down = true;
    for (auto _ : state) {
        Key(big.Widget(), down ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
        down = !down;
    }
    state.counters["row"] = big.grid.GetFocusCell().row;
}
BENCHMARK(BM_GridArrowStep)->Arg(1)->Arg(kRows / 2)->Arg(kRows - 40)->Unit(benchmark::kMicrosecond);

// The focus on the bottom visible row: every Down scrolls the view (and repaints all of it).
void BM_GridArrowStepThatScrolls(benchmark::State& state)
{
    NavigationGrid& big = Grid();
    big.FocusAt(kRows / 2, 0);
    big.grid.SetFocusCell(big.grid.GetVisibleNonFixedCellRange().GetMaxRow(), 3);
    for (auto _ : state) {
        Key(big.Widget(), Qt::Key_Down);
        QCoreApplication::processEvents();
        if (big.grid.GetFocusCell().row >= kRows - 2) {
            state.PauseTiming();
            big.FocusAt(kRows / 2, 0);
            big.grid.SetFocusCell(big.grid.GetVisibleNonFixedCellRange().GetMaxRow(), 3);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GridArrowStepThatScrolls)->Unit(benchmark::kMicrosecond);

void BM_GridDragStep(benchmark::State& state)
{
    NavigationGrid& big = Grid();
    big.FocusAt(1000, 1);
    CGridCtrl& grid = big.grid;
    // The press starts a cell selection at (1001, 1); the view then goes 100,000 rows down while
    // the button is held, and the pointer moves between two rows there.
    const CCellID anchor = grid.GetFocusCell();
    CRect cell;
    grid.GetCellRect(anchor.row, 1, &cell);
    MouseEvent(big.Widget(), QEvent::MouseButtonPress, big.ClientToWidget(cell.CenterPoint()), Qt::LeftButton);
    grid.EnsureVisible(anchor.row + kSelectedRows, kCols - 1);
    ardeno::PumpMessages();
    CRect first;
    CRect second;
    grid.GetCellRect(anchor.row + kSelectedRows - 1, kCols - 1, &first);
    grid.GetCellRect(anchor.row + kSelectedRows, kCols - 1, &second);
    bool toSecond = true;
    for (auto _ : state) {
        const CPoint at = toSecond ? second.CenterPoint() : first.CenterPoint();
        MouseEvent(big.Widget(), QEvent::MouseMove, big.ClientToWidget(at), Qt::LeftButton);
        QCoreApplication::processEvents();
        toSecond = !toSecond;
    }
    state.counters["selected"] = grid.GetSelectedCount();
    MouseEvent(big.Widget(), QEvent::MouseButtonRelease, big.ClientToWidget(first.CenterPoint()), Qt::NoButton);
    grid.ResetSelectedRange();
}
BENCHMARK(BM_GridDragStep)->Unit(benchmark::kMicrosecond);

// ---- The peer: QTableView over a model that makes its texts on demand -------------------------

class BigModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        return QString::number(index.row() * kCols + index.column());
    }
};

struct NavigationView {
    BigModel model;
    QTableView view;
    NavigationView()
    {
        view.setModel(&model);
        view.resize(880, 580);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(kRowHeight);
        view.horizontalHeader()->setDefaultSectionSize(kColWidth);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.show();
        QCoreApplication::processEvents();
    }
    void FocusAt(int row, int below)
    {
        view.clearSelection();
        view.scrollTo(model.index(row, 3), QAbstractItemView::PositionAtTop);
        view.setCurrentIndex(model.index(row + below, 3));
        view.setFocus();
        QCoreApplication::processEvents();
    }
};

NavigationView& View()
{
    static NavigationView peer;
    return peer;
}

void BM_QTableViewArrowStep(benchmark::State& state)
{
    NavigationView& peer = View();
    peer.FocusAt(static_cast<int>(state.range(0)), 10);
    bool down = true;
    for (auto _ : state) {
        Key(&peer.view, down ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
        down = !down;
    }
    state.counters["row"] = peer.view.currentIndex().row();
}
BENCHMARK(BM_QTableViewArrowStep)->Arg(1)->Arg(kRows / 2)->Arg(kRows - 40)->Unit(benchmark::kMicrosecond);

void BM_QTableViewArrowStepThatScrolls(benchmark::State& state)
{
    NavigationView& peer = View();
    const auto atBottom = [&peer] {
        peer.FocusAt(kRows / 2, 0);
        const int bottom = peer.view.rowAt(peer.view.viewport()->height() - 1);
        peer.view.setCurrentIndex(peer.model.index(bottom, 3));
        QCoreApplication::processEvents();
    };
    atBottom();
    for (auto _ : state) {
        Key(&peer.view, Qt::Key_Down);
        QCoreApplication::processEvents();
        if (peer.view.currentIndex().row() >= kRows - 2) {
            state.PauseTiming();
            atBottom();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_QTableViewArrowStepThatScrolls)->Unit(benchmark::kMicrosecond);

void BM_QTableViewDragStep(benchmark::State& state)
{
    NavigationView& peer = View();
    peer.FocusAt(1000, 1);
    QWidget* viewport = peer.view.viewport();
    const QModelIndex anchor = peer.model.index(1001, 1);
    MouseEvent(viewport, QEvent::MouseButtonPress, peer.view.visualRect(anchor).center(), Qt::LeftButton);
    peer.view.scrollTo(peer.model.index(1001 + kSelectedRows, kCols - 1));
    QCoreApplication::processEvents();
    const QPoint first = peer.view.visualRect(peer.model.index(1001 + kSelectedRows - 1, kCols - 1)).center();
    const QPoint second = peer.view.visualRect(peer.model.index(1001 + kSelectedRows, kCols - 1)).center();
    bool toSecond = true;
    for (auto _ : state) {
        MouseEvent(viewport, QEvent::MouseMove, toSecond ? second : first, Qt::LeftButton);
        QCoreApplication::processEvents();
        toSecond = !toSecond;
    }
    state.counters["selected"] = static_cast<double>(peer.view.selectionModel()->selectedIndexes().size());
    MouseEvent(viewport, QEvent::MouseButtonRelease, first, Qt::NoButton);
    peer.view.clearSelection();
}
BENCHMARK(BM_QTableViewDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
