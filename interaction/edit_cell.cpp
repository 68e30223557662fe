// Starting an edit: which editor opens for which cell type, and the direct changes of the types
// that change without one.
#include <ardeno/gridctrl.h>

#include "interaction/edit_session.h"

namespace {

using ardeno::detail::EditSession;

// The drop button of the edit-and-list types stays visible beside their editor.
constexpr int kDropButtonWidth = 16;

DWORD EditAlignment(UINT format)
{
    if (format & DT_RIGHT) return ES_RIGHT;
    if (format & DT_CENTER) return ES_CENTER;
    return ES_LEFT;
}

} // namespace

void CGridCtrl::OnEditCell(int nRow, int nCol, UINT nChar, int bFlags)
{
    EnsureVisible(nRow, nCol);
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell || !m_bEditable || (cell->GetState() & GVS_READONLY) || !IsCellVisible(nRow, nCol)) return;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect, TRUE)) return;
    // A character that reaches the grid while the cell's editor is open (the second byte of a
    // double-byte character typed on the grid) belongs to that editor.
    if (EditSession::PassToOpenEditor(*this, cell, nChar)) return;

    NotifyParent(nRow, nCol, static_cast<int>(GVN_BEGINEDIT));
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVM_TEXT | GVM_FORMAT;
    if (!GetItem(&item)) return;
    cell = GetCell(nRow, nCol); // the host's handler of -105 may have changed the grid
    if (!cell) return;
    const DWORD style = EditAlignment(item.format);
    const LPCTSTR text = item.szText;
    const int ch = static_cast<int>(nChar);
    const UINT type = cell->GetType();

    // Only the types that open an editor carry the editing flag, so that no flag outlives its
    // edit; the flag is cleared again when no editor opened.
    EditSession session(cell);
    CWnd* editor = nullptr;
    switch (type) {
    case CT_EDIT:
    case CT_FIXEDIT: editor = CreateInPlaceEditControl(rect, style, 8, nRow, nCol, text, ch); break;
    case CT_EDITCOMBO:
    case CT_USERDIALOGCOMBO_EDIT:
        rect.right -= kDropButtonWidth;
        editor = CreateInPlaceEditControl(rect, style, 8, nRow, nCol, text, ch);
        break;
    case CT_COMBO:
        editor = CreateInPlaceComboControl(rect, style, 8, nRow, nCol, text, ch, item.pComboImageList, m_arComboString,
                                           static_cast<long>(type));
        break;
    case CT_ROTATECOMBO: {
        CStringArray entries;
        SplitTokens(item.szComboString, "!", entries);
        if (bFlags) {
            session.Dismiss();
            RotateComboText(nRow, nCol, item.szText, entries);
            return;
        }
        editor = CreateInPlaceComboControl(rect, style, 8, nRow, nCol, text, ch, item.pComboImageList, entries,
                                           static_cast<long>(type));
        break;
    }
    case CT_COLORCOMBO: editor = CreateInPlaceColorComboControl(rect, style, 8, nRow, nCol, text, ch); break;
    case CT_COLORBUTTON: editor = CreateInPlaceColorButtonControl(rect, 0, 8, nRow, nCol, text, ch); break;
    case CT_SLIDE: editor = CreateInPlaceSlideControl(rect, 0, 8, nRow, nCol, text, ch); break;
    case CT_FILEBUTTON:
        editor = CreateInPlaceFileButtonControl(rect, 0, 8, nRow, nCol, text, ch, m_strInitFileDlgText);
        break;
    case CT_DIRECTORY:
        editor = CreateInPlaceDirectorControl(rect, 0, 8, nRow, nCol, text, ch, m_strInitFileDlgText);
        break;
    case CT_USERDIALOG:
        editor = CreateInPlaceUserButtonControl(rect, 0, 8, nRow, nCol, text, ch, m_strInitFileDlgText);
        break;
    case CT_USERDIALOGCOMBO:
        session.Dismiss();
        RunCellUserDialog(nRow, nCol);
        return;
    case CT_DATE: editor = CreateInPlaceTileControl(rect, 0, 8, nRow, nCol, text, ch, m_strInitFileDlgText); break;
    case CT_USERIMAGE:
        editor = CreateInPlaceIconComboControl(rect, 0, 8, nRow, nCol, text, ch, m_pUserImageList,
                                               static_cast<int>(cell->GetWParam()));
        break;
    default: break; // check boxes, radios, buttons, links and totals change through the mouse and keys
    }
    session.Opened(editor);
}

void CGridCtrl::RotateComboText(int nRow, int nCol, const CString& text, const CStringArray& entries)
{
    const int count = static_cast<int>(entries.GetSize());
    for (int i = 0; i < count; ++i) {
        if (entries[i] != text) continue;
        SetItemText(nRow, nCol, entries[(i + 1) % count]);
        NotifyParent(nRow, nCol, static_cast<int>(GVN_CELLCHANGED));
        RedrawCell(nRow, nCol);
        return;
    }
}
