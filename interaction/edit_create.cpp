// The editors the grid opens. Each is made with new on the grid and owns itself from then on; an
// editor that got no window is deleted here, so that none outlives its edit.
#include <ardeno/gridctrl.h>

#include "editors/editor_common.h"
#include "editors/float_edit.h"
#include "editors/in_place_button.h"
#include "editors/in_place_combo.h"
#include "editors/in_place_datetime.h"
#include "editors/in_place_edit.h"
#include "editors/in_place_icon_combo.h"
#include "editors/in_place_slider.h"
#include "editors/mask_edit.h"

namespace {

// The editor when its window is open; otherwise it is freed and null is returned.
template <class Editor>
CWnd* OpenedOrFreed(Editor* editor)
{
    // Null tells OnEditCell's session that no edit began, and it clears the cell's editing flag.
    if (editor && editor->GetSafeHwnd()) return editor;
    delete editor;
    return nullptr;
}

constexpr int kFileMode = 1;
constexpr int kFolderMode = 0;

} // namespace

// Picks one of three text editors by the cell's settings. With decimals set, "12.5" opens the
// numeric editor. An empty text, a text starting with '=' or a typed '=' skips it, so that a
// formula can be entered; the mask then decides, and without a mask the plain editor opens. Where
// the numeric editor applies, a mask on the same cell is not used.
CWnd* CGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                          int nChar)
{
    const auto ch = static_cast<UINT>(nChar);
    const CString text = szText ? szText : "";
    const CGridCell* cell = GetCell(nRow, nCol);
    CInPlaceEdit* editor = nullptr;
    // The IsEmpty test must stay ahead of text[0], which needs at least one character.
    if (cell && cell->GetDecimalPoint() >= 0 && !text.IsEmpty() && text[0] != '=' && ch != '=') {
        auto* numeric = new CFloatEdit(this, rect, dwStyle, nID, nRow, nCol, text, ch);
        // The settings below are made only on an editor with a window; without one it is freed
        // here and the edit does not start.
        if (!numeric->GetSafeHwnd()) return OpenedOrFreed(numeric);
        numeric->SetDecimals(static_cast<int>(cell->GetDecimalPoint()));
        numeric->SetGrouping(cell->GetUseComma());
        editor = numeric;
    } else if (cell && !cell->GetEditMask().IsEmpty()) {
        auto* masked = new CMaskEdit(this, rect, dwStyle, nID, nRow, nCol, text, ch);
        if (!masked->GetSafeHwnd()) return OpenedOrFreed(masked);
        // The mask has to be in place before the cell's text is shown through it.
        masked->SetMask(cell->GetEditMask());
        // A typed character starts a new value on the empty mask; otherwise the edit starts from
        // the cell's value, so that ending it unchanged keeps the value.
        if (!ardeno::editors::IsTypedFirstChar(ch)) masked->ShowCellText(text);
        editor = masked;
    } else {
        // Returns before ApplyFirstChar: the plain editor gets ch through its constructor alone.
        return OpenedOrFreed(new CInPlaceEdit(this, rect, dwStyle, nID, nRow, nCol, text, ch));
    }
    // The numeric and masked editors take the first character once, after their setting.
    ardeno::editors::ApplyFirstChar(*editor, ch);
    // No delete here, unlike in OpenedOrFreed: this editor has had a window and owns itself, so a
    // closed one is merely reported as null.
    return editor->GetSafeHwnd() ? editor : nullptr;
}

// The entries depend on the caller: OnEditCell passes the grid's shared list for CT_COMBO and the
// cell's own entries, split at "!", for CT_ROTATECOMBO. nListStyle carries the cell type.
CWnd* CGridCtrl::CreateInPlaceComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                           int nChar, CImageList* pImageList, const CStringArray& list,
                                           long nListStyle)
{
    return OpenedOrFreed(new CInPlaceCombo(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                           pImageList, list, nListStyle));
}

// nSelect is the image index kept in the cell's WParam; OnEndEditCell compares the new choice with
// it and stores it there.
CWnd* CGridCtrl::CreateInPlaceIconComboControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                               LPCTSTR szText, int nChar, CImageList* pImageList, int nSelect)
{
    return OpenedOrFreed(new CInPlaceIconCombo(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                               pImageList, nSelect, m_bFitSizeUserImageList));
}

CWnd* CGridCtrl::CreateInPlaceSlideControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                           int nChar)
{
    return OpenedOrFreed(new CInPlaceSlider(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar)));
}

CWnd* CGridCtrl::CreateInPlaceFileButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                LPCTSTR szText, int nChar, CString strFilter)
{
    return OpenedOrFreed(new CInPlaceFileButton(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                                strFilter, kFileMode));
}

// Uses the same editor class as the file button; the mode argument alone makes the difference.
CWnd* CGridCtrl::CreateInPlaceDirectorControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                              LPCTSTR szText, int nChar, CString strFilter)
{
    return OpenedOrFreed(new CInPlaceFileButton(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                                strFilter, kFolderMode));
}

// Hands over the grid-wide m_pUserDialog, whereas RunCellUserDialog takes the dialog from the
// cell.
CWnd* CGridCtrl::CreateInPlaceUserButtonControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                                LPCTSTR szText, int nChar, CString strFilter)
{
    return OpenedOrFreed(new CInPlaceUserButton(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar),
                                                strFilter, m_pUserDialog));
}

// The last parameter is unnamed because the date editor takes no filter; the string OnEditCell
// passes is ignored.
CWnd* CGridCtrl::CreateInPlaceTileControl(CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                          int nChar, CString)
{
    return OpenedOrFreed(
        new CInPlaceDateTimeCtrl(this, rect, dwStyle, nID, nRow, nCol, szText, static_cast<UINT>(nChar)));
}

// Runs the cell's own dialog without an in-place editor. No end report follows, so the result is
// stored here and OnEditCell clears the editing flag before the call.
void CGridCtrl::RunCellUserDialog(int nRow, int nCol)
{
    const CGridCell* cell = GetCell(nRow, nCol);
    CString value;
    // When RunUserDialog returns false, the cell keeps its text and the parent is not notified.
    if (!cell || !ardeno::editors::RunUserDialog(cell->GetUserDialog(), GetTextMatrix(nRow, nCol), value)) return;
    // From here the cell is reached by row and column, not through the pointer taken before the
    // dialog ran. The new text is not compared with the old, so the parent hears of a change even
    // when both are equal.
    SetItemText(nRow, nCol, value);
    RedrawCell(nRow, nCol);
    NotifyParent(nRow, nCol, static_cast<int>(GVN_CELLCHANGED));
}
