// Editing services benchmark, each figure beside a peer measured in the same run:
// - sorting ROWS rows by a text column (random, sorted, reversed and all-equal texts) beside
//   std::sort of pointers to the same strings;
// - copying and pasting a 1000 x 100 selection beside building and splitting the same text
//   from a plain std::vector<std::string>;
// - undoing and redoing 100000 text changes beside swapping the same texts in and out of a
//   plain undo list.
//
//     bench_editing [ROWS]        default 1000000
//
// Every figure is the best of three runs.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/clipboard.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Best of three: `prepare` runs untimed before each timed `run`.
double Best(const std::function<void()>& prepare, const std::function<void()>& run)
{
    // Larger than any real time, so the first run replaces it.
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        prepare();
        const auto start = Clock::now();
        run();
        best = std::min(best, Milliseconds(start, Clock::now()));
    }
    return best;
}

// Gives `count` texts in the order that `shape` names; a name other than the first three gives
// equal texts. The numbers are padded with zeros to ten digits, so byte order is number order: 7
// becomes t0000000007, which sorts before t0000000010.
std::vector<std::string> MakeTexts(const char* shape, int count)
{
    std::vector<std::string> texts(static_cast<size_t>(count));
    // The fixed seed gives the same random texts each time, so figures from separate runs compare.
    std::mt19937 random(12345);
    const std::string name = shape;
    for (int i = 0; i < count; ++i) {
        char buffer[32];
        if (name == "random") {
            // The generator gives 32 bits, at most 4294967295, which just fills the ten digits.
            std::snprintf(buffer, sizeof buffer, "t%010u", static_cast<unsigned>(random()));
        } else if (name == "sorted") {
            std::snprintf(buffer, sizeof buffer, "t%010d", i);
        } else if (name == "reversed") {
            std::snprintf(buffer, sizeof buffer, "t%010d", count - i);
        } else {
            std::snprintf(buffer, sizeof buffer, "same text");
        }
        texts[static_cast<size_t>(i)] = buffer;
    }
    return texts;
}

void SortFigures(int rows)
{
    std::printf("Sort %d rows by a text column (ms, best of 3)\n", rows);
    std::printf("  %-10s %12s %12s %8s\n", "texts", "SortTextItems", "std::sort", "ratio");
    for (const char* shape : {"random", "sorted", "reversed", "all-equal"}) {
        const std::vector<std::string> texts = MakeTexts(shape, rows);
        CGridCtrl grid(rows + 1, 2, 1, 0);
        // Runs again before each timed sort. Without it the second and third runs would get the
        // column already sorted, and the best of three would be the time for sorted input.
        auto fill = [&] {
            for (int row = 1; row <= rows; ++row) grid.SetItemTextOnly(row, 1, texts[static_cast<size_t>(row - 1)].c_str());
        };
        const double gridMs = Best(fill, [&] { grid.SortTextItems(1, TRUE); });

        std::vector<const char*> pointers;
        // Undoes the order left by the grid's own sort, then gathers the pointers anew, so no
        // pointer is kept across a change of the cell texts.
        auto point = [&] {
            fill();
            pointers.clear();
            for (int row = 1; row <= rows; ++row) pointers.push_back(grid.GetCell(row, 1)->GetTextCStr());
        };
        // Moves pointers alone; the cells keep their places.
        const double stdMs = Best(point, [&] {
            std::sort(pointers.begin(), pointers.end(), [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
        });
        // A ratio above 1 means that the grid took longer than the peer.
        std::printf("  %-10s %12.1f %12.1f %8.2f\n", shape, gridMs, stdMs, gridMs / stdMs);
    }
}

void ClipboardFigures()
{
    const int rows = 1000, cols = 100;
    CGridCtrl grid(rows + 1, cols + 1, 1, 1);
    std::vector<std::string> plain(static_cast<size_t>(rows * cols));
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const std::string text = "r" + std::to_string(row) + "c" + std::to_string(col);
            grid.SetItemTextOnly(row, col, text.c_str());
            // The plain copy has no header row or column: row 2, column 3 lands at 1 * 100 + 2 =
            // 102.
            plain[static_cast<size_t>((row - 1) * cols + col - 1)] = text;
        }
    grid.SetShowMsgPasteTextToGrid(FALSE);

    // The copy is measured before the paste because it supplies the clipboard text that the paste
    // needs; main has cleared the clipboard.
    const double copyMs = Best([&] { grid.SetSelectedRange(1, 1, rows, cols); }, [&] { grid.OnEditCopy(); });
    // Each paste starts from the same state: no selection, the focus on the first data cell and an
    // empty history.
    const double pasteMs = Best(
        [&] {
            grid.ResetSelectedRange();
            grid.SetFocusCell(1, 1);
            grid.ClearHistory();
        },
        [&] { grid.OnEditPaste(); });

    std::string text;
    // The text is emptied before each run, or the three runs would append to one another. The last
    // run leaves it complete for the split below.
    const double buildMs = Best([&] { text.clear(); }, [&] {
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                // Separators stand between fields and not after them: 99 tabs in each of 1000 rows
                // and 999 line breaks make 99,999 for 100,000 cells.
                if (col) text.push_back('\t');
                text += plain[static_cast<size_t>(row * cols + col)];
            }
            if (row + 1 < rows) text.push_back('\n');
        }
    });
    std::vector<std::string> target(plain.size());
    const double splitMs = Best([] {}, [&] {
        size_t start = 0, index = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            // The end of the text closes the last field, which has no separator after it. That
            // makes 99,999 + 1 fields, exactly the size of target, so index stays in range.
            if (i == text.size() || text[i] == '\t' || text[i] == '\n') {
                target[index++].assign(text, start, i - start);
                start = i + 1;
            }
        }
    });
    std::printf("Copy and paste a %d x %d selection (ms, best of 3)\n", rows, cols);
    std::printf("  %-10s %12s %12s %8s\n", "", "grid", "plain", "ratio");
    std::printf("  %-10s %12.1f %12.1f %8.2f\n", "copy", copyMs, buildMs, copyMs / buildMs);
    std::printf("  %-10s %12.1f %12.1f %8.2f\n", "paste", pasteMs, splitMs, pasteMs / splitMs);
}

