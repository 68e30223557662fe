// Keys on the grid: focus movement (Shift extends the selection from its anchor), Tab and Enter,
// Delete, F2, the Ctrl shortcuts, and typed characters that edit or toggle the focus cell.
#include <ardeno/gridctrl.h>

#include "interaction/keyboard_steps.h"
#include "interaction/mouse_state.h"

#include <algorithm>

using ardeno::detail::IsEditLike;

namespace {

bool KeyHeld(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const CCellID focus = GetFocusCell();
    if (!IsValid(focus)) return CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    const bool ctrl = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
    if (ctrl) {
        switch (nChar) {
        case 'A': SelectAllCells(); break;
        case 'C': OnEditCopy(); break;
        case 'X': OnEditCut(); break;
        case 'V': OnEditPaste(); break;
        case 'Z': OnUnDo(); return;
        case 'Y': OnReDo(); return;
        case 'F':
            if (OnEditFind()) return;
            break;
        default: break;
        }
    }
    SetColumnSkipStep(nChar == VK_LEFT ? -1 : 1);
    if (nChar == VK_RETURN && m_bReturnPass) nChar = m_bReturnPassRight ? VK_RIGHT : VK_DOWN;

    bool wrapped = false;
    const CCellID target = ChkUseCell(KeyTarget(nChar, shift, ctrl, wrapped));
    if (!IsValid(target) || target == focus) return;

    auto& mouse = *m_pMouse;
    if (mouse.mode == GM_IDLE) {
        KeepSelectionForPick(FALSE);
        mouse.mode = m_bListMode ? GM_PICK_ROWS : GM_PICK_CELLS;
        if (!shift || nChar == VK_TAB) SetSelectionStartCell(target);
        // A focus set without a selection anchors the first Shift step itself.
        else if (!IsValid(GetSelectionStartCell())) SetSelectionStartCell(focus);
        OnSelecting(target);
        mouse.mode = GM_IDLE;
    }
    SetFocusCell(target, TRUE);
    if (IsCellVisible(target)) return;

    CCellID shown = target;
    EnsureVisible(shown);
    switch (nChar) {
    case VK_TAB:
        if (wrapped && shift) {
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        } else if (wrapped) {
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            SendMessage(WM_HSCROLL, SB_LEFT, 0);
        } else {
            SendMessage(WM_HSCROLL, shift ? SB_LINELEFT : SB_LINERIGHT, 0);
        }
        break;
    case VK_LEFT: SendMessage(WM_HSCROLL, SB_LINELEFT, 0); break;
    case VK_RIGHT: SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); break;
    case VK_UP: SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
    case VK_DOWN: SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
    default: break;
    }
    Invalidate();
}

// The focus candidate for a key (before the head of its block is taken); keys that do not move
// the focus act here and leave it where it is.
CCellID CGridCtrl::KeyTarget(UINT nChar, bool bShift, bool bCtrl, bool& bWrap)
{
    namespace steps = ardeno::detail;
    const CCellID focus = GetFocusCell();
    const bool editLike = IsEditLike(GetCellType(focus.row, focus.col));
    const int lastRow = m_nRows - 1;
    switch (nChar) {
    case VK_F2: OnEditCell(focus.row, focus.col, VK_LBUTTON, 0); return focus;
    case VK_DELETE:
        if (editLike) DeleteByKey();
        return focus;
    case VK_TAB:
        if (!editLike) return focus;
        return bShift ? steps::StepBackTab(*this, focus, bWrap) : steps::StepTab(*this, focus, bWrap);
    case VK_DOWN: return steps::StepDown(*this, focus);
    case VK_UP: return steps::StepUp(*this, focus);
    case VK_RIGHT: return steps::StepRight(*this, focus);
    case VK_LEFT: return steps::StepLeft(*this, focus);
    case VK_NEXT:
    case VK_PRIOR: {
        const bool down = nChar == VK_NEXT;
        int row = focus.row;
        if (bCtrl) {
            SendMessage(WM_VSCROLL, down ? SB_BOTTOM : SB_TOP, 0);
            row = down ? lastRow : m_nFixedRows;
        } else {
            // The focus moves as far as the view did; at the end of the view, to the end.
            const int top = GetTopleftNonFixedCell().row;
            SendMessage(WM_VSCROLL, down ? SB_PAGEDOWN : SB_PAGEUP, 0);
            const int moved = GetTopleftNonFixedCell().row - top;
            if (moved == 0) row = down ? lastRow : m_nFixedRows;
            else row = std::clamp(row + moved, m_nFixedRows, lastRow);
        }
        if (GetRowHeight(row) == 0) row = down ? std::max(row - 1, 0) : std::min(row + 1, lastRow);
        return CCellID(row, focus.col);
    }
    case VK_HOME: return CCellID(focus.row, m_nFixedCols);
    case VK_END: return steps::StepEnd(*this, focus);
    default: CWnd::OnKeyDown(nChar, 1, 0); return focus;
    }
}

// Delete clears the selected cells, or else the focus cell when it may be edited.
void CGridCtrl::DeleteByKey()
{
    if (IsValid(GetSelectedCellRange())) return CutSelectedText();
    const CCellID focus = GetFocusCell();
    if (!IsCellEditable(focus)) return;
    NotifyParent(focus.row, focus.col, -105);
    SetItemText(focus.row, focus.col, "");
    SetModified(TRUE, focus.row, focus.col);
    NotifyParent(focus.row, focus.col, -106);
    RedrawCellIfVisible(focus.row, focus.col);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const CCellID focus = GetFocusCell();
    const bool handled = !KeyHeld(VK_CONTROL) && m_pMouse->mode == GM_IDLE && IsValid(focus) &&
                         !(nChar == '\t' && m_bHandleTabKey);
    if (handled) {
        if (!IsEditLike(GetCellType(focus.row, focus.col))) {
            if (nChar == ' ') ToggleByChar(focus);
        } else if (!(nChar == '\r' && m_bReturnPass)) {
            OnEditCell(focus.row, focus.col, nChar, 0);
        }
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// Space toggles a check box (read-only or not) or chooses a radio button.
void CGridCtrl::ToggleByChar(const CCellID& cell)
{
    CGridCell* data = GetCell(cell.row, cell.col);
    if (!data) return;
    if (data->GetType() == CT_CHECKBOX) {
        data->SetExtra(&CGridCell::Extra::lParam, data->GetLParam() == 0 ? 1L : 0L);
        NotifyParent(cell.row, cell.col, 1130);
        RedrawCellIfVisible(cell.row, cell.col);
    } else if (data->GetType() == CT_RADIO) {
        SetRadio(cell.row, cell.col);
        NotifyParent(cell.row, cell.col, 1130);
        RedrawRadioGroup(cell.row, cell.col);
    }
}

UINT CGridCtrl::OnGetDlgCode()
{
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bHandleTabKey && !KeyHeld(VK_CONTROL)) code |= DLGC_WANTTAB;
    return code;
}
