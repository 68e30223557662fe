// Per-cell attributes: each setter returns FALSE outside the grid, each getter its default.
#include <ardeno/gridctrl.h>

#include <ardeno/platform/gdi.h>

#include "editors/mask_text.h"
#include "model/selection_state.h"

#include <cstring>

using Extra = CGridCell::Extra;

// GetCell returning null serves as the bounds check. SetExtra then receives a pointer to the
// member to change, a form that many setters below repeat with a different member.
BOOL CGridCtrl::SetItemKey(int nRow, int nCol, const char* key)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::key, CString(key));
    return TRUE;
}

// The position of the name in GridItemTypeString is the type value, so the table order must match
// the CT_ constants. The match is exact, and an unknown name leaves the cell's type alone.
BOOL CGridCtrl::SetItemType(int nRow, int nCol, const char* typeName)
{
    if (!GetCell(nRow, nCol)) return FALSE;
    const CString name(typeName);
    for (int type = 0; type < kCellTypeCount; ++type)
        if (name == GridItemTypeString[type]) return SetCellType(nRow, nCol, static_cast<UINT>(type));
    return FALSE;
}

// The type value itself is not checked. The total types are tested as one span from CT_COLSUBTOTAL
// to CT_ROWTOTAL, so those constants must stay contiguous.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, UINT type)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetType(type);
    // Overwrites the cell's own background colour. Changing to another type later does not bring
    // the earlier colour back.
    if (type == CT_FIXEDIT) cell->SetExtra(&Extra::bkColour, 0xFEB776u);
    // Only ever raised here; turning a total cell back into another type leaves it set.
    if (type >= CT_COLSUBTOTAL && type <= CT_ROWTOTAL) m_bHasTotals = TRUE;
    return TRUE;
}

// Both ends are inclusive. Stops at the first position outside the grid, and cells already handled
// keep the new type: with 3 columns, a range over columns 1 to 3 sets columns 1 and 2 of the first
// row and then returns FALSE.
BOOL CGridCtrl::SetCellTypeRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, UINT type)
{
    for (int row = nMinRow; row <= nMaxRow; ++row)
        for (int col = nMinCol; col <= nMaxCol; ++col)
            if (!SetCellType(row, col, type)) return FALSE;
    return TRUE;
}

// The 0 returned outside the grid equals the index of CT_EDIT in the name table, so it does not
// prove that a cell exists.
UINT CGridCtrl::GetCellType(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetType() : 0;
}

BOOL CGridCtrl::SetCellLineType(int nRow, int nCol, UINT lineType)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::lineType, lineType);
    return TRUE;
}

UINT CGridCtrl::GetCellLineType(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetLineType() : 0;
}

// Ties the fix type to the read-only bit: non-zero sets GVS_READONLY and zero clears it, even if
// the bit had been set some other way.
BOOL CGridCtrl::SetCellFixType(int nRow, int nCol, long fixType)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::fixType, fixType);
    const UINT state = cell->GetState();
    // Starts from the current state because SetItemState replaces the whole word; the selected and
    // modified bits would otherwise be lost.
    SetItemState(nRow, nCol, fixType ? (state | GVS_READONLY) : (state & ~GVS_READONLY));
    return TRUE;
}

long CGridCtrl::GetCellFixType(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFixType() : 0;
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int image)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::image, image);
    return TRUE;
}

// -1 stands for no image, the same value ResetAttrib stores.
int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetImage() : -1;
}

// Replaces the entire state word and keeps the selected set in step with GVS_SELECTED. Code that
// wants to change one bit must merge it with GetItemState first.
BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    const UINT old = cell->GetState();
    // The exclusive or isolates the bits that differ, so the set is touched only on a real change.
    // A selected cell given state 0 differs in GVS_SELECTED and is removed; an unselected one
    // given 0 is left alone.
    if ((old ^ state) & GVS_SELECTED) {
        if (state & GVS_SELECTED)
            m_pSelection->selected.Add(nRow, nCol);
        else
            m_pSelection->selected.Remove(nRow, nCol);
    }
    // A hint that some cell may be modified. Clearing the bit on one cell does not lower it, since
    // others may still have it.
    if (state & GVS_MODIFIED) m_bCellBitsMayBeModified = TRUE;
    cell->SetState(state);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT format)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetFormat(format);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF colour)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::bkColour, colour);
    return TRUE;
}

// CLR_DEFAULT also marks a cell with no colour of its own, as ResetAttrib stores it.
COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetBkColour() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF colour)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::fgColour, colour);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFgColour() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* font)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell || !font) return FALSE;
    cell->SetFont(*font);
    return TRUE;
}

// Gives a usable pointer even outside the grid, where it is the address of the grid font.
const LOGFONT* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? &cell->GetFont() : &GetGridFont();
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, long data)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::lParam, data);
    return TRUE;
}

long CGridCtrl::GetItemData(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetLParam() : 0;
}

// Shares its field with SetItemData, and GetItemValue reads that field as the check box state.
// Where long has 32 bits, 0xFFFFFFFF reads back as -1, and a cast to UINT restores it.
BOOL CGridCtrl::SetCellLParam(int nRow, int nCol, UINT value)
{
    return SetItemData(nRow, nCol, static_cast<long>(value));
}

