// The button editors: the container, its edit and "..." button, the end when the edit loses the
// focus, and the dialogs of the three modes.
#include "editors/in_place_button.h"

#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

using namespace ardeno::editors;

namespace {

constexpr UINT WM_SYSCHAR = 0x0106;

// The folder of a path: the path without its last component ("" for a bare name).
CString FolderOf(const CString& path)
{
    // The later of the two separators counts, so mixed paths work: "C:\a/b.txt" gives "C:\a". A
    // separator at position 0 is kept, so "/b.txt" gives "/" and not an empty folder.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    if (slash < 0) return CString();
    return path.Left(slash == 0 ? 1 : slash);
}

} // namespace

// An editor opened by a mouse click (VK_LBUTTON) passes FALSE for leaving on arrow keys; one
// opened by any other first character passes TRUE. The two child ids are kept because OnCommand
// tells the edit and the button apart by them.
CInPlaceButtonBase::CInPlaceButtonBase(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                       CString sInitText, UINT nFirstChar, const char* className, UINT editId,
                                       UINT buttonId)
    : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText), m_bExitOnArrows(nFirstChar != VK_LBUTTON), m_Rect(rect),
      m_nEditId(editId), m_nButtonId(buttonId)
{
    RegisterContainerClass(className);
    if (!pParent || !Create(className, nullptr, WS_CHILD | WS_VISIBLE, m_Rect, pParent, nID)) return;
    const int w = m_Rect.Width();
    const int h = m_Rect.Height();
    // The children share the width without overlap: in a cell 100 pixels wide the edit covers 0 to
    // 80 and the button 80 to 100.
    m_Edit.Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, w - kButtonWidth, h), this,
                  editId);
    m_Button.Create("...", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(w - kButtonWidth, 0, w, h), this, buttonId);
    CFont* font = pParent->GetFont();
    m_Edit.SetFont(font);
    m_Button.SetFont(font);
    m_Edit.SetWindowText(m_sInitText);
    m_Edit.SetFocus();
    // The first character comes last, when the edit already has its text, font and focus.
    ApplyFirstChar(m_Edit, nFirstChar);
}

bool CInPlaceButtonBase::Contains(const CWnd* wnd) const
{
    // A null window, meaning the focus went to no window known here, counts as outside.
    return wnd && (wnd == this || wnd == &m_Edit || wnd == &m_Button);
}

void CInPlaceButtonBase::SendReport(bool staysOpen)
{
    EndReport report;
    report.row = m_nRow;
    report.col = m_nColumn;
    m_Edit.GetWindowText(report.text);
    report.lastKey = m_nLastChar;
    CGridCtrl* grid = GridOf(*this);
    CGridCell* cell = grid ? grid->GetCell(m_nRow, m_nColumn) : nullptr;
    // The state is read before sending because taking the report ends the cell's edit. Afterwards
    // the cell is looked up again and written to only if it is still the same object, since
    // handling the report may have replaced it.
    const bool edited = cell && cell->GetEditing();
    SendEndReport(*this, report);
    // The grid took the report and ended the cell's edit; the editor is still open on the cell.
    if (staysOpen && edited && grid->GetCell(m_nRow, m_nColumn) == cell) cell->SetExtra(&CGridCell::Extra::editing, 1);
}

void CInPlaceButtonBase::Finish(bool report)
{
    if (report) SendReport(false);
    // Destroying the window leads to PostNcDestroy, which deletes this object, so no member may be
    // used after this call.
    if (GetSafeHwnd()) DestroyWindow();
}

void CInPlaceButtonBase::OnEditLostFocus()
{
    // The "..." button taking the focus is the start of its dialog, not the end of the edit.
    const bool toButton = CWnd::GetFocus() == &m_Button;
    // The flag doubles as staysOpen: a move to the button reports the text so far and keeps the
    // cell marked as edited.
    SendReport(toButton);
    if (toButton || !GetSafeHwnd()) return;
    // The report has just gone out, so only the window is left to remove.
    Finish(false);
}

void CInPlaceButtonBase::Button::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    auto* container = dynamic_cast<CInPlaceButtonBase*>(GetParent());
    // No report is sent from here: the edit reported when it gave the focus to the button, and
    // OnBrowseClicked reports a chosen text itself. The call stands last because it destroys the
    // button whose handler is running.
    if (container && !container->Contains(pNewWnd)) container->Finish(false);
}

