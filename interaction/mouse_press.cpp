// The left-button press: what a click on a cell, a header, a border or a cell's control does.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/links.h>

#include "interaction/mouse_zones.h"
#include "interaction/mouse_state.h"

#include <algorithm>
#include <utility>

namespace {

constexpr long kInnerHeaderAbove = 0x1; // fixType: a header inside the data, its cell below it
constexpr long kInnerHeaderLeft = 0x2;  // fixType: a header inside the data, its cell right of it

// The rows a Shift-click on a check box or radio button changes, [first, end): those strictly
// between the anchor and the click, and the click row. Without an anchor (no focus cell before
// the click) only the click row.
std::pair<int, int> ShiftClickRows(int anchorRow, int clickRow)
{
    if (anchorRow < 0) return {clickRow, clickRow + 1};
    if (anchorRow < clickRow) return {anchorRow + 1, clickRow + 1};
    return {clickRow, anchorRow};
}

} // namespace

int CGridCtrl::SetMouseMode(int nMode)
{
    const int previous = m_pMouse->mode;
    m_pMouse->mode = nMode;
    return previous;
}

int CGridCtrl::GetMouseMode() const
{
    return m_pMouse->mode;
}

// A click on a header inside the data goes to the edit cell it labels; any other cell there
// drops the click (invalid result).
CCellID CGridCtrl::InnerHeaderTarget(CCellID cell) const
{
    const auto follow = [this](CCellID at, int dRow, int dCol) {
        at.row += dRow;
        at.col += dCol;
        if (!IsValid(at)) return CCellID();
        const long next = GetCellFixType(at.row, at.col);
        if (next & kInnerHeaderAbove) ++at.row;
        if (next & kInnerHeaderLeft) ++at.col;
        if (!IsValid(at) || GetCellType(at.row, at.col) != CT_EDIT) return CCellID();
        return at;
    };
    const UINT type = GetCellType(cell.row, cell.col);
    if (type == CT_CHECKBOX || type == CT_RADIO) return cell;
    if (GetCellFixType(cell.row, cell.col) & kInnerHeaderAbove) {
        cell = follow(cell, 1, 0);
        if (!IsValid(cell)) return cell;
    }
    if (GetCellFixType(cell.row, cell.col) & kInnerHeaderLeft) cell = follow(cell, 0, 1);
    return cell;
}

// The focus goes to the clicked cell, or to the nearest non-fixed cell of a header's row or column.
void CGridCtrl::FocusClickedCell(const CCellID& click)
{
    SetFocusCell(std::max(click.row, m_nFixedRows), std::max(click.col, m_nFixedCols), TRUE);
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bRunningThread) return;
    auto& mouse = *m_pMouse;
    mouse.clickPoint = point;
    CCellID click = GetCellFromPt(point, TRUE);
    if (!IsValid(click)) return;
    click = GetCellMergeHead(click);
    mouse.clickCell = click;

    if (GetCellType(click.row, click.col) == CT_LINK) {
        // Opening a link is the job, so even a read-only link cell opens.
        HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        ardeno::OpenLink(GetCell(click.row, click.col)->GetHyperlink());
        ::SetCursor(previous);
        return;
    }

    click = InnerHeaderTarget(click);
    if (!IsValid(click)) return;
    mouse.clickCell = click;

    SetSelectionStartCell((nFlags & MK_SHIFT) ? GetFocusCell() : click);
    SetFocus();

    const ardeno::detail::CellControl control = ardeno::detail::UsableControl(*this, click);
    if (control == ardeno::detail::CellControl::CheckBox) return PressCheckBox(click, nFlags);
    if (control == ardeno::detail::CellControl::Radio) return PressRadio(click, nFlags);
    if (control == ardeno::detail::CellControl::PushButton) {
        SetCapture();
        GetCell(click.row, click.col)->SetExtra(&CGridCell::Extra::pressed, 1);
        RedrawCellIfVisible(click.row, click.col);
        mouse.buttonDown = true;
        mouse.buttonCell = click;
        return;
    }

    CRect merged;
    const bool hasRect = GetCellRect(click, &merged, TRUE) != FALSE;
    if (hasRect && ardeno::detail::InTreeToggle(*this, click, merged, point)) {
        const CGridCell* cell = GetCell(click.row, click.col);
        Clapse(click.row, click.col, cell->GetCollapsed() ? FALSE : TRUE);
    }
    if (hasRect && ardeno::detail::InButtonZone(*this, click, merged, point) && PressButtonZone(click, point)) return;

    if (click == GetFocusCell()) {
        mouse.mode = m_bListMode ? GM_PICK_ROWS : GM_PICK_CELLS;
        return;
    }
    PressForSelection(click, nFlags, point);
}

