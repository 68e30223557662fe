// The end of the list editors.
#include "editors/in_place_list.h"

using namespace ardeno::editors;

void CInPlaceListBase::Open()
{
    ShowDropDown(TRUE);
    SetFocus();
}

void CInPlaceListBase::EndEdit()
{
    if (m_bEnding) return;
    // Set before the report and the focus change below: SetFocus can bring CBN_KILLFOCUS back
    // through OnChildNotify into EndEdit, which then returns at once instead of reporting twice.
    m_bEnding = TRUE;
    EndReport report;
    report.row = m_nRow;
    report.col = m_nColumn;
    report.lastKey = m_nLastChar;
    FillReport(report);
    SendEndReport(*this, report);
    if (GetSafeHwnd()) {
        // A choice ends the edit with the focus still here: the grid takes the keys again.
        if (CWnd::GetFocus() == this && GetParent()) {
            ShowDropDown(FALSE);
            GetParent()->SetFocus();
        }
        // Posted, not sent, so the object outlives this call and the notification that led here;
        // PostNcDestroy deletes it later.
        PostMessage(WM_CLOSE, 0, 0);
    }
    m_bEnding = FALSE;
}

BOOL CInPlaceListBase::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const WORD code = HIWORD(wParam);
    // lParam must hold this window's own handle, so other controls' commands go to the base class.
    if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == GetSafeHwnd() &&
        (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
        EndEdit();
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CComboBoxEx::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CInPlaceListBase::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT) return FALSE;
    ShowLibraryCursor(kHandCursorId);
    return TRUE;
}

void CInPlaceListBase::PostNcDestroy()
{
    CComboBoxEx::PostNcDestroy();
    // The object must therefore come from new, and nothing may touch it afterwards.
    delete this;
}
