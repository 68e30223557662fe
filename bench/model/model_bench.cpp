// Cell store benchmark: fills a grid with short distinct texts (no history), reads every text
// back, and compares time and resident memory per cell with Qt's QStandardItemModel holding the
// same texts and with a plain std::vector<std::string>, all measured in the same run.
//
//     bench_model [ROWS [COLS [RUNS]]]        default 1000000 x 10, 3 runs
//
// Each contender runs in its own child process, so its resident-memory growth is measured
// from a clean heap and nothing one leaves behind is charged to the next. Every contender runs
// RUNS times, alternating with the others, and the best time of each phase is shown, so that
// a busy machine disturbs the comparison less.
#include <ardeno/gridctrl.h>

#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Result {
    bool ok = false;
    double constructMs = 0;
    double fillNs = 0;    // per cell
    double readNs = 0;    // per cell
    double readViaDataNs = 0; // per cell, Qt only: through the model's data(index)
    double bytes = 0;     // resident growth per cell, construction and fill
    std::uint64_t checksum = 0;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The text of cell n: "c" and the decimal cell number, distinct and at most 11 bytes.
int CellText(std::uint64_t n, char* out)
{
    char digits[24];
    int len = 0;
    do {
        digits[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    out[0] = 'c';
    for (int i = 0; i < len; ++i) out[1 + i] = digits[len - 1 - i];
    out[len + 1] = '\0';
    return len + 1;
}

// Cost of producing the texts alone, so the table can show how much of a fill it is.
Result RunTextsOnly(int rows, int cols)
{
    Result r;
    char text[24];
    const auto t0 = Clock::now();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            r.checksum += static_cast<std::uint64_t>(CellText(static_cast<std::uint64_t>(row) * cols + col, text));
        }
    }
    const auto t1 = Clock::now();
    const double cells = static_cast<double>(rows) * cols;
    r.fillNs = Seconds(t0, t1) * 1e9 / cells;
    r.ok = true;
    return r;
}

Result RunGrid(int rows, int cols)
{
    Result r;
    const double cells = static_cast<double>(rows) * cols;
    const long before = ResidentBytes();
    const auto t0 = Clock::now();
    CGridCtrl grid(rows, cols, 0, 0);
    const auto t1 = Clock::now();
    if (grid.GetRowCount() != rows || grid.GetColumnCount() != cols) return r;
    char text[24];
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            CellText(static_cast<std::uint64_t>(row) * cols + col, text);
            grid.SetItemTextOnly(row, col, text);
        }
    }
    const auto t2 = Clock::now();
    const long after = ResidentBytes();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) r.checksum += static_cast<std::uint64_t>(grid.GetItemText(row, col).GetLength());
    }
    const auto t3 = Clock::now();
    r.constructMs = Seconds(t0, t1) * 1e3;
    r.fillNs = Seconds(t1, t2) * 1e9 / cells;
    r.readNs = Seconds(t2, t3) * 1e9 / cells;
    r.bytes = static_cast<double>(after - before) / cells;
    r.ok = true;
    return r;
}

Result RunQt(int rows, int cols)
{
    Result r;
    const double cells = static_cast<double>(rows) * cols;
    const long before = ResidentBytes();
    const auto t0 = Clock::now();
    QStandardItemModel model(rows, cols);
    const auto t1 = Clock::now();
    char text[24];
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int len = CellText(static_cast<std::uint64_t>(row) * cols + col, text);
            model.setItem(row, col, new QStandardItem(QString::fromLatin1(text, len)));
        }
    }
    const auto t2 = Clock::now();
    const long after = ResidentBytes();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) r.checksum += static_cast<std::uint64_t>(model.item(row, col)->text().size());
    }
    const auto t3 = Clock::now();
    // The road every view takes: the model's data() for the display role.
    std::uint64_t viaData = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            viaData += static_cast<std::uint64_t>(model.data(model.index(row, col)).toString().size());
        }
    }
    const auto t4 = Clock::now();
    if (viaData != r.checksum) return r;
    r.readViaDataNs = Seconds(t3, t4) * 1e9 / cells;
    r.constructMs = Seconds(t0, t1) * 1e3;
    r.fillNs = Seconds(t1, t2) * 1e9 / cells;
    r.readNs = Seconds(t2, t3) * 1e9 / cells;
    r.bytes = static_cast<double>(after - before) / cells;
    r.ok = true;
    return r;
}

Result RunVector(int rows, int cols)
{
    Result r;
    const double cells = static_cast<double>(rows) * cols;
    const long before = ResidentBytes();
    const auto t0 = Clock::now();
    std::vector<std::string> store(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    const auto t1 = Clock::now();
    char text[24];
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const size_t n = static_cast<size_t>(row) * cols + col;
            const int len = CellText(n, text);
            store[n].assign(text, static_cast<size_t>(len));
        }
    }
    const auto t2 = Clock::now();
    const long after = ResidentBytes();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string copy = store[static_cast<size_t>(row) * cols + col];
            r.checksum += copy.size();
        }
    }
    const auto t3 = Clock::now();
    r.constructMs = Seconds(t0, t1) * 1e3;
    r.fillNs = Seconds(t1, t2) * 1e9 / cells;
    r.readNs = Seconds(t2, t3) * 1e9 / cells;
    r.bytes = static_cast<double>(after - before) / cells;
    r.ok = true;
    return r;
}

