// Geometry queries with the view scrolled to the bottom of grids of 1,000, 100,000 and 1,000,000
// rows: GetCellFromPt, GetCellOrigin, IsCellVisible, GetTopleftNonFixedCell and
// GetVisibleNonFixedCellRange. The peer is the plain walk over the same height array (the way the
// queries are described: sum heights from the first row on), measured in the same run; the grid's
// time per query should stay flat while the walk's grows with the rows above the view.
//
//     bench_geometry [benchmark options]
#include <ardeno/gridctrl.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kCols = 2;

// One windowed grid per size, made once: heights vary and some rows are hidden.
struct Fixture {
    // The host is declared before the grid, so it is constructed first and the grid is destroyed
    // first.
    CWnd host;
    CGridCtrl grid;
    // A client point well below the fixed row, whose height is 18, so it falls on a scrolled row.
    POINT probe{60, 120};
    CCellID visibleCell;
};

// The first call for a size builds its grid and later calls return the same one, so repeated
// benchmark runs do not set a million row heights again. The unique_ptr keeps each Fixture at a
// fixed address while the map grows.
Fixture& GridOf(int rows)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[rows];
    if (!slot) {
        slot = std::make_unique<Fixture>();
        slot->host.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), nullptr, 0);
        CGridCtrl& g = slot->grid;
        g.Create(CRect(0, 0, 600, 400), &slot->host, 1, WS_CHILD | WS_VISIBLE);
        g.SetRowCount(rows);
        g.SetColumnCount(kCols);
        g.SetFixedRowCount(1);
        g.SetFixedColumnCount(1);
        // Rows 5, 102, 199 and so on get height 0, which hides them; the others cycle through 18
        // to 24.
        for (int r = 0; r < rows; ++r) g.SetRowHeight(r, r % 97 == 5 ? 0 : 18 + r % 7);
        g.ResetScrollBars();
        g.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        // Taken after the scroll to the bottom, because the visible range depends on the scroll
        // position. Column 1 is the first one that is not fixed.
        slot->visibleCell = CCellID(g.GetVisibleNonFixedCellRange().GetMaxRow(), 1);
    }
    return *slot;
}

// ---- The plain walk ----------------------------------------------------------------------------

CCellID WalkTopLeft(const CGridCtrl& g, int v)
{
    int row = g.GetFixedRowCount();
    // Adds whole rows until their sum reaches v, so a row cut by the offset is passed over: v = 30
    // takes 19 + 20 and gives row 3. At v = 82 the sum stops on hidden row 5 and the second loop
    // moves on to row 6. Both loops stop at the last row, so the index stays valid.
    int sum = 0;
    while (sum < v && row < g.GetRowCount() - 1) sum += g.GetRowHeight(row++);
    while (row < g.GetRowCount() - 1 && g.GetRowHeight(row) == 0) ++row;
    return CCellID(row, g.GetFixedColumnCount());
}

int WalkRowFromPt(const CGridCtrl& g, int v, int y)
{
    const CCellID tl = WalkTopLeft(g, v);
    // Starts with the height of the fixed row, then adds rows from the top-left one until the
    // bottom edge passes y. With v = 0 and y = 120 the edge goes 18, 37, 57, 78, 100, 100, 124,
    // which gives row 6.
    int edge = g.GetRowHeight(0);
    for (int r = tl.row; r < g.GetRowCount(); ++r) {
        edge += g.GetRowHeight(r);
        if (edge > y) return r;
    }
    // The point lies below the last row.
    return -1;
}

// Meant for a row at or below the top-left one; for a row above it the loop does not run and the
// result is just the fixed row's height. With v = 0, row 6 starts at 18 + 19 + 20 + 21 + 22 + 0 =
// 100.
int WalkOriginY(const CGridCtrl& g, int v, int row)
{
    const CCellID tl = WalkTopLeft(g, v);
    int y = g.GetRowHeight(0);
    for (int r = tl.row; r < row; ++r) y += g.GetRowHeight(r);
    return y;
}

// ---- Benchmarks ----------------------------------------------------------------------------------

void BM_Grid_GetCellFromPt(benchmark::State& state)
{
    // The grid is fetched before the loop, so building it is not timed.
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(f.grid.GetCellFromPt(CPoint(f.probe.x, f.probe.y)));
}

void BM_Grid_GetCellOrigin(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    POINT p;
    for (auto _ : state) benchmark::DoNotOptimize(f.grid.GetCellOrigin(f.visibleCell, &p));
}

void BM_Grid_IsCellVisible(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(f.grid.IsCellVisible(f.visibleCell));
}

void BM_Grid_GetTopleftNonFixedCell(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(f.grid.GetTopleftNonFixedCell());
}

void BM_Grid_GetVisibleNonFixedCellRange(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(f.grid.GetVisibleNonFixedCellRange());
}

void BM_Walk_GetCellFromPt(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    // The offset is read once outside the loop, so only the walk is timed. It finds the row alone,
    // while the grid's query returns a whole cell.
    const int v = f.grid.GetScrollPos32(SB_VERT);
    for (auto _ : state) benchmark::DoNotOptimize(WalkRowFromPt(f.grid, v, f.probe.y));
}

void BM_Walk_GetCellOrigin(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    const int v = f.grid.GetScrollPos32(SB_VERT);
    for (auto _ : state) benchmark::DoNotOptimize(WalkOriginY(f.grid, v, f.visibleCell.row));
}

void BM_Walk_GetTopleftNonFixedCell(benchmark::State& state)
{
    Fixture& f = GridOf(static_cast<int>(state.range(0)));
    const int v = f.grid.GetScrollPos32(SB_VERT);
    for (auto _ : state) benchmark::DoNotOptimize(WalkTopLeft(f.grid, v));
}

// Begins with an arrow so that it chains onto BENCHMARK(...). Each grid query and its walk thus
// get the same sizes, which arrive as state.range(0).
#define GEOMETRY_SIZES ->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kNanosecond)
BENCHMARK(BM_Grid_GetCellFromPt) GEOMETRY_SIZES;
BENCHMARK(BM_Walk_GetCellFromPt) GEOMETRY_SIZES;
BENCHMARK(BM_Grid_GetCellOrigin) GEOMETRY_SIZES;
BENCHMARK(BM_Walk_GetCellOrigin) GEOMETRY_SIZES;
BENCHMARK(BM_Grid_IsCellVisible) GEOMETRY_SIZES;
BENCHMARK(BM_Grid_GetTopleftNonFixedCell) GEOMETRY_SIZES;
BENCHMARK(BM_Walk_GetTopleftNonFixedCell) GEOMETRY_SIZES;
BENCHMARK(BM_Grid_GetVisibleNonFixedCellRange) GEOMETRY_SIZES;

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application is created, as Qt picks its platform then. The final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ardeno::EnsureApplication();
    // Removes the flags it knows from argv, so whatever is left over is reported and ends the run
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
