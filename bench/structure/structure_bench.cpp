// Row and column structure benchmark: inserting and deleting one row at the top, middle and end
// of a 100,000-row grid, deleting every non-fixed row of a 1,000,000-row grid, and selecting all
// cells of a 1000 x 100 grid then resetting. Each is measured beside peers in the same run:
// Qt's QStandardItemModel doing the same row operations, QItemSelectionModel selecting the same
// block, and plain standard containers doing the same moves.
//
// Selection at scale: SelectAllCells and ResetSelectedRange on 1,000,000 x 20 cells (goal: each
// at most 150 ms and at most 2 heap bytes per cell while selected), and a 100,000 x 20
// selection growing and shrinking by one row through SetSelectedRange (goal: at most 5 ms),
// beside QItemSelectionModel over a light table model doing the same.
#include <ardeno/gridctrl.h>

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 10;

enum Where { kTop, kMiddle, kEnd };

int RowAt(int where, int rows)
{
    switch (where) {
    case kTop: return 1; // below the fixed row
    case kMiddle: return rows / 2;
    default: return rows - 1;
    }
}

void Label(benchmark::State& state)
{
    static const char* const names[] = {"top", "middle", "end"};
    state.SetLabel(names[state.range(0)]);
}

// One row inserted and the same row deleted again, so the grid keeps its size.
void BM_Grid_InsertDeleteRow(benchmark::State& state)
{
    CGridCtrl grid(kRows, kCols, 1, 1);
    const int row = RowAt(static_cast<int>(state.range(0)), kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.InsertRow("", row));
        benchmark::DoNotOptimize(grid.DeleteRow(row));
    }
    Label(state);
}
BENCHMARK(BM_Grid_InsertDeleteRow)->Arg(kTop)->Arg(kMiddle)->Arg(kEnd);

void BM_QStandardItemModel_InsertRemoveRow(benchmark::State& state)
{
    QStandardItemModel model(kRows, kCols);
    const int row = RowAt(static_cast<int>(state.range(0)), kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.insertRow(row));
        benchmark::DoNotOptimize(model.removeRow(row));
    }
    Label(state);
}
BENCHMARK(BM_QStandardItemModel_InsertRemoveRow)->Arg(kTop)->Arg(kMiddle)->Arg(kEnd);

// The baseline: a table of rows of text, one row vector inserted and erased.
void BM_VectorOfRows_InsertEraseRow(benchmark::State& state)
{
    std::vector<std::vector<std::string>> table(kRows, std::vector<std::string>(kCols));
    const int row = RowAt(static_cast<int>(state.range(0)), kRows);
    for (auto _ : state) {
        table.insert(table.begin() + row, std::vector<std::string>(kCols));
        table.erase(table.begin() + row);
        benchmark::DoNotOptimize(table.data());
    }
    Label(state);
}
BENCHMARK(BM_VectorOfRows_InsertEraseRow)->Arg(kTop)->Arg(kMiddle)->Arg(kEnd);

// Inserting a column touches every row once.
void BM_Grid_InsertDeleteColumn(benchmark::State& state)
{
    CGridCtrl grid(kRows, kCols, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.InsertColumn("", 0, 5));
        benchmark::DoNotOptimize(grid.DeleteColumn(5));
    }
}
BENCHMARK(BM_Grid_InsertDeleteColumn)->Unit(benchmark::kMillisecond);

void BM_QStandardItemModel_InsertRemoveColumn(benchmark::State& state)
{
    QStandardItemModel model(kRows, kCols);
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.insertColumn(5));
        benchmark::DoNotOptimize(model.removeColumn(5));
    }
}
BENCHMARK(BM_QStandardItemModel_InsertRemoveColumn)->Unit(benchmark::kMillisecond);

constexpr int kManyRows = 1000000;