// Runs one contender in a child process and hands its result back through a pipe; runs it in
// this process when no child can be made.
Result Isolated(Result (*run)(int, int), int rows, int cols)
{
    int fds[2];
    if (pipe(fds) != 0) return run(rows, cols);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run(rows, cols);
    }
    if (pid == 0) {
        close(fds[0]);
        const Result r = run(rows, cols);
        const ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    Result r;
    size_t got = 0;
    while (got < sizeof r) {
        const ssize_t n = read(fds[0], reinterpret_cast<char*>(&r) + got, sizeof r - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof r || !WIFEXITED(status) || WEXITSTATUS(status) != 0) r = Result{};
    return r;
}

// The best of several runs: the smallest time of each phase; memory and checksum must agree.
void KeepBest(Result& best, const Result& run)
{
    if (!run.ok) {
        best.ok = false;
        return;
    }
    if (best.checksum == 0) {
        best = run;
        return;
    }
    best.constructMs = std::min(best.constructMs, run.constructMs);
    best.fillNs = std::min(best.fillNs, run.fillNs);
    best.readNs = std::min(best.readNs, run.readNs);
    best.readViaDataNs = std::min(best.readViaDataNs, run.readViaDataNs);
    best.bytes = std::min(best.bytes, run.bytes);
    if (best.checksum != run.checksum) best.ok = false;
}

bool ParseCount(const char* text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 100000000) return false;
    out = static_cast<int>(value);
    return true;
}

double BuildNs(const Result& r, double cells) { return r.constructMs * 1e6 / cells + r.fillNs; }

void PrintRow(const char* name, const Result& r, double cells)
{
    if (!r.ok) {
        std::printf("%-24s  failed\n", name);
        return;
    }
    std::printf("%-24s %12.1f %12.1f %12.1f %12.1f %12.1f\n", name, r.constructMs, r.fillNs, BuildNs(r, cells),
                r.readNs, r.bytes);
}

} // namespace

int main(int argc, char** argv)
{
    int rows = 1000000;
    int cols = 10;
    int runs = 3;
    if ((argc > 1 && !ParseCount(argv[1], rows)) || (argc > 2 && !ParseCount(argv[2], cols)) ||
        (argc > 3 && (!ParseCount(argv[3], runs) || runs > 100)) || argc > 4 ||
        static_cast<long long>(rows) * cols > 200000000LL) {
        std::fprintf(stderr, "usage: %s [ROWS [COLS [RUNS]]]  (at most 200000000 cells, 1 to 100 runs)\n", argv[0]);
        return 2;
    }
    const double cells = static_cast<double>(rows) * cols;

    char longest[24];
    std::printf("cells: %d x %d = %lld, texts \"c<number>\" of 2 to %d bytes\n", rows, cols,
                static_cast<long long>(rows) * cols, CellText(static_cast<std::uint64_t>(rows) * cols - 1, longest));
    Result texts;
    Result grid;
    Result qt;
    Result vec;
    for (int run = 0; run < runs; ++run) {
        KeepBest(texts, Isolated(RunTextsOnly, rows, cols));
        KeepBest(grid, Isolated(RunGrid, rows, cols));
        KeepBest(qt, Isolated(RunQt, rows, cols));
        KeepBest(vec, Isolated(RunVector, rows, cols));
    }

    std::printf("best of %d run%s; build = construct + fill\n\n%-24s %12s %12s %12s %12s %12s\n", runs,
                runs == 1 ? "" : "s", "", "construct ms", "fill ns/cell", "build ns/cell", "read ns/cell", "bytes/cell");
    PrintRow("CGridCtrl", grid, cells);
    PrintRow("QStandardItemModel", qt, cells);
    if (qt.ok) std::printf("%-24s %12s %12s %12s %12.1f\n", "  read through data()", "", "", "", qt.readViaDataNs);
    PrintRow("vector<std::string>", vec, cells);
    std::printf("%-24s %12s %12.1f   (included in every fill)\n", "texts alone", "", texts.fillNs);

    if (grid.ok && qt.ok) {
        std::printf("\nQt / grid: fill %.2fx, build %.2fx, read %.2fx (through data(): %.2fx), bytes %.2fx\n",
                    qt.fillNs / grid.fillNs, BuildNs(qt, cells) / BuildNs(grid, cells), qt.readNs / grid.readNs,
                    qt.readViaDataNs / grid.readNs, qt.bytes / grid.bytes);
        std::printf("goals: fill and read at least 2x, bytes at least 2x, a plain grid cell at most 64 bytes (%.1f)\n",
                    grid.bytes);
    }
    const bool same = grid.ok && qt.ok && vec.ok && grid.checksum == texts.checksum && qt.checksum == texts.checksum &&
                      vec.checksum == texts.checksum;
    if (!same) {
        std::printf("\nread-back check FAILED: text bytes %llu (grid %llu, Qt %llu, vector %llu)\n",
                    static_cast<unsigned long long>(texts.checksum), static_cast<unsigned long long>(grid.checksum),
                    static_cast<unsigned long long>(qt.checksum), static_cast<unsigned long long>(vec.checksum));
        return 1;
    }
    return 0;
}
