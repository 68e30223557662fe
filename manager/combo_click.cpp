// A click on a bound list cell hands the cell's list to the grid's combo box; the manager sees
// the click before the grid handles it.
#include <ardeno/gridctrlmng.h>

// Only left presses and double clicks sent to the grid's own window count. The result is 1 when a
// list was handed over and 0 otherwise.
int CGridCtrlMng::ViewGridCellForCombo(MSG* pMsg)
{
    if (!pMsg || !pMsg->hwnd || pMsg->hwnd != GetSafeHwnd()) return 0;
    if (pMsg->message != WM_LBUTTONDOWN && pMsg->message != WM_LBUTTONDBLCLK) return 0;
    return ComboForFocusCell();
}

BOOL CGridCtrlMng::PreTranslateMessage(MSG* pMsg)
{
    // The result is ignored on purpose: the message goes on to the grid either way, and by then
    // the list is already in place.
    ViewGridCellForCombo(pMsg);
    return CGridCtrl::PreTranslateMessage(pMsg);
}

BOOL CGridCtrlMng::TranslateMsg(MSG* pMsg)
{
    return CGridCtrl::TranslateMsg(pMsg);
}

int CGridCtrlMng::ComboForFocusCell()
{
    structGridCell* entry = GetCurrentCell();
    if (!entry) return 0;
    switch (entry->m_nType) {
    case 1:
        // m_arrDia is one list shared by all type 1 entries, so it is prepared for this entry's
        // steel strength on each click.
        InitArrDia(entry->m_dFy);
        CGridCtrl::SetComboString(m_arrDia);
        return 1;
    case 2:
    case 7:
        CGridCtrl::SetComboString(entry->m_arrCombo);
        return 1;
    case 8: {
        CString joined;
        for (const CString& item : entry->m_arrCombo) {
            joined += item;
            joined += '!';
        }
        // The entries are joined with '!' between them and the last one is dropped: "A" and "B"
        // become "A!B".
        if (!joined.IsEmpty()) joined.Delete(joined.GetLength() - 1);
        void* const candidates[] = {entry->m_pInt,        entry->m_pDouble,     entry->m_pLong,
                                    entry->m_pString,     entry->m_pPoint,      entry->m_pPointArray,
                                    entry->m_pArrayArray, entry->m_pDoubleArray, entry->m_pSave};
        // The cell is linked to the first variable that is set, in the order listed above. When
        // none is set, the cell type is not changed and no list is handed over.
        for (void* variable : candidates) {
            if (!variable) continue;
            const int r = static_cast<int>(entry->m_nRow);
            const int c = static_cast<int>(entry->m_nCol);
            SetCellType(r, c, CT_ROTATECOMBO);
            SetComboString(r, c, joined);
            SetTextMatrixLink(r, c, 5, variable, 1, nullptr);
            return 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}