void UndoFigures()
{
    const int changes = 100000;
    const int rows = 1000, cols = 100;
    CGridCtrl grid(rows + 1, cols + 1, 1, 1);
    // Fills column by column: change 999 goes to row 1000 of column 1, change 1000 to row 1 of
    // column 2. As changes equals rows * cols, each data cell is changed once.
    auto record = [&] {
        grid.ClearHistory();
        for (int i = 0; i < changes; ++i) grid.SetItemText(1 + i % rows, 1 + (i / rows) % cols, std::to_string(i).c_str());
    };
    // Recorded once and not before each run, since undoing everything and redoing it brings the
    // grid back to where the next run starts.
    record();
    const double undoMs = Best([] {}, [&] {
        grid.OnAllUndo();
        while (grid.GetHistoryPosition() + 1 < grid.GetHistoryCount()) grid.OnReDo();
    });

    std::vector<std::string> cells(static_cast<size_t>(rows * cols));
    // A cell's index and the text that the cell does not hold at the moment: the old one after a
    // change, the new one after an undo.
    struct Change {
        size_t cell;
        std::string text;
    };
    std::vector<Change> list;
    for (int i = 0; i < changes; ++i) {
        const size_t cell = static_cast<size_t>((i % rows) * cols + (i / rows) % cols);
        // The old text has to be saved before the next line overwrites it.
        list.push_back({cell, cells[cell]});
        cells[cell] = std::to_string(i);
    }
    const double plainMs = Best([] {}, [&] {
        // Undo walks back from the newest change and redo forward from the oldest. Each swap
        // trades the cell's text with the stored one, so after both loops cells and list are as
        // before and the next run needs no preparation.
        for (auto it = list.rbegin(); it != list.rend(); ++it) std::swap(cells[it->cell], it->text);
        for (auto& change : list) std::swap(cells[change.cell], change.text);
    });
    std::printf("Undo then redo %d text changes, one step each (ms, best of 3)\n", changes);
    std::printf("  %-10s %12s %12s %8s\n", "", "grid", "plain", "ratio");
    std::printf("  %-10s %12.1f %12.1f %8.2f\n", "undo+redo", undoMs, plainMs, undoMs / plainMs);
}

} // namespace

int main(int argc, char** argv)
{
    // An argument that is no number reads as 0 and is raised to 2, the smallest sort measured.
    const int rows = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000000;
    ardeno::ClearClipboard();
    SortFigures(rows);
    ClipboardFigures();
    UndoFigures();
    return 0;
}
