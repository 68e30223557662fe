// CInPlaceEdit: the text editor the grid opens over a cell. It owns itself: when it loses the
// focus it reports the text to its grid and closes, and it deletes itself when its window goes.
// The masked and numeric editors derive from it.
#pragma once

#include "editors/editor_common.h"

class CInPlaceEdit : public CEdit {
public:
    // Creates the window over `rect` (grid client pixels) at once, takes the focus and acts on
    // the first character (see ardeno::editors::ApplyFirstChar). Without a window the object
    // does nothing; the one who made it then deletes it.
    CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                 UINT nFirstChar);

    // Sends the end report with the window text and the last key, then posts WM_CLOSE.
    virtual void EndEdit();

    UINT GetLastKey() const { return m_nLastChar; }
    const CRect& GetEditRect() const { return m_Rect; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    UINT OnGetDlgCode() override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

protected:
    // The text of the end report: the window text.
    virtual CString ReportText();
    // For the masked and numeric editors: the window and the state, without the first-character
    // handling, which the grid applies once after giving them their mask or decimals.
    struct DeferFirstChar {};
    CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                 UINT nFirstChar, DeferFirstChar);

    // Ends the edit with `key` as the last key: the focus goes to the parent, whose gaining it
    // ends the edit.
    void LeaveWithKey(UINT key);
    // Escape: the initial text again, last key 27.
    void CancelEdit();
    // Widens the window to fit the text and two blanks, up to the parent's client edge; never
    // narrows it.
    void WidenToText();

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;

private:
    void CreateEditWindow(CWnd* pParent, DWORD dwStyle, UINT nID);
};
