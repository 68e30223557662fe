// Row and column structure benchmark: inserting and deleting one row at the top, middle and end
// of a 100,000-row grid, deleting every non-fixed row of a 1,000,000-row grid, and selecting all
// cells of a 1000 x 100 grid then resetting. Each is measured beside peers in the same run:
// Qt's QStandardItemModel doing the same row operations, QItemSelectionModel selecting the same
// block, and plain standard containers doing the same moves.
#include <ardeno/gridctrl.h>

#include <QItemSelectionModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
