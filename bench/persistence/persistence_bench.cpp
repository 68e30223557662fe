// Persistence benchmark: a 100,000 x 10 grid saved and loaded as ".gri" and as an archive, and
// GetXmlData / SetXmlData of 10,000 items, each beside a plain baseline measured in the same
// run: stdio writing and reading the same bytes (for ".gri", splitting the lines at commas; for
// the archive, decoding the same records field by field into plain structs).
//
//     bench_persistence [--benchmark_filter=...]
//
// Load records history for every text it stores, so it is reported on its own.
//
// Loading into a grid with a window (offscreen) beside the same load into a grid without one: a
// 100,000-line ".gri" and a 100,000-item XML text of empty items (goal: at most 1.5 times the
// windowless load).
#include <ardeno/gridctrl.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/file.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The source grid, the baseline's lines and both files on disk are sized by these two values, so a
// grid benchmark and its baseline handle the same 1,000,000 cells. Changing them also changes the
// line length that the ".gri" baseline's read buffer must hold.
constexpr int kRows = 100000;
constexpr int kCols = 10;
constexpr int kXmlItems = 10000;

// The process id in the name keeps two runs at the same time from overwriting each other's files:
// process 4242 gets "ardeno_bench_4242_grid.gri" for "grid.gri". Nothing is created here; whoever
// writes the file also removes it.
std::string Scratch(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("ardeno_bench_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Both the grid and the plain lines take their texts from here, which keeps the two sides
// comparable. Lengths vary from 4 characters ("r0c0") to 8 ("r99999c9").
std::string CellText(int row, int col) { return "r" + std::to_string(row) + "c" + std::to_string(col); }

// Filled once, on the first call, and shared by the benchmarks that save it. They fetch it before
// their timed loop, so the fill is not measured. The grid is never deleted, so the reference holds
// for the whole run; callers must leave its contents alone, since the files and later benchmarks
// depend on them.
CGridCtrl& SourceGrid()
{
    static CGridCtrl* grid = [] {
        auto* g = new CGridCtrl(kRows, kCols, 1, 1);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) g->SetItemTextOnly(r, c, CellText(r, c).c_str());
        return g;
    }();
    return *grid;
}

// The rows as ready-made text, joined by commas and ended by CR LF, so the save baseline times
// only the writing and not the formatting. Row 0 becomes "r0c0,r0c1,...,r0c9" plus CR LF, 51
// bytes.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        out.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            std::string line;
            for (int c = 0; c < kCols; ++c) {
                if (c) line += ',';
                line += CellText(r, c);
            }
            line += "\r\n";
            out.push_back(std::move(line));
        }
        return out;
    }();
    return lines;
}

// The first call saves the source grid and later calls only return the path, so all ".gri" load
// benchmarks read one file. It stays on disk until the end of main.
const std::string& GriPath()
{
    static const std::string path = [] {
        const std::string p = Scratch("grid.gri");
        SourceGrid().Save(p.c_str());
        return p;
    }();
    return path;
}

