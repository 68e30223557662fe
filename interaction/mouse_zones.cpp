/*
 * Answers which usable part of a cell the pointer is on, reading the grid's current cell types,
 * states and child rows and keeping nothing between calls. UsableControl needs only the cell,
 * while the two strip tests also need the merged rectangle and the point from the caller. The
 * strips compare x alone, so the caller has to have established that the point is in the cell's
 * rows.
 */
#include "interaction/mouse_zones.h"

namespace ardeno::detail {

namespace {

constexpr int kZoneWidth = 16;

} // namespace

CellControl UsableControl(CGridCtrl& grid, const CCellID& cell)
{
    if (!grid.IsValid(cell)) return CellControl::None;
    // State, fix type and cell type all come from the head, so every cell of a merged block gives
    // the same answer.
    const CCellID head = grid.GetCellMergeHead(cell);
    const bool readOnly = (grid.GetItemState(head.row, head.col) & GVS_READONLY) != 0;
    switch (grid.GetCellTypeMergedHead(cell.row, cell.col)) {
    case CT_CHECKBOX:
        return !readOnly || grid.GetCellFixType(head.row, head.col) != 0 ? CellControl::CheckBox : CellControl::None;
    case CT_RADIO:
        return !readOnly || grid.GetCellFixType(head.row, head.col) != 0 ? CellControl::Radio : CellControl::None;
    case CT_BUTTON: return readOnly ? CellControl::None : CellControl::PushButton;
    default: return CellControl::None;
    }
}

bool InTreeToggle(CGridCtrl& grid, const CCellID& cell, const CRect& merged, CPoint point)
{
    const CGridCell* data = grid.GetCell(cell.row, cell.col);
    const CGridCell::Extra* extra = data ? data->GetExtra() : nullptr;
    // With merged.left at 40, x up to 55 counts.
    return extra && !extra->children.empty() && point.x < merged.left + kZoneWidth;
}

bool InButtonZone(CGridCtrl& grid, const CCellID& cell, const CRect& merged, CPoint point)
{
    bool hasZone = false;
    switch (grid.GetCellType(cell.row, cell.col)) {
    case CT_COMBO:
    case CT_EDITCOMBO:
    case CT_FILEBUTTON:
    case CT_DIRECTORY: hasZone = CGridCtrl::GetComboButton() != 0; break;
    case CT_ROTATECOMBO:
    case CT_USERDIALOGCOMBO:
    case CT_USERDIALOGCOMBO_EDIT:
    case CT_COLORCOMBO: hasZone = true; break;
    default: break;
    }
    // The left end is exclusive and the right end inclusive, which makes 16 pixels: with
    // merged.right at 100, x from 85 to 100 counts.
    return hasZone && point.x > merged.right - kZoneWidth && point.x <= merged.right;
}

} // namespace ardeno::detail
