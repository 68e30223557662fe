/*
 * Copies a grid's dimensions and texts into a plain value, compares two such values, and checks a
 * live grid for contradictions. Take and CheckInvariants read the grid through its getters, while
 * Compare works on stored copies alone, so a grid can be changed between the two snapshots it is
 * given. Both checks stop at the first problem and return a sentence with the positions or counts
 * that a failure message needs.
 */
#include "monkey/grid_snapshot.h"

#include <set>
#include <utility>

namespace monkey {

Snapshot Take(CGridCtrl& grid)
{
    Snapshot s;
    s.rows = grid.GetRowCount();
    s.cols = grid.GetColumnCount();
    s.fixedRows = grid.GetFixedRowCount();
    s.fixedCols = grid.GetFixedColumnCount();
    // The counts are widened before the multiplication, so the product is not formed in int.
    s.texts.reserve(static_cast<size_t>(s.rows) * static_cast<size_t>(s.cols));
    for (int row = 0; row < s.rows; ++row)
        for (int col = 0; col < s.cols; ++col) {
            const CGridCell* cell = grid.GetCell(row, col);
            // A position without a cell still gets an entry, so the text of (row, col) stays at
            // index row * cols + col.
            s.texts.push_back(cell ? cell->GetText().Str() : std::string("<no cell>"));
        }
    return s;
}

std::string Compare(const Snapshot& expected, const Snapshot& actual)
{
    // The sizes go first: snapshots made by Take with equal sizes hold equally many texts, and the
    // loop below relies on that when it indexes both with i.
    if (expected.rows != actual.rows || expected.cols != actual.cols)
        return "size " + std::to_string(actual.rows) + " x " + std::to_string(actual.cols) + ", expected " +
               std::to_string(expected.rows) + " x " + std::to_string(expected.cols);
    if (expected.fixedRows != actual.fixedRows || expected.fixedCols != actual.fixedCols) return "fixed counts differ";
    // The index is turned back into a position: with 9 columns, i = 21 is row 2, column 3. Without
    // columns Take stores no texts, so the division by cols is not reached.
    for (size_t i = 0; i < expected.texts.size(); ++i)
        if (expected.texts[i] != actual.texts[i])
            return "cell (" + std::to_string(i / static_cast<size_t>(expected.cols)) + ", " +
                   std::to_string(i % static_cast<size_t>(expected.cols)) + ") holds \"" + actual.texts[i] +
                   "\", expected \"" + expected.texts[i] + "\"";
    return {};
}

std::string CheckInvariants(CGridCtrl& grid)
{
    const int rows = grid.GetRowCount();
    const int cols = grid.GetColumnCount();
    if (rows < 0 || cols < 0 || grid.GetFixedRowCount() > rows || grid.GetFixedColumnCount() > cols)
        return "counts out of order";
    std::set<std::pair<int, int>> selected;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            if (!grid.GetCell(row, col)) return "no cell at (" + std::to_string(row) + ", " + std::to_string(col) + ")";
            // A merged block's head is a cell of the grid and its own head.
            const CCellID head = grid.GetCellMergeHead(row, col);
            if (head.IsValid()) {
                if (!grid.IsValid(head)) return "merge head outside the grid";
                // Asking the head for its own head must lead nowhere new, so heads do not form
                // chains. An invalid answer is accepted too.
                const CCellID again = grid.GetCellMergeHead(head.row, head.col);
                if (again.IsValid() && !(again.row == head.row && again.col == head.col))
                    return "merge head of (" + std::to_string(row) + ", " + std::to_string(col) + ") is no head itself";
            }
            const CCellID tail = grid.GetCellMergeTail(row, col);
            if (tail.IsValid() && !grid.IsValid(tail))
                return "merge tail (" + std::to_string(tail.row) + ", " + std::to_string(tail.col) + ") of (" +
                       std::to_string(row) + ", " + std::to_string(col) + ") outside the grid";
            if (grid.IsCellSelected(row, col)) selected.insert({row, col});
        }
    const CCellID focus = grid.GetFocusCell();
    if (focus.IsValid() && !grid.IsValid(focus))
        return "focus (" + std::to_string(focus.row) + ", " + std::to_string(focus.col) + ") outside the grid of " +
               std::to_string(rows) + " x " + std::to_string(cols);
    // Having no focus is written as -1 in both fields; an invalid focus with another value in
    // either field is reported.
    if (!focus.IsValid() && (focus.row != -1 || focus.col != -1)) return "half a focus cell";
    if (grid.GetSelectedCount() != static_cast<int>(selected.size()))
        return "selected count " + std::to_string(grid.GetSelectedCount()) + ", cells selected " +
               std::to_string(selected.size());
    // GetNextItem walks selected cells only, each once, and ends.
    std::set<std::pair<int, int>> walked;
    CCellID cell(-1, -1);
    for (;;) {
        // Each result is the start of the next call. An accepted cell is selected and new, so the
        // loop ends even if GetNextItem went round in circles.
        cell = grid.GetNextItem(cell, GVNI_ALL | GVNI_SELECTED);
        if (!cell.IsValid()) break;
        if (!selected.count({cell.row, cell.col})) return "the selected-cell walk meets a cell that is not selected";
        if (!walked.insert({cell.row, cell.col}).second) return "the selected-cell walk repeats a cell";
    }
    return {};
}

} // namespace monkey