void BM_Grid_DeleteNonFixedRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<CGridCtrl>(kManyRows, 2, 1, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid->DeleteNonFixedRows());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Grid_DeleteNonFixedRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QStandardItemModel_RemoveRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<QStandardItemModel>(kManyRows, 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model->removeRows(1, kManyRows - 1));
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QStandardItemModel_RemoveRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VectorOfRows_Clear(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::vector<std::string>> table(kManyRows, std::vector<std::string>(2));
        state.ResumeTiming();
        table.erase(table.begin() + 1, table.end());
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_VectorOfRows_Clear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Grid_SelectAllAndReset(benchmark::State& state)
{
    CGridCtrl grid(1001, 101, 1, 1);
    for (auto _ : state) {
        grid.SelectAllCells();
        benchmark::DoNotOptimize(grid.GetSelectedCount());
        grid.ResetSelectedRange();
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 100);
}
BENCHMARK(BM_Grid_SelectAllAndReset)->Unit(benchmark::kMillisecond);

// Qt keeps a selection as ranges, so this peer does not visit the cells at all.
void BM_QItemSelectionModel_SelectAllAndClear(benchmark::State& state)
{
    QStandardItemModel model(1001, 101);
    QItemSelectionModel selection(&model);
    for (auto _ : state) {
        selection.select(QItemSelection(model.index(1, 1), model.index(1000, 100)), QItemSelectionModel::Select);
        benchmark::DoNotOptimize(selection.selectedIndexes().size());
        selection.clearSelection();
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 100);
}
BENCHMARK(BM_QItemSelectionModel_SelectAllAndClear)->Unit(benchmark::kMillisecond);

// The baseline: one hash-set entry per selected cell, inserted and cleared.
void BM_HashSet_SelectAllAndClear(benchmark::State& state)
{
    std::unordered_set<unsigned long long> selected;
    for (auto _ : state) {
        for (unsigned long long r = 1; r <= 1000; ++r)
            for (unsigned long long c = 1; c <= 100; ++c) selected.insert((r << 32) | c);
        benchmark::DoNotOptimize(selected.size());
        selected.clear();
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 100);
}
BENCHMARK(BM_HashSet_SelectAllAndClear)->Unit(benchmark::kMillisecond);

// ---- Selection at scale -----------------------------------------------------------------------

constexpr int kBigRows = 1000000;
constexpr int kBigCols = 20;
constexpr int kGrowRows = 100000;

// Heap bytes in use, mapped blocks included.
long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
}

// One fixed row and column around rows x cols data cells, made once per size.
CGridCtrl& DataGrid(int rows, int cols)
{
    static std::vector<std::pair<std::pair<int, int>, std::unique_ptr<CGridCtrl>>> grids;
    for (auto& [size, grid] : grids)
        if (size == std::make_pair(rows, cols)) return *grid;
    grids.emplace_back(std::make_pair(rows, cols), std::make_unique<CGridCtrl>(rows + 1, cols + 1, 1, 1));
    return *grids.back().second;
}