long CGridCtrl::GetCellLParam(int nRow, int nCol) const
{
    return GetItemData(nRow, nCol);
}

BOOL CGridCtrl::SetCellWParam(int nRow, int nCol, UINT value)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::wParam, value);
    return TRUE;
}

UINT CGridCtrl::GetCellWParam(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetWParam() : 0;
}

// Stored in wParam, so a user image and a value from SetCellWParam overwrite each other. An image
// of -1 survives the trip through UINT and comes back as -1.
BOOL CGridCtrl::SetUserImage(int nRow, int nCol, int image)
{
    return SetCellWParam(nRow, nCol, static_cast<UINT>(image));
}

int CGridCtrl::GetUserImage(int nRow, int nCol) const
{
    return static_cast<int>(GetCellWParam(nRow, nCol));
}

BOOL CGridCtrl::SetDecimalPoint(int nRow, int nCol, long decimals)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::decimalPoint, decimals);
    return TRUE;
}

// Outside the grid this gives 0, while a cell cleared by ResetAttrib holds -1.
long CGridCtrl::GetDecimalPoint(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetDecimalPoint() : 0;
}

BOOL CGridCtrl::SetUseComma(int nRow, int nCol, int bUseComma)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::useComma, bUseComma);
    return TRUE;
}

int CGridCtrl::GetUseComma(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetUseComma() : 0;
}

// Reformats the existing text to the mask and then stores the mask. The text is set directly on
// the cell, so unlike SetItemText this records no history.
BOOL CGridCtrl::SetEditMask(int nRow, int nCol, CString mask)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetText(ardeno::ApplyEditMask(mask, cell->GetText()).View());
    cell->SetExtra(&Extra::editMask, mask);
    return TRUE;
}

CString CGridCtrl::GetEditMask(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell ? cell->GetEditMask() : CString();
}

BOOL CGridCtrl::SetMemo(int nRow, int nCol, CString memo)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::memo, memo);
    return TRUE;
}

// Holds all entries in one string separated by "!", as the readers split it: "Red!Green!Blue"
// gives indexes 0, 1 and 2.
BOOL CGridCtrl::SetComboString(int nRow, int nCol, CString comboString)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::comboString, comboString);
    return TRUE;
}

// Only the pointer is kept, so the image list must outlive its use by the cell.
BOOL CGridCtrl::SetComboImageList(int nRow, int nCol, CImageList* pImageList)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::comboImageList, pImageList);
    return TRUE;
}

// Sets the dialog and the matching type together, so no separate SetCellType call is needed.
BOOL CGridCtrl::SetUserComboDialog(long nRow, long nCol, CUserDialog* pDialog)
{
    CGridCell* cell = GetCell(static_cast<int>(nRow), static_cast<int>(nCol));
    if (!cell) return FALSE;
    cell->SetExtra(&Extra::userDialog, pDialog);
    cell->SetType(CT_USERDIALOGCOMBO);
    return TRUE;
}

// Takes the bitmap over in both outcomes. A position outside the grid deletes it, so after FALSE
// the caller's pointer is dead.
BOOL CGridCtrl::AddBitmap(int nRow, int nCol, CBitmap* pBitmap)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) {
        delete pBitmap;
        return FALSE;
    }
    cell->AttachBitmap(pBitmap);
    return TRUE;
}

BOOL CGridCtrl::RemoveBitmap(int nRow, int nCol)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;
    cell->RemoveBitmap();
    return TRUE;
}

// Clears content and attributes of every cell but keeps the table size, row heights and column
// widths. The state word is cleared only on request.
void CGridCtrl::ResetAttrib(BOOL bResetState)
{
    for (int row = 0; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            CGridCell* cell = GetCell(row, col);
            // Goes through SetItemState rather than the cell so that the selected set empties as
            // well.
            if (bResetState) SetItemState(row, col, 0);
            cell->SetFormat(0);
            cell->SetText(std::string_view());
            cell->SetType(CT_EDIT);
            cell->RemoveBitmap();
            if (!cell->GetExtra()) continue;
            // Fields outside the reset list (combo string, hyperlink, tree, radio range, check
            // bitmaps, editing flags) keep their values.
            Extra& e = cell->MutableExtra();
            e.key.Empty();
            e.memo.Empty();
            e.lineType = 0;
            e.bkColour = e.fgColour = CLR_DEFAULT;
            e.image = -1;
            e.wParam = 0;
            e.lParam = 0;
            e.fixType = 0;
            e.mergedRight = e.mergedDown = 0;
            // Flags and links are cleared for all cells in one pass, so no cell is left linked to
            // a neighbour that has forgotten the merge.
            e.mergePrev = e.mergeNext = nullptr;
            e.userDialog = nullptr;
            e.decimalPoint = -1;
            e.useComma = 0;
            e.linkType = 0;
            e.linkVariable = nullptr;
            e.linkConverter = nullptr;
        }
    }
    // Turned on before the repaint, so drawing resumes even if it had been switched off.
    m_bAllowDraw = TRUE;
    RepaintWindow();
    RecalcScrollBars();
}

// Both the grid and the cell must allow editing. Outside the grid the state is 0, so the answer is
// just m_bEditable and the position has to be checked separately.
BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    return m_bEditable && !(GetItemState(nRow, nCol) & GVS_READONLY);
}