const std::string& ArchivePath()
{
    static const std::string path = [] {
        const std::string p = Scratch("grid.arc");
        CFile file(p.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        SourceGrid().Serialize(ar);
        // The archive writes through the file, so it is closed first; closing the file before it
        // would leave the archive without a target for data it still holds.
        ar.Close();
        file.Close();
        return p;
    }();
    return path;
}

// ---- .gri ---------------------------------------------------------------------------------------

void BM_GriSave(benchmark::State& state)
{
    CGridCtrl& grid = SourceGrid();
    const std::string path = Scratch("save.gri");
    // Each pass overwrites the same file, so disk use does not grow with the number of iterations.
    // The result goes to DoNotOptimize so that the call counts as used.
    for (auto _ : state) benchmark::DoNotOptimize(grid.Save(path.c_str()));
    std::filesystem::remove(path);
}

void BM_GriSaveBaseline(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines();
    const std::string path = Scratch("save_baseline.gri");
    for (auto _ : state) {
        // Binary mode writes the CR LF already in the lines unchanged.
        FILE* f = std::fopen(path.c_str(), "wb");
        for (const std::string& line : lines) std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    std::filesystem::remove(path);
}

void BM_GriLoad(benchmark::State& state)
{
    const std::string& path = GriPath();
    for (auto _ : state) {
        // The grid lives inside the loop body, so its construction and destruction are timed
        // together with the load. The NoWindow variant further down leaves the destruction out.
        CGridCtrl grid;
        benchmark::DoNotOptimize(grid.Load(path.c_str()));
    }
}

void BM_GriLoadBaseline(benchmark::State& state)
{
    const std::string& path = GriPath();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        FILE* f = std::fopen(path.c_str(), "rb");
        // The longest line is 91 bytes: ten texts of 8 characters, nine commas and CR LF. One
        // fgets call therefore always returns a whole line; a line longer than the buffer would be
        // split into two rows.
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, f)) {
            std::vector<std::string>& fields = rows.emplace_back();
            const char* start = buffer;
            for (const char* p = buffer;; ++p) {
                // A comma ends a field and moves on to the next; CR, LF or the terminating zero
                // ends the last field and the line. "a,,b" gives "a", an empty field and "b", and
                // the CR LF never gets into a field.
                if (*p == ',' || *p == '\r' || *p == '\n' || *p == '\0') {
                    fields.emplace_back(start, static_cast<size_t>(p - start));
                    if (*p != ',') break;
                    start = p + 1;
                }
            }
        }
        std::fclose(f);
        benchmark::DoNotOptimize(rows.data());
    }
}

// ---- archive ------------------------------------------------------------------------------------

void BM_ArchiveSave(benchmark::State& state)
{
    CGridCtrl& grid = SourceGrid();
    const std::string path = Scratch("save.arc");
    for (auto _ : state) {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        grid.Serialize(ar);
        ar.Close();
        file.Close();
    }
    std::filesystem::remove(path);
}

// Reads the whole archive into memory before timing starts, so the save baseline measures writing
// alone.
std::vector<char> ArchiveBytes()
{
    std::vector<char> bytes(std::filesystem::file_size(ArchivePath()));
    FILE* f = std::fopen(ArchivePath().c_str(), "rb");
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Keeps only what was really read, should fread return less than the file size.
    bytes.resize(n);
    return bytes;
}

void BM_ArchiveSaveBaseline(benchmark::State& state)
{
    const std::vector<char> bytes = ArchiveBytes();
    const std::string path = Scratch("save_baseline.arc");
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        // Writes in blocks of 4096 bytes, the last one shortened by min: 10,000 bytes go out as
        // 4096, 4096 and 1808.
        for (size_t at = 0; at < bytes.size(); at += 4096)
            std::fwrite(bytes.data() + at, 1, std::min<size_t>(4096, bytes.size() - at), f);
        std::fclose(f);
    }
    std::filesystem::remove(path);
}

