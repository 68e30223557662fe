// Binding manager benchmark: registers N double cells, builds the grid, reads every cell back
// into its variable (UpdateData(1)) and shows every variable again (UpdateData(0)), at 10,000
// and 100,000 entries. Beside it, in the same run, the same values go through Qt's
// QStandardItemModel (text per item, read back as numbers) and through a plain vector of
// strings. Every step should grow linearly: the time per entry should stay flat between sizes.
#include <ardeno/gridctrlmng.h>

#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Entries per row. Entry i goes to row 1 + i / 10 and column 1 + i % 10, so entry 57 lands in row
// 6, column 8; row 0 and column 0 get no entry.
constexpr long kColumns = 10;
const CStringArray kNoCombo;

// Multiples of 0.25 are exact both in binary and with two decimals, so a trip through text such as
// "0.75" returns the same number and repeated passes do not drift.
std::vector<double> Values(long n)
{
    std::vector<double> values(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) values[static_cast<size_t>(i)] = i * 0.25;
    return values;
}

// Hands the manager the address of each element, so the vector must not be resized while the
// manager is in use and must outlive it. The callers declare the vector first, which makes it the
// last to be destroyed.
void Register(CGridCtrlMng& mng, std::vector<double>& values)
{
    const long n = static_cast<long>(values.size());
    for (long i = 0; i < n; ++i)
        mng.AddCell(1 + i / kColumns, 1 + i % kColumns, &values[static_cast<size_t>(i)], DT_RIGHT, 0, "", 0, kNoCombo,
                    nullptr, 2, 0);
}

// Call it after the timed loop, when the iteration count is final. 100 iterations over 10,000
// entries count as 1,000,000 items; an equal item rate at both sizes means linear growth.
void PerEntry(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Manager_Register(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    for (auto _ : state) {
        // A new manager for each iteration, so entries do not pile up from one to the next. Its
        // construction and destruction are part of the measured time.
        CGridCtrlMng mng;
        Register(mng, values);
        benchmark::DoNotOptimize(mng.GetEntryCount());
    }
    PerEntry(state);
}

void BM_Manager_Build(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    CGridCtrlMng mng;
    Register(mng, values);
    // The same manager is built again in each iteration; registration stays outside the timing.
    for (auto _ : state) benchmark::DoNotOptimize(mng.SetDataInitAtGrid());
    PerEntry(state);
}

void BM_Manager_UpdateToVariables(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    CGridCtrlMng mng;
    Register(mng, values);
    // The grid is built once before the loop, so the timing covers the update alone.
    mng.SetDataInitAtGrid();
    for (auto _ : state) benchmark::DoNotOptimize(mng.UpdateData(1));
    PerEntry(state);
}

void BM_Manager_UpdateToGrid(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    CGridCtrlMng mng;
    Register(mng, values);
    mng.SetDataInitAtGrid();
    // Nothing in the loop changes the variables, so each pass shows the same values.
    for (auto _ : state) benchmark::DoNotOptimize(mng.UpdateData(0));
    PerEntry(state);
}

// Peer: Qt's item model holding the same values as text with two decimals.
void BM_QtModel_Fill(benchmark::State& state)
{
    const std::vector<double> values = Values(state.range(0));
    const int n = static_cast<int>(values.size());
    // 10,000 entries need 1,001 rows and 11 columns, counting the unused row 0 and column 0. Both
    // sizes are multiples of ten, so the last entry falls exactly in the last row.
    QStandardItemModel model(1 + n / static_cast<int>(kColumns), 1 + static_cast<int>(kColumns));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            const int row = 1 + i / static_cast<int>(kColumns);
            const int col = 1 + i % static_cast<int>(kColumns);
            QStandardItem* item = model.item(row, col);
            const QString text = QString::number(values[static_cast<size_t>(i)], 'f', 2);
            // Only the first pass finds empty places and creates items, which the model then owns.
            // Later passes replace the text of existing items, so with many iterations the time is
            // mostly that of setText.
            if (item)
                item->setText(text);
            else
                model.setItem(row, col, new QStandardItem(text));
        }
    }
    PerEntry(state);
}

void BM_QtModel_Read(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    const int n = static_cast<int>(values.size());
    QStandardItemModel model(1 + n / static_cast<int>(kColumns), 1 + static_cast<int>(kColumns));
    // Fills every place that the timed loop reads, so item() does not return null there.
    for (int i = 0; i < n; ++i)
        model.setItem(1 + i / static_cast<int>(kColumns), 1 + i % static_cast<int>(kColumns),
                      new QStandardItem(QString::number(values[static_cast<size_t>(i)], 'f', 2)));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            values[static_cast<size_t>(i)] =
                model.item(1 + i / static_cast<int>(kColumns), 1 + i % static_cast<int>(kColumns))->text().toDouble();
        benchmark::DoNotOptimize(values.data());
    }
    PerEntry(state);
}

// Baseline: format into and parse from a plain vector of strings.
void BM_Plain_FormatAndParse(benchmark::State& state)
{
    std::vector<double> values = Values(state.range(0));
    // The strings live across iterations and can reuse their storage.
    std::vector<std::string> texts(values.size());
    char buffer[64];
    for (auto _ : state) {
        // One iteration formats all values and then parses them all, so it covers both directions;
        // compare it with the two UpdateData benchmarks together. The largest value, 24999.75,
        // fits the buffer easily.
        for (size_t i = 0; i < values.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, "%.2f", values[i]);
            texts[i] = buffer;
        }
        for (size_t i = 0; i < values.size(); ++i) values[i] = std::atof(texts[i].c_str());
        benchmark::DoNotOptimize(values.data());
    }
    PerEntry(state);
}

} // namespace

// The argument is the number of entries, read back as state.range(0) by the benchmark and by
// PerEntry.
BENCHMARK(BM_Manager_Register)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Manager_Build)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Manager_UpdateToVariables)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Manager_UpdateToGrid)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtModel_Fill)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtModel_Read)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_FormatAndParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
