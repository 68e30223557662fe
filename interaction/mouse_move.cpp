// Moving the pointer: extending a drag selection, following a border band, hovering borders and
// cell controls, and offering the title and memo tips.
#include <ardeno/gridctrl.h>

#include "interaction/mouse_state.h"
#include "interaction/mouse_zones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr UINT kCellCursor = 17107;
constexpr UINT kHandCursor = 17118;
constexpr UINT kCheckCursor = 17119;
constexpr UINT kRadioCursor = 17120;

void ShowLibraryCursor(UINT id)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

} // namespace

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bRunningThread) return;
    auto& mouse = *m_pMouse;
    if ((nFlags & MK_LBUTTON) && mouse.mode != GM_IDLE) {
        if (IsValid(mouse.clickCell)) {
            if (mouse.mode == GM_PICK_COLUMNS || mouse.mode == GM_PICK_ROWS || mouse.mode == GM_PICK_CELLS) {
                const CCellID cell = GetCellFromPt(point, TRUE);
                if (IsValid(cell) && cell != GetFocusCell()) {
                    OnSelecting(cell);
                    if (!IsCellFixed(cell.row, cell.col)) SetFocusCell(cell, TRUE);
                }
            } else if (mouse.Dragging()) {
                MoveSizingBand(point);
            }
        }
    } else {
        HoverBorders(point);
        if (mouse.mode == GM_IDLE) OfferTips(point);
        UpdateHoverFlags(point);
        if (mouse.mode == GM_IDLE) ShowCursorAt(point);
    }
    mouse.lastPoint = point;
}

// Over a column border in the headers the column can be sized, over a row border the row.
void CGridCtrl::HoverBorders(CPoint point)
{
    auto& mouse = *m_pMouse;
    CPoint probe = point;
    if (m_bAllowColumnResize && MouseOverColumnResizeArea(probe)) {
        if (mouse.mode != GM_COLUMN_BORDER) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            mouse.HoverBorder(true);
        }
    } else if (m_bAllowRowResize && MouseOverRowResizeArea(probe)) {
        if (mouse.mode != GM_ROW_BORDER) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
            mouse.HoverBorder(false);
        }
    } else if (mouse.mode != GM_IDLE) {
        ShowLibraryCursor(kCellCursor);
        mouse.BackToIdle();
    }
}

void CGridCtrl::UpdateHoverFlags(CPoint point)
{
    auto& mouse = *m_pMouse;
    const auto control = ardeno::detail::UsableControl(*this, GetCellFromPt(point, TRUE));
    mouse.overCheck = control == ardeno::detail::CellControl::CheckBox;
    mouse.overRadio = control == ardeno::detail::CellControl::Radio;
    mouse.overButton = control == ardeno::detail::CellControl::PushButton;
}

// The cursor of the cell under the point: a box, a circle or a hand over what a click uses.
void CGridCtrl::ShowCursorAt(CPoint point)
{
    const auto& mouse = *m_pMouse;
    if (mouse.overCheck) return ShowLibraryCursor(kCheckCursor);
    if (mouse.overRadio) return ShowLibraryCursor(kRadioCursor);
    const CCellID cell = GetCellFromPt(point, TRUE);
    const bool link = IsValid(cell) && GetCellTypeMergedHead(cell.row, cell.col) == CT_LINK;
    ShowLibraryCursor(mouse.overButton || link ? kHandCursor : kCellCursor);
}

BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT) return CWnd::OnSetCursor(pWnd, nHitTest, message);
    const int mode = m_pMouse->mode;
    if (mode == GM_ROW_BORDER) ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
    else if (mode == GM_COLUMN_BORDER) ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
    else if (pWnd == this) {
        CPoint point;
        GetCursorPos(&point);
        ScreenToClient(&point);
        ShowCursorAt(point);
    }
    return TRUE;
}

// The title tip shows the text of a cell that does not fit, as the cell shows it; the memo
// tip the memo of the cell whose mark is under the pointer.
void CGridCtrl::OfferTips(CPoint point)
{
    const CCellID memoCell = GetCellFromPtOfMemo(point, TRUE);
    OfferMemoTip(IsValid(memoCell) ? GetItemMemo(memoCell.row, memoCell.col) : CString());
    if (!m_bTitleTips) return;
    CCellID cell = GetCellFromPt(point, TRUE);
    if (!IsValid(cell)) return;
    cell = GetCellMergeHead(cell);
    const CGridCell* data = GetCell(cell.row, cell.col);
    CRect textRect;
    CRect cellRect;
    if (!data || data->GetEditing() || !GetTextRect(cell, &textRect) || !GetCellRect(cell, &cellRect, TRUE)) return;
    CString text = GetItemText(cell.row, cell.col);
    if (text.Find('=') == 0) text = DoCompile(text);
    const long decimals = data->GetDecimalPoint();
    if (decimals >= 0 && !text.IsEmpty()) {
        // Past 15 decimals a double has no digits left to round.
        const double scale = std::pow(10.0, static_cast<double>(std::min(decimals, 15L)));
        const double rounded = std::floor(std::atof(text) * scale + 0.5) / scale;
        text.Format("%g", rounded);
    }
    ShowTitleTip(textRect, text, cellRect, GetItemFont(cell.row, cell.col));
}
