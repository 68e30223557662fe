// The end of an edit: the editor's report taken into the cell, the stored change with its
// notifications, moving on by the key that ended the edit, and the colour editors' message.
#include <ardeno/gridctrl.h>

#include "editing/history_state.h"
#include "editors/editor_common.h"
#include "interaction/edit_session.h"

namespace {

using ardeno::detail::EditSession;


// Keys after which editing continues in the next cell.
bool MovesOn(UINT key)
{
    return key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN);
}

// The list types keep the focus on the next cell without opening its list at once.
bool OpensOnMoveOn(UINT type)
{
    return type != CT_COMBO && type != CT_EDITCOMBO && type != CT_ROTATECOMBO;
}

} // namespace

bool CGridCtrl::RouteEditingMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COLORBTN_CHANGE) {
        *pResult = OnColorChange(wParam, lParam);
        return true;
    }
    if (message != WM_NOTIFY || !lParam) return false;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code != GVN_ENDEDIT || header->idFrom != ardeno::editors::kEditorId) return false;
    OnEndInPlaceEdit(header, pResult);
    return true;
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    if (!pNMHDR || !::IsWindow(GetSafeHwnd())) return;
    const GV_ITEM& item = reinterpret_cast<GV_DISPINFO*>(pNMHDR)->item;
    const int row = item.row;
    const int col = item.col;
    CGridCell* cell = EditSession::EditedCellAt(*this, row, col);
    if (!cell) return;

    // The field after the text colour carries the icon list's choice; the other editors' value
    // there is meaningless and must not overwrite an image index or a progress value.
    if (cell->GetType() == CT_USERIMAGE)
        OnEndEditCell(row, col, GetItemText(row, col), static_cast<int>(item.reserved));
    else
        OnEndEditCell(row, col, item.szText, item.iImage);
    if (!::IsWindow(GetSafeHwnd())) return;

    RedrawCellIfVisible(row, col);
    if (m_pFunctionEdit && ::IsWindow(m_pFunctionEdit->GetSafeHwnd())) m_pFunctionEdit->SetWindowText(item.szText);
    NotifyParent(row, col, static_cast<int>(GVN_ENDEDIT));
    MoveOnAfterEdit(row, col, static_cast<UINT>(item.lParam));
    RedrawCellTotalSum(row, col);
}

void CGridCtrl::MoveOnAfterEdit(int nRow, int nCol, UINT nKey)
{
    if (!MovesOn(nKey)) {
        if (nKey != VK_RETURN || !m_bReturnPass || nCol >= m_nCols - 1) return;
        nKey = VK_TAB;
    }
    const CCellID before = GetFocusCell();
    OnKeyDown(nKey, 1, 0);
    const CCellID after = GetFocusCell();
    // Where the focus cannot move on (Tab in the last cell), reopening would edit the same cell
    // again at once: the edit ends there.
    if (after == before) return;
    if (!IsValid(after) || !OpensOnMoveOn(GetCellType(after.row, after.col))) return;
    OnEditCell(after.row, after.col, nKey, 0);
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, CString str, int nImage)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return;
    cell->SetExtra(&CGridCell::Extra::editing, 0);
    const bool icon = cell->GetType() == CT_USERIMAGE;
    const CString old = GetItemText(nRow, nCol);
    const bool changed = old != str || (icon && static_cast<int>(cell->GetWParam()) != nImage);
    if (!changed) return;
    m_pHistory->lastChangeData = old;
    SetModified(TRUE, nRow, nCol);
    SetItemText(nRow, nCol, str);
    // The icon list's choice is the cell's user image. The text editors report no image: the
    // cell keeps the one it has.
    if (icon) SetCellWParam(nRow, nCol, static_cast<UINT>(nImage));
    else if (nImage >= 0) SetItemImage(nRow, nCol, nImage);
    NotifyParent(nRow, nCol, static_cast<int>(GVN_CELLCHANGED));
}

LRESULT CGridCtrl::OnColorChange(WPARAM wParam, LPARAM)
{
    const CCellID focus = GetFocusCell();
    const auto colour = static_cast<COLORREF>(wParam);
    if (!GetCell(focus.row, focus.col)) return 0;
    if (GetItemBkColour(focus.row, focus.col) != colour) NotifyParent(focus.row, focus.col, static_cast<int>(GVN_CELLCHANGED));
    SetItemBkColour(focus.row, focus.col, colour);
    return 0;
}
