// What evaluations of formulas share between the cells they reach.
//
// A formula's references are read through the grid, which may evaluate the referenced cell's own
// formula. While a top-level evaluation runs, every cell value it computes is kept, so a cell
// reached along several paths is computed once, and a cell reached again while it is still being
// computed (a cycle) reads as 0.
//
// A pass (one paint, one UpdateData) spans many top-level evaluations. Within it the values that
// met no cycle are kept from one evaluation to the next: such a value is what evaluating the cell
// afresh gives, wherever the cell is reached from. A value that read a cell in progress depends on
// where it was reached from and lives only until its evaluation ends. Any change of a cell's text
// or of the grid's structure (CGridCell::ContentVersion) drops what is kept.
//
// Nested evaluations recurse only to a fixed depth. A reference met deeper than that aborts the
// current attempt: every further reference reads 0, nothing computed from then on is kept, and
// the attempt runs out quickly. The driver then computes that cell first, on its own, and
// repeats the attempt, which now finds the value kept. Long chains of references thus cost a
// bounded stack and linear time.
//
// Messages written during an evaluation are kept in logs and printed when the top-level
// evaluation ends, so an aborted attempt prints nothing twice. A log records every use of a kept
// value; printing takes in a kept value's log where the value is first used in that evaluation,
// as a plain recursive evaluation prints it, and each top-level evaluation prints all it used.
#pragma once

#include "calc/calc_messages.h"
#include "model/cell_key.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ardeno::detail {

struct CalcState {
    // Stage depth beyond which a reference to a formula cell is deferred.
    static constexpr int kNestingBudget = 192;

    // A log item is a message (>= 0) or a use of kept entry i (written -(i + 1)).
    using Log = std::vector<int>;

    struct Entry {
        double value = 0;
        Log log;
        bool clean = false;           // met no cell in progress, used only clean entries
        std::uint64_t printedIn = 0;  // the print that last took this log in
    };

    bool active = false;
    int stageDepth = 0;
    // Set when the attempt is aborted, with the cell to compute first.
    bool aborting = false;
    std::uint64_t deferredKey = 0;
    Log* log = nullptr;
    // Kept entries by cell; kInProgress for a cell whose value is being computed.
    static constexpr int kInProgress = -1;
    std::unordered_map<std::uint64_t, int> cells;
    std::vector<Entry> entries;
    // Counts the reads that make a value depend on where it was reached from: a cell in
    // progress, or a kept value that did. A computation that sees the count move is not clean.
    std::uint64_t contextReads = 0;
    // Entries that are not clean, dropped when their top-level evaluation ends.
    std::vector<std::uint64_t> contextKeys;

    // Open passes, and what the kept entries were computed from.
    int passDepth = 0;
    std::uint64_t keptVersion = 0;
    bool keptWithMessages = true;
    std::uint64_t prints = 0;

    void Report(CalcMessage message)
    {
        if (log) log->push_back(static_cast<int>(message));
    }
    // Without messages there is nothing to print, so uses are not logged.
    void Use(int index)
    {
        if (log && keptWithMessages) log->push_back(-(index + 1));
        if (!entries[static_cast<std::size_t>(index)].clean) ++contextReads;
    }

    // Keeps a computed value; returns its entry index.
    int Keep(std::uint64_t key, double value, Log items, bool clean)
    {
        const int index = static_cast<int>(entries.size());
        entries.push_back(Entry{value, std::move(items), clean, 0});
        cells[key] = index;
        if (!clean) contextKeys.push_back(key);
        return index;
    }

    // Prints a finished log with the logs of the entries it used.
    void Print(const Log& items);

    // A top-level evaluation begins: what is kept must still hold.
    void BeginEvaluation(std::uint64_t version, bool messages);
    // It ended: inside a pass the clean entries stay, otherwise nothing does.
    void EndEvaluation();

    void Clear()
    {
        cells.clear();
        entries.clear();
        contextKeys.clear();
    }
};

// Keeps formula values between the evaluations of one paint or one exchange.
class FormulaPass {
public:
    explicit FormulaPass(CalcState& state) : state_(state) { ++state_.passDepth; }
    ~FormulaPass()
    {
        if (--state_.passDepth == 0 && !state_.active) state_.Clear();
    }
    FormulaPass(const FormulaPass&) = delete;
    FormulaPass& operator=(const FormulaPass&) = delete;

private:
    CalcState& state_;
};

} // namespace ardeno::detail