void BM_ArchiveLoad(benchmark::State& state)
{
    const std::string& path = ArchivePath();
    for (auto _ : state) {
        CGridCtrl grid;
        // The archive keeps a pointer to the file, so the file is declared first and, by reverse
        // order of destruction, outlives it.
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        grid.Serialize(ar);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}

// A plain reader of the same records: fread in blocks, fields decoded into plain structs.
struct PlainCell {
    std::int32_t ints[21];
    std::string text, memo, combo, mask, face;
    unsigned char bytes[8];
};

class PlainReader {
public:
    explicit PlainReader(FILE* f) : f_(f) {}
    std::int32_t Int()
    {
        std::int32_t v;
        Take(&v, 4);
        return v;
    }
    // A string is a length followed by its bytes. One byte holds lengths up to 254; 0xFF marks
    // that a 16-bit length follows, so 300 characters are stored as 0xFF, then 300, then the text.
    // A length of 0 gives an empty string and reads nothing more.
    std::string Str()
    {
        unsigned char n = 0;
        Take(&n, 1);
        size_t length = n;
        if (n == 0xFF) {
            std::uint16_t w = 0;
            Take(&w, 2);
            length = w;
        }
        std::string s(length, '\0');
        Take(s.data(), length);
        return s;
    }
    // Copies n bytes out of the block buffer and refills it whenever it runs empty, so a value may
    // straddle two blocks: with 1 byte left, a 4-byte integer takes that byte, reads the next
    // block and takes 3 more. At the end of the file it returns early and leaves the rest of the
    // output untouched.
    void Take(void* out, size_t n)
    {
        auto* p = static_cast<char*>(out);
        while (n) {
            if (at_ == end_) {
                end_ = std::fread(buffer_, 1, sizeof buffer_, f_);
                at_ = 0;
                if (!end_) return;
            }
            const size_t k = std::min(n, end_ - at_);
            std::memcpy(p, buffer_ + at_, k);
            at_ += k;
            p += k;
            n -= k;
        }
    }

private:
    FILE* f_;
    char buffer_[4096];
    size_t at_ = 0, end_ = 0;
};

void BM_ArchiveLoadBaseline(benchmark::State& state)
{
    const std::string& path = ArchivePath();
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "rb");
        PlainReader in(f);
        // Two separate declarators are initialised from left to right, so the row count is read
        // before the column count, as stored.
        const int rows = in.Int(), cols = in.Int();
        std::vector<PlainCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
        for (PlainCell& cell : cells) {
            // The reads must follow the record's order exactly, since nothing in the stream marks
            // where a field starts; one wrong step shifts everything after it. The index k runs on
            // across the three groups of integers, 3 + 8 + 6, filling slots 0 to 16.
            int k = 0;
            for (int i = 0; i < 3; ++i) cell.ints[k++] = in.Int();
            cell.text = in.Str();
            cell.memo = in.Str();
            cell.combo = in.Str();
            for (int i = 0; i < 8; ++i) cell.ints[k++] = in.Int();
            cell.mask = in.Str();
            for (int i = 0; i < 6; ++i) cell.ints[k++] = in.Int();
            in.Take(cell.bytes, 8);
            cell.face = in.Str();
        }
        std::fclose(f);
        benchmark::DoNotOptimize(cells.data());
    }
}

// ---- XML ----------------------------------------------------------------------------------------

CGridCtrl& XmlGrid()
{
    static CGridCtrl* grid = [] {
        // One column more than there are items, because filling starts at column 1. Column 7 gets
        // "Title 7" in row 0, and "21" with the key "key7" in row 1.
        auto* g = new CGridCtrl(2, kXmlItems + 1, 1, 1);
        for (int c = 1; c <= kXmlItems; ++c) {
            g->SetItemTextOnly(0, c, ("Title " + std::to_string(c)).c_str());
            g->SetItemTextOnly(1, c, std::to_string(c * 3).c_str());
            g->SetItemKey(1, c, ("key" + std::to_string(c)).c_str());
        }
        return g;
    }();
    return *grid;
}

void BM_GetXmlData(benchmark::State& state)
{
    CGridCtrl& grid = XmlGrid();
    for (auto _ : state) {
        CString xml;
        grid.GetXmlData(xml);
        benchmark::DoNotOptimize(xml.GetLength());
    }
}

void BM_SetXmlData(benchmark::State& state)
{
    CString xml;
    // The XML is produced once, outside the timed loop, so only parsing it into a fresh grid is
    // measured.
    XmlGrid().GetXmlData(xml);
    for (auto _ : state) {
        CGridCtrl grid;
        grid.SetXmlData(xml);
        benchmark::DoNotOptimize(grid.GetColumnCount());
    }
}

