// The left-button release and the double click.
#include <ardeno/gridctrl.h>

#include "interaction/mouse_state.h"

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    auto& mouse = *m_pMouse;
    // Giving up the capture makes Windows send WM_CAPTURECHANGED at once, and OnCaptureChanged
    // stops the timer; the call below covers a release without capture.
    if (GetCapture() == this) ReleaseCapture();
    StopAutoScroll();

    if (mouse.buttonDown) {
        mouse.buttonDown = false;
        const CCellID button = mouse.buttonCell;
        if (CGridCell* cell = GetCell(button.row, button.col)) cell->SetExtra(&CGridCell::Extra::pressed, 0);
        RedrawCellIfVisible(button.row, button.col);
        // Released elsewhere, the press is taken back.
        const CCellID over = GetCellFromPt(point, TRUE);
        // Heads are compared because the pointer may be over another cell of a merged button.
        if (IsValid(over) && GetCellMergeHead(over) == button) NotifyParent(button.row, button.col, 1154);
        return;
    }
    if (mouse.mode == GM_EDIT_ON_RELEASE) {
        const CCellID focus = GetFocusCell();
        OnEditCell(focus.row, focus.col, VK_LBUTTON, 0);
    }
    // The drag is finished before BackToIdle, since the mode is what tells that a border is being
    // dragged.
    if (mouse.Dragging()) FinishBorderDrag(point);
    mouse.BackToIdle();
    if (IsValid(mouse.clickCell)) NotifyParent(mouse.clickCell.row, mouse.clickCell.col, 1146);
    // The pointer may still rest on the border it sized: a double click there fits it.
    if (!m_bRunningThread) HoverBorders(point);
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bRunningThread) return;
    auto& mouse = *m_pMouse;
    // The mode still says border here because the release before this double click ran
    // HoverBorders last.
    if (mouse.OnBorder()) {
        AutoSizeBorderAt(point);
    } else if (mouse.mode == GM_IDLE) {
        const CCellID click = mouse.clickCell;
        CCellID edited;
        if (IsValid(click) && (GetCellType(click.row, click.col) == CT_FIXEDIT || !IsCellFixed(click.row, click.col))) {
            // Zero flags mark the message PressButtonZone posts; a real double click carries
            // MK_LBUTTON. The same test decides the last argument of OnEditCell and the cursor of
            // a CT_ROTATECOMBO cell.
            if (nFlags == 0) NotifyParent(click.row, click.col, 1148);
            NotifyParent(click.row, click.col, 1144);
            edited = ChkUseCell(click);
            SetFocusCell(edited, TRUE);
        } else if (m_bListMode) {
            // A list opens the editor of a row header too.
            edited = ChkUseCell(GetCellFromPt(point, TRUE));
            // Only row headers below the fixed rows pass; anything else ends here, without the
            // base class call.
            if (!IsValid(edited) || edited.col >= m_nFixedCols || edited.row < m_nFixedRows) return;
        }
        // `edited` stays invalid when neither branch above chose a cell, and then no editor opens.
        if (IsValid(edited)) {
            OnEditCell(edited.row, edited.col, VK_LBUTTON, nFlags != 0 ? TRUE : FALSE);
            const UINT type = GetCellType(edited.row, edited.col);
            if (type == CT_COMBO || type == CT_EDITCOMBO || (type == CT_ROTATECOMBO && nFlags == 0))
                ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17118)));
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}