void CInPlaceButtonBase::OnBrowseClicked()
{
    CString text;
    m_Edit.GetWindowText(text);
    if (Browse(text) && GetSafeHwnd()) {
        // The text is set before the report because SendReport reads it back from the edit.
        m_Edit.SetWindowText(text);
        SendReport(true);
    }
    // With the focus back in the edit, its next loss of focus can end the edit as usual, also
    // after a cancelled dialog.
    if (GetSafeHwnd()) m_Edit.SetFocus();
}

BOOL CInPlaceButtonBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries its id in the low word and the event code in the high word.
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == m_nEditId && code == EN_KILLFOCUS) {
        OnEditLostFocus();
        return TRUE;
    }
    if (id == m_nButtonId && code == BN_CLICKED) {
        OnBrowseClicked();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CInPlaceButtonBase::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->hwnd == m_Edit.GetSafeHwnd()) {
        // Enter in the edit gives the focus to the grid, which ends the edit.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            if (CWnd* parent = GetParent()) parent->SetFocus();
            return TRUE;
        }
        if (pMsg->message == WM_SYSCHAR) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CInPlaceButtonBase::LeaveWithKey(UINT key)
{
    // The key is stored before the focus moves, because that move triggers the report that carries
    // it.
    m_nLastChar = key;
    CWnd* parent = GetParent();
    // With the focus in the edit, its loss of focus ends the edit (and destroys the container).
    if (CWnd::GetFocus() == &m_Edit) {
        if (parent) parent->SetFocus();
        return;
    }
    if (parent) parent->SetFocus();
    Finish(true);
}

void CInPlaceButtonBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN || LeavesOnKeyDown(nChar, m_bExitOnArrows)) {
        // Enter leaves with last key 0, matching the Enter path in PreTranslateMessage, which sets
        // no key.
        LeaveWithKey(nChar == VK_RETURN ? 0 : nChar);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceButtonBase::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWithKey(nChar);
        return;
    }
    if (nChar == VK_ESCAPE) {
        // Escape restores the initial text first, so the report sent on leaving carries it instead
        // of the typed text.
        m_Edit.SetWindowText(m_sInitText);
        LeaveWithKey(VK_ESCAPE);
        return;
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceButtonBase::OnDestroy()
{
    CWnd::OnDestroy();
    ShowLibraryCursor(kCrossCursorId);
}

void CInPlaceButtonBase::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    // The object must come from new, and nobody may keep using a pointer to it once the window is
    // gone.
    delete this;
}

// ---- File and folder ---------------------------------------------------------------------------

CInPlaceFileButton::CInPlaceFileButton(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                       CString sInitText, UINT nFirstChar, CString strFilter, int nMode)
    : CInPlaceButtonBase(pParent, rect, dwStyle, nID, nRow, nColumn, sInitText, nFirstChar, "MyFileButtonCtrl", 100,
                         200),
      m_strFilter(strFilter), m_nMode(nMode)
{
}

bool CInPlaceFileButton::Browse(CString& text)
{
    if (m_nMode == 0) return ChooseFolder(m_sInitText, text);
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::FileOpen;
    request.text = m_strFilter;
    // The path field works both ways: it goes in as the starting folder and comes back as the
    // chosen file.
    request.path = FolderOf(text);
    request.style = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    // A cancel leaves the text untouched, and the false result keeps OnBrowseClicked from writing
    // or reporting anything.
    if (ardeno::RunModal(request) != IDOK) return false;
    text = request.path;
    return true;
}

// ---- User dialog -------------------------------------------------------------------------------

CInPlaceUserButton::CInPlaceUserButton(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                                       CString sInitText, UINT nFirstChar, CString, CUserDialog* pDialog)
    : CInPlaceButtonBase(pParent, rect, dwStyle, nID, nRow, nColumn, sInitText, nFirstChar, "MyUserButtonCtrl", 300,
                         400),
      m_pDialog(pDialog)
{
}

bool CInPlaceUserButton::Browse(CString& text)
{
    // The result decides whether OnBrowseClicked puts the text into the edit and reports it.
    return RunUserDialog(m_pDialog, m_sInitText, text);
}
