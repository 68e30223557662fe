/*
 * Works out the one cell a navigation key leads to, reading the grid's sizes and merged blocks
 * without moving the focus itself. The arrow and Tab steps first leave the focus cell's block by
 * its head or tail, then pass over hidden rows or columns. At the grid's edge they return the
 * focus, which CGridCtrl::OnKeyDown takes as no move. A result can lie inside another block, so
 * the caller still passes it through ChkUseCell.
 */
#include "interaction/keyboard_steps.h"

namespace ardeno::detail {

namespace {

bool HiddenRow(const CGridCtrl& grid, int row)
{
    return grid.GetRowHeight(row) == 0;
}

bool HiddenCol(const CGridCtrl& grid, int col)
{
    return grid.GetColumnWidth(col) == 0;
}

// Walks right from `col` over hidden columns; a hidden last column goes back one, and to
// `stay` when that one is hidden too.
int VisibleColumnRightFrom(const CGridCtrl& grid, int col, int stay)
{
    const int last = grid.GetColumnCount() - 1;
    while (col < last && HiddenCol(grid, col)) ++col;
    // With columns 4 and 5 of 6 hidden, a step from 3 starts at 4, stops at 5, backs up to 4 and,
    // as that is hidden too, ends at `stay`, 3.
    if (col == last && HiddenCol(grid, col)) {
        --col;
        if (HiddenCol(grid, col)) col = stay;
    }
    return col;
}

// The same leftwards, not past the first non-fixed column.
int VisibleColumnLeftFrom(const CGridCtrl& grid, int col, int stay)
{
    const int first = grid.GetFixedColumnCount();
    while (col > first && HiddenCol(grid, col)) --col;
    if (col == first && HiddenCol(grid, col)) {
        ++col;
        if (HiddenCol(grid, col)) col = stay;
    }
    return col;
}

} // namespace

CCellID StepDown(CGridCtrl& grid, const CCellID& focus)
{
    const int last = grid.GetRowCount() - 1;
    if (focus.row >= last) return focus;
    const CCellID tail = grid.GetCellMergeTail(focus);
    // A block that reaches the last row yields its own tail, so the step stays within the block.
    int row = tail.row < last ? tail.row + 1 : tail.row;
    while (row < last && HiddenRow(grid, row)) ++row;
    if (row == last && HiddenRow(grid, row)) {
        --row;
        if (HiddenRow(grid, row)) row = focus.row;
    }
    // Down goes on from the tail's column and Up from the head's: for a block over columns 2 to 4,
    // that is column 4 or column 2.
    return CCellID(row, tail.col);
}

CCellID StepUp(CGridCtrl& grid, const CCellID& focus)
{
    const int first = grid.GetFixedRowCount();
    if (focus.row <= first) return focus;
    const CCellID head = grid.GetCellMergeHead(focus);
    int row = head.row > first ? head.row - 1 : first;
    while (row > first && HiddenRow(grid, row)) --row;
    if (row == first && HiddenRow(grid, row)) {
        ++row;
        if (HiddenRow(grid, row)) row = focus.row;
    }
    return CCellID(row, head.col);
}

CCellID StepRight(CGridCtrl& grid, const CCellID& focus)
{
    const int last = grid.GetColumnCount() - 1;
    if (focus.col >= last) return focus;
    const CCellID tail = grid.GetCellMergeTail(focus);
    const int col = tail.col < last ? tail.col + 1 : tail.col;
    // The row is the tail's: from a block over rows 3 to 5, Right continues in row 5, while
    // StepLeft continues in row 3.
    return CCellID(tail.row, VisibleColumnRightFrom(grid, col, focus.col));
}

CCellID StepLeft(CGridCtrl& grid, const CCellID& focus)
{
    const int first = grid.GetFixedColumnCount();
    if (focus.col <= first) return focus;
    const CCellID head = grid.GetCellMergeHead(focus);
    const int col = head.col > first ? head.col - 1 : first;
    return CCellID(head.row, VisibleColumnLeftFrom(grid, col, focus.col));
}

// Tab starts right of the block's tail: from the head, one column on would still be inside a
// block merged to the right, and the focus would come back to the head for ever.
CCellID StepTab(CGridCtrl& grid, const CCellID& focus, bool& wrapped)
{
    // Cleared before the early returns, because OnKeyDown chooses how to scroll by this flag.
    wrapped = false;
    const int lastCol = grid.GetColumnCount() - 1;
    const CCellID tail = grid.GetCellMergeTail(focus);
    if (tail.col < lastCol) return CCellID(focus.row, VisibleColumnRightFrom(grid, tail.col + 1, focus.col));
    if (focus.row >= grid.GetRowCount() - 1) return focus;
    wrapped = true;
    return CCellID(focus.row + 1, grid.GetFixedColumnCount());
}

CCellID StepBackTab(CGridCtrl& grid, const CCellID& focus, bool& wrapped)
{
    wrapped = false;
    const int firstCol = grid.GetFixedColumnCount();
    const CCellID head = grid.GetCellMergeHead(focus);
    if (head.col > firstCol) return CCellID(focus.row, VisibleColumnLeftFrom(grid, head.col - 1, focus.col));
    if (focus.row <= grid.GetFixedRowCount()) return focus;
    wrapped = true;
    const int lastCol = grid.GetColumnCount() - 1;
    // `stay` is the last column here, so a walk that finds no visible column still gives a cell in
    // the row above.
    return CCellID(focus.row - 1, VisibleColumnLeftFrom(grid, lastCol, lastCol));
}

CCellID StepEnd(CGridCtrl& grid, const CCellID& focus)
{
    const int last = grid.GetColumnCount() - 1;
    // The test on `last` keeps a one-column grid from yielding column -1.
    const int col = HiddenCol(grid, last) && last > 0 ? last - 1 : last;
    return CCellID(focus.row, col);
}

bool IsEditLike(UINT type)
{
    // CT_COMBO is not in the list, so Tab leaves the focus on such a cell.
    return type == CT_EDIT || type == CT_EDITCOMBO || type == CT_USERDIALOGCOMBO_EDIT;
}

} // namespace ardeno::detail
