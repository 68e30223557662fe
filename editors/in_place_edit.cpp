// The text editor: creation over the cell, the keys that end it, widening while typing, the end
// report and self-destruction.
#include "editors/in_place_edit.h"

#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>

using namespace ardeno::editors;

namespace {

constexpr UINT WM_SYSCHAR = 0x0106;

} // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           CString sInitText, UINT nFirstChar)
    : CInPlaceEdit(pParent, rect, dwStyle, nID, nRow, nColumn, sInitText, nFirstChar, DeferFirstChar{})
{
    // The first character needs a window, so it is skipped when creation failed.
    if (GetSafeHwnd()) ApplyFirstChar(*this, nFirstChar);
}

// The rectangle is copied into m_Rect, which WidenToText later grows without touching the
// caller's. Arrow keys may end the edit unless a mouse click opened it.
CInPlaceEdit::CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           CString sInitText, UINT nFirstChar, DeferFirstChar)
    : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText), m_bExitOnArrows(nFirstChar != VK_LBUTTON), m_Rect(rect)
{
    CreateEditWindow(pParent, dwStyle, nID);
}

void CInPlaceEdit::CreateEditWindow(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    if (!pParent || !Create(dwStyle | WS_BORDER | WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, m_Rect, pParent, nID)) return;
    SetFont(pParent->GetFont());
    SetWindowText(m_sInitText);
    SetFocus();
}

CString CInPlaceEdit::ReportText()
{
    CString text;
    GetWindowText(text);
    return text;
}

void CInPlaceEdit::EndEdit()
{
    EndReport report;
    report.row = m_nRow;
    report.col = m_nColumn;
    // The text comes through a virtual call, so a derived editor can report something other than
    // what the window shows.
    report.text = ReportText();
    report.lastKey = m_nLastChar;
    SendEndReport(*this, report);
    // The grid has taken the value; the window goes once the message loop runs again.
    if (GetSafeHwnd()) PostMessage(WM_CLOSE, 0, 0);
}

void CInPlaceEdit::LeaveWithKey(UINT key)
{
    // The key must be stored first: moving the focus runs OnKillFocus and EndEdit, which put it
    // into the report.
    m_nLastChar = key;
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CInPlaceEdit::CancelEdit()
{
    // The text is restored before the focus moves, because the report is built during that move.
    SetWindowText(m_sInitText);
    LeaveWithKey(VK_ESCAPE);
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Alt combinations are the menu's, never text.
    if (pMsg && pMsg->message == WM_SYSCHAR && pMsg->hwnd == GetSafeHwnd()) return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (LeavesOnKeyDown(nChar, m_bExitOnArrows)) {
        LeaveWithKey(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // These keys end the edit and return before the base class could treat them as text.
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWithKey(nChar);
        return;
    }
    if (nChar == VK_ESCAPE) {
        CancelEdit();
        return;
    }
    // The base class inserts the character first, so the width is measured on the new text.
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    WidenToText();
}

void CInPlaceEdit::WidenToText()
{
    CWnd* parent = GetParent();
    if (!GetSafeHwnd() || !parent) return;
    CString text;
    GetWindowText(text);
    text += "  ";
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(GetFont());
    const CSize size = dc.GetTextExtent(text, text.GetLength());
    if (oldFont) dc.SelectObject(oldFont);
    // A text that still fits leaves the window as it is, so deleting characters does not shrink
    // it.
    if (size.cx <= m_Rect.Width()) return;
    CRect client;
    parent->GetClientRect(&client);
    // With the left edge at 100 and a text 150 wide, the right edge becomes 250 in a client area
    // of 400, but stops at 220 in one of 220.
    m_Rect.right = m_Rect.left + size.cx >= client.right ? client.right : m_Rect.left + size.cx;
    MoveWindow(&m_Rect);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

UINT CInPlaceEdit::OnGetDlgCode()
{
    // Claiming all keys keeps a surrounding dialog from using Tab, Enter, Escape and the arrows
    // for navigation, so they reach OnKeyDown and OnChar.
    return DLGC_WANTALLKEYS;
}

BOOL CInPlaceEdit::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT) return FALSE;
    ::SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    return TRUE;
}

void CInPlaceEdit::OnDestroy()
{
    CEdit::OnDestroy();
    ShowLibraryCursor(kCrossCursorId);
}

void CInPlaceEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    // This is the window's last notification, so the object can delete itself here; it must have
    // been created with new.
    delete this;
}
