// The editing flag of a cell under edit, and finding the cell an end report names.
#include "interaction/edit_session.h"

#include "editors/editor_common.h"

namespace ardeno::detail {

void EditSession::Dismiss()
{
    cell_->SetExtra(&CGridCell::Extra::editing, 0);
}

bool EditSession::PassToOpenEditor(CGridCtrl& grid, CGridCell* cell, UINT nChar)
{
    if (!cell->GetEditing() || nChar < VK_SPACE) return false;
    CWnd* focus = CWnd::GetFocus();
    // The editor itself or the edit inside a button container.
    for (CWnd* wnd = focus; wnd; wnd = wnd->GetParent()) {
        CWnd* parent = wnd->GetParent();
        if (parent != &grid) continue;
        if (static_cast<UINT>(wnd->GetDlgCtrlID()) != editors::kEditorId) return false;
        focus->SendMessage(WM_CHAR, nChar, 0);
        return true;
    }
    return false;
}

CGridCell* EditSession::EditedCellAt(const CGridCtrl& grid, int row, int col)
{
    CGridCell* cell = grid.GetCell(row, col);
    return cell && cell->GetEditing() ? cell : nullptr;
}

} // namespace ardeno::detail