void BM_Grid_SelectAllCells_1Mx20(benchmark::State& state)
{
    CGridCtrl& grid = DataGrid(kBigRows, kBigCols);
    long long added = 0;
    for (auto _ : state) {
        const long long before = HeapInUse();
        grid.SelectAllCells();
        added = HeapInUse() - before;
        state.PauseTiming();
        benchmark::DoNotOptimize(grid.GetSelectedCount());
        grid.ResetSelectedRange();
        state.ResumeTiming();
    }
    state.counters["bytes/cell"] = static_cast<double>(added) / (static_cast<double>(kBigRows) * kBigCols);
}
BENCHMARK(BM_Grid_SelectAllCells_1Mx20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Grid_ResetSelectedRange_1Mx20(benchmark::State& state)
{
    CGridCtrl& grid = DataGrid(kBigRows, kBigCols);
    for (auto _ : state) {
        state.PauseTiming();
        grid.SelectAllCells();
        state.ResumeTiming();
        grid.ResetSelectedRange();
    }
}
BENCHMARK(BM_Grid_ResetSelectedRange_1Mx20)->Unit(benchmark::kMillisecond)->Iterations(3);

// A drag over rows 1 to kGrowRows that moves one row down and back up, so every step changes
// the selected state of one row of cells.
void DragOneRowDownAndUp(CGridCtrl& grid, benchmark::State& state)
{
    grid.SetSelectedRange(1, 1, kGrowRows - 1, kBigCols);
    int last = kGrowRows - 1;
    for (auto _ : state) {
        last = last == kGrowRows - 1 ? kGrowRows : kGrowRows - 1;
        grid.SetSelectedRange(1, 1, last, kBigCols);
    }
    benchmark::DoNotOptimize(grid.GetSelectedCount());
    grid.ResetSelectedRange();
}

void BM_Grid_SelectionGrowsByOneRow_100kx20(benchmark::State& state)
{
    DragOneRowDownAndUp(DataGrid(kGrowRows, kBigCols), state);
}
BENCHMARK(BM_Grid_SelectionGrowsByOneRow_100kx20)->Unit(benchmark::kMicrosecond);

// The same drag in a grid with a window (offscreen), scrolled to the rows being selected, so
// the changed cells are repainted too.
void BM_Grid_SelectionGrowsByOneRow_Window_100kx20(benchmark::State& state)
{
    CWnd host;
    host.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 840, 640), nullptr, 0);
    CGridCtrl grid(kGrowRows + 1, kBigCols + 1, 1, 1);
    grid.Create(CRect(0, 0, 800, 600), &host, 1, WS_CHILD | WS_VISIBLE);
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    DragOneRowDownAndUp(grid, state);
    grid.DestroyWindow();
    host.DestroyWindow();
}
BENCHMARK(BM_Grid_SelectionGrowsByOneRow_Window_100kx20)->Unit(benchmark::kMicrosecond);

// The peers' model: no stored items, the indexes are all a selection model needs.
class EmptyTable : public QAbstractTableModel {
public:
    EmptyTable(int rows, int cols) : rows_(rows), cols_(cols) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int rows_;
    int cols_;
};

void BM_QItemSelectionModel_SelectAll_1Mx20(benchmark::State& state)
{
    EmptyTable model(kBigRows, kBigCols);
    QItemSelectionModel selection(&model);
    for (auto _ : state) {
        selection.select(QItemSelection(model.index(0, 0), model.index(kBigRows - 1, kBigCols - 1)),
                         QItemSelectionModel::Select);
        benchmark::DoNotOptimize(selection.isSelected(model.index(kBigRows / 2, 3)));
        state.PauseTiming();
        selection.clearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QItemSelectionModel_SelectAll_1Mx20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QItemSelectionModel_Clear_1Mx20(benchmark::State& state)
{
    EmptyTable model(kBigRows, kBigCols);
    QItemSelectionModel selection(&model);
    for (auto _ : state) {
        state.PauseTiming();
        selection.select(QItemSelection(model.index(0, 0), model.index(kBigRows - 1, kBigCols - 1)),
                         QItemSelectionModel::Select);
        state.ResumeTiming();
        selection.clearSelection();
    }
}
BENCHMARK(BM_QItemSelectionModel_Clear_1Mx20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QItemSelectionModel_GrowsByOneRow_100kx20(benchmark::State& state)
{
    EmptyTable model(kGrowRows, kBigCols);
    QItemSelectionModel selection(&model);
    int last = kGrowRows - 2;
    for (auto _ : state) {
        last = last == kGrowRows - 2 ? kGrowRows - 1 : kGrowRows - 2;
        selection.select(QItemSelection(model.index(0, 0), model.index(last, kBigCols - 1)),
                         QItemSelectionModel::ClearAndSelect);
    }
    benchmark::DoNotOptimize(selection.hasSelection());
}
BENCHMARK(BM_QItemSelectionModel_GrowsByOneRow_100kx20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