// The same text written and cut at its tags by plain string code.
void BM_XmlBaseline(benchmark::State& state)
{
    CString xml;
    XmlGrid().GetXmlData(xml);
    const std::string text = xml.Str();
    for (auto _ : state) {
        std::vector<std::string> pieces;
        size_t at = 0;
        // Collects what stands between each "<" and the next ">" and skips the text outside tags:
        // "<a>x</a>" gives "a" and "/a", joined below to "a/a". A "<" that is never closed ends
        // the scan.
        while ((at = text.find('<', at)) != std::string::npos) {
            const size_t end = text.find('>', at);
            if (end == std::string::npos) break;
            pieces.emplace_back(text, at + 1, end - at - 1);
            at = end + 1;
        }
        std::string copy;
        for (const std::string& p : pieces) copy += p;
        benchmark::DoNotOptimize(copy.data());
    }
}

// ---- Loading into a grid with a window ---------------------------------------------------------

constexpr int kManyXmlItems = 100000;

// A grid inside a host window, as an application shows it.
struct WindowedGrid {
    // The host window comes first because the grid is created as its child; the destructor takes
    // them down in the opposite order.
    WindowedGrid()
    {
        host.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 840, 640), nullptr, 0);
        grid.Create(CRect(0, 0, 800, 600), &host, 1, WS_CHILD | WS_VISIBLE);
    }
    ~WindowedGrid()
    {
        grid.DestroyWindow();
        host.DestroyWindow();
    }
    CWnd host;
    CGridCtrl grid;
};

const CString& ManyItemsXml()
{
    static const CString xml = [] {
        // Empty items, as a form with nothing filled in yet is saved.
        CGridCtrl grid(2, kManyXmlItems + 1, 1, 1);
        CString text;
        grid.GetXmlData(text);
        return text;
    }();
    return xml;
}

void BM_GriLoad_NoWindow(benchmark::State& state)
{
    const std::string& path = GriPath();
    for (auto _ : state) {
        auto grid = std::make_unique<CGridCtrl>();
        benchmark::DoNotOptimize(grid->Load(path.c_str()));
        // Freeing a full grid takes time of its own, so the clock is stopped for it; constructing
        // the empty grid above is still counted.
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

void BM_GriLoad_Window(benchmark::State& state)
{
    const std::string& path = GriPath();
    for (auto _ : state) {
        // Creating and destroying the windows happens with the clock stopped, which leaves the
        // load into an existing window as the measured part.
        state.PauseTiming();
        auto windowed = std::make_unique<WindowedGrid>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(windowed->grid.Load(path.c_str()));
        state.PauseTiming();
        windowed.reset();
        state.ResumeTiming();
    }
}

void BM_SetXmlData100k_NoWindow(benchmark::State& state)
{
    const CString& xml = ManyItemsXml();
    for (auto _ : state) {
        auto grid = std::make_unique<CGridCtrl>();
        grid->SetXmlData(xml);
        benchmark::DoNotOptimize(grid->GetColumnCount());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

void BM_SetXmlData100k_Window(benchmark::State& state)
{
    const CString& xml = ManyItemsXml();
    for (auto _ : state) {
        state.PauseTiming();
        auto windowed = std::make_unique<WindowedGrid>();
        state.ResumeTiming();
        windowed->grid.SetXmlData(xml);
        benchmark::DoNotOptimize(windowed->grid.GetColumnCount());
        state.PauseTiming();
        windowed.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GriSaveBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GriSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GriLoadBaseline)->Unit(benchmark::kMillisecond);
// A fixed count replaces the library's habit of repeating until enough time has been measured. In
// the window variants below, that habit would also repeat the untimed setup and teardown.
BENCHMARK(BM_GriLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArchiveSaveBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveLoadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GriLoad_NoWindow)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GriLoad_Window)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SetXmlData100k_NoWindow)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SetXmlData100k_Window)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GetXmlData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetXmlData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform already chosen in the environment. This must run before
    // a benchmark creates the first window.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The shared files go only after the benchmarks have run. Both functions create their file on
    // first use, so after a filtered run that needed neither, they are written here and removed at
    // once.
    std::filesystem::remove(GriPath());
    std::filesystem::remove(ArchivePath());
    return 0;
}
