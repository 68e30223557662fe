// What one evaluation of a formula shares between the cells it reaches.
//
// A formula's references are read through the grid, which may evaluate the referenced cell's own
// formula. While a top-level evaluation runs, every cell value it computes is kept, so a cell
// reached along several paths is computed once, and a cell reached again while it is still being
// computed (a cycle) reads as 0.
//
// Nested evaluations recurse only to a fixed depth. A reference met deeper than that aborts the
// current attempt: every further reference reads 0, nothing computed from then on is kept, and
// the attempt runs out quickly. The driver then computes that cell first, on its own, and
// repeats the attempt, which now finds the value kept. Long chains of references thus cost a
// bounded stack and linear time.
//
// Messages written during an attempt are kept in logs and printed when the top-level evaluation
// ends, so an aborted attempt prints nothing twice. A kept cell's log is printed where the cell
// is first used, as a plain recursive evaluation would print it.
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


    // A log item is a message (>= 0) or the log of kept entry i (written -(i + 1)).
    struct Log {
        std::vector<int> items;
        std::vector<int> spliced; // entries whose logs this one took in
    };

    struct Entry {
        double value = 0;
        std::vector<int> items;
        bool spliced = false;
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

    void Report(CalcMessage message) { log->items.push_back(static_cast<int>(message)); }

    // Takes kept entry `index` into the current log, the first time it is used.
    void Splice(int index)
    {
        Entry& entry = entries[static_cast<std::size_t>(index)];
        if (entry.spliced) return;
        entry.spliced = true;
        log->items.push_back(-(index + 1));
        log->spliced.push_back(index);
    }

    // A log that is thrown away gives its entries back, so their messages are printed where
    // they are used next.
    void Abandon(const Log& abandoned)
    {
        for (int index : abandoned.spliced) entries[static_cast<std::size_t>(index)].spliced = false;
    }

    // Keeps a computed value; returns its entry index.
    int Keep(std::uint64_t key, double value, std::vector<int> items)
    {
        const int index = static_cast<int>(entries.size());
        entries.push_back(Entry{value, std::move(items), false});
        cells[key] = index;
        return index;
    }

    // Prints a finished log with every log it took in.
    void Print(const std::vector<int>& items) const;

    void Reset()
    {
        active = false;
        stageDepth = 0;
        aborting = false;
        log = nullptr;
        cells.clear();
        entries.clear();
    }
};

} // namespace ardeno::detail