// A press that selects, or starts sizing a row or column from its border.
void CGridCtrl::PressForSelection(const CCellID& click, UINT nFlags, CPoint point)
{
    auto& mouse = *m_pMouse;
    const bool fixEdit = GetCellType(click.row, click.col) == CT_FIXEDIT;
    if (!mouse.OnBorder()) {
        if (fixEdit) ResetSelectedRange();
        else FocusClickedCell(click);
        NotifyParent(click.row, click.col, 1145);
    }
    SetCapture();
    if (mouse.mode == GM_IDLE) {
        CPoint probe = point;
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(probe)) mouse.HoverBorder(true);
        else if (m_bAllowRowResize && MouseOverRowResizeArea(probe)) mouse.HoverBorder(false);
    }
    if (mouse.OnBorder()) {
        if (!StartBorderDrag(click, point)) mouse.BackToIdle();
        mouse.lastPoint = point;
        return;
    }

    KeepSelectionForPick((nFlags & MK_CONTROL) ? TRUE : FALSE);
    CCellID cell = click;
    if (click.row < m_nFixedRows) {
        if (!fixEdit) OnFixedRowClick(cell);
    } else if (click.col < m_nFixedCols) {
        OnFixedColumnClick(cell);
    } else if (!fixEdit) {
        mouse.mode = m_bListMode ? GM_PICK_ROWS : GM_PICK_CELLS;
        OnSelecting(click);
    }
    mouse.timerId = SetTimer(kGridAutoScrollTimer, mouse.autoScrollInterval);
    mouse.lastPoint = point;
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell)
{
    if (!IsValid(cell)) return;
    SetMouseMode(cell.row < m_nFixedRows ? GM_PICK_ALL : GM_PICK_ROWS);
    OnSelecting(cell);
}

// The rightmost strip of a list, file, folder, colour or user-dialog cell opens its editor.
bool CGridCtrl::PressButtonZone(const CCellID& click, CPoint point)
{
    auto& mouse = *m_pMouse;
    if (click != GetFocusCell()) SetCapture();
    if (!mouse.OnBorder()) {
        ResetSelectedRange();
        FocusClickedCell(click);
    }
    mouse.lastPoint = point;
    // The double click opens the editor once this press and its release are over.
    PostMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    return true;
}

// ---- Check boxes and radio buttons -------------------------------------------------------------

void CGridCtrl::PressCheckBox(const CCellID& click, UINT nFlags)
{
    const auto invert = [this, &click](int row) {
        CGridCell* cell = GetCell(row, click.col);
        if (!cell) return;
        cell->SetExtra(&CGridCell::Extra::lParam, cell->GetLParam() == 0 ? 1L : 0L);
        NotifyParent(row, click.col, 1130);
        RedrawCellIfVisible(row, click.col);
    };
    if (click.row < m_nFixedRows) CheckAllFromFixedRow(click.row, click.col);
    if (nFlags & MK_SHIFT) {
        FocusClickedCell(click);
        const auto [first, end] = ShiftClickRows(GetSelectionStartCell().row, click.row);
        for (int row = first; row < end; ++row) invert(row);
    } else {
        ResetSelectedRange();
        FocusClickedCell(click);
        invert(click.row);
    }
    NotifyParent(click.row, click.col, 1174);
}

void CGridCtrl::RedrawRadioGroup(int nRow, int nCol)
{
    const CGridCell* chosen = GetCell(nRow, nCol);
    if (!chosen || !CanRedraw()) return;
    const CCellRange group = chosen->GetRadioRange();
    const int lastRow = std::min(group.GetMaxRow(), m_nRows - 1);
    const int lastCol = std::min(group.GetMaxCol(), m_nCols - 1);
    for (int row = std::max(group.GetMinRow(), 0); row <= lastRow; ++row)
        for (int col = std::max(group.GetMinCol(), 0); col <= lastCol; ++col)
            if (GetCellType(row, col) == CT_RADIO) RedrawCellIfVisible(row, col);
}

void CGridCtrl::PressRadio(const CCellID& click, UINT nFlags)
{
    const auto choose = [this, &click](int row, bool notify) {
        if (!GetCell(row, click.col)) return;
        SetRadio(row, click.col);
        if (notify) NotifyParent(row, click.col, 1130);
        RedrawRadioGroup(row, click.col);
    };
    const int type = m_nTypeAutoCheckAllOnFixCheck;
    if (m_bAutoCheckAllOnFixCheck && click.row < m_nFixedRows && type >= 0 && type <= 3) {
        // Every radio button of the column below joins the header's choice.
        const bool onlyEditable = type == 0 || type == 2;
        const bool notify = type == 0 || type == 1;
        for (int row = m_nFixedRows; row < m_nRows; ++row) {
            if (onlyEditable && !IsCellEditable(row, click.col)) continue;
            if (!onlyEditable && GetCellLParam(row, click.col) != 0) continue;
            choose(row, notify);
        }
    }
    if (nFlags & MK_SHIFT) {
        FocusClickedCell(click);
        const auto [first, end] = ShiftClickRows(GetSelectionStartCell().row, click.row);
        for (int row = first; row < end; ++row) choose(row, true);
    } else {
        ResetSelectedRange();
        FocusClickedCell(click);
        choose(click.row, true);
    }
    NotifyParent(click.row, click.col, 1175);
}
