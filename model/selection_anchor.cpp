// The anchor of range selections and the selection a Ctrl-press keeps, for the mouse and
// keyboard handling.
#include <ardeno/gridctrl.h>

#include "model/selection_state.h"

void CGridCtrl::SetSelectionStartCell(const CCellID& cell)
{
    m_pSelection->selectionStart = cell;
}

CCellID CGridCtrl::GetSelectionStartCell() const
{
    return m_pSelection->selectionStart;
}

void CGridCtrl::KeepSelectionForPick(BOOL bKeep)
{
    auto& sel = *m_pSelection;
    sel.previousSelected.Clear();
    if (bKeep) sel.previousSelected = sel.selected;
}
