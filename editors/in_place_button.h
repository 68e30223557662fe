// The button editors of CT_FILEBUTTON, CT_DIRECTORY and CT_USERDIALOG cells: a container over the
// cell holding an edit and a "..." button 20 pixels wide. The edit ends the edit when it loses
// the focus, except to the "..." button, whose dialog puts its result into the edit and reports
// it at once. The container destroys itself when the edit is over.
#pragma once

#include "editors/editor_common.h"

class CUserDialog;

class CInPlaceButtonBase : public CWnd {
public:
    // Sends the end report with the edit's text and the last key. An editor that stays open marks
    // its cell as edited again, for the reports still to come.
    void SendReport(bool staysOpen);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    CEdit& GetEdit() { return m_Edit; }
    CButton& GetButton() { return m_Button; }
    UINT GetLastKey() const { return m_nLastChar; }

    static constexpr int kButtonWidth = 20;

protected:
    CInPlaceButtonBase(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                       UINT nFirstChar, const char* className, UINT editId, UINT buttonId);
    // The "..." button's dialog; true when it gave the edit a new text.
    virtual bool Browse(CString& text) = 0;

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;

private:
    // The "..." button: it reports a loss of focus to anything outside the container.
    class Button : public CButton {
    public:
        void OnKillFocus(CWnd* pNewWnd) override;
    };

    void OnEditLostFocus();
    void OnBrowseClicked();
    // Ends with `key` from the container's own keys: the focus goes to the grid.
    void LeaveWithKey(UINT key);
    // The focus left the container: the report when it is still due, then the window goes.
    void Finish(bool report);
    bool Contains(const CWnd* wnd) const;

    CEdit m_Edit;
    Button m_Button;
    UINT m_nEditId;
    UINT m_nButtonId;
};

// File mode (nMode 1) opens a file-open dialog with the filter strFilter ("Name|*.ext||") in the
// folder of the edit's path; folder mode (0) opens the folder dialog on the initial text.
class CInPlaceFileButton : public CInPlaceButtonBase {
public:
    CInPlaceFileButton(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                       UINT nFirstChar, CString strFilter, int nMode);

protected:
    bool Browse(CString& text) override;

private:
    CString m_strFilter;
    int m_nMode;
};

// Opens the grid's user dialog with the initial text in m_strValue; OK brings m_strValue back.
class CInPlaceUserButton : public CInPlaceButtonBase {
public:
    CInPlaceUserButton(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                       UINT nFirstChar, CString strExtra, CUserDialog* pDialog);

protected:
    bool Browse(CString& text) override;

private:
    CUserDialog* m_pDialog;
};
