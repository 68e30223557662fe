// What a monkey run compares and checks: the grid's texts and dimensions, and the invariants of
// its merged blocks, focus and selection.
#pragma once

#include <ardeno/gridctrl.h>

#include <string>
#include <vector>

namespace monkey {

struct Snapshot {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<std::string> texts; // row by row
};

Snapshot Take(CGridCtrl& grid);

// Empty when equal; otherwise the first difference.
std::string Compare(const Snapshot& expected, const Snapshot& actual);

// Empty when the grid is consistent; otherwise what is broken.
std::string CheckInvariants(CGridCtrl& grid);

} // namespace monkey
