// CMaskEdit: the text editor of cells with an edit mask. "#" takes a digit, "?" a letter, every
// other character of the mask is a literal the editor keeps; the shown text is always exactly as
// long as the mask, with the prompt "_" in the positions not filled yet.
#pragma once

#include "editors/in_place_edit.h"
#include "editors/mask_text.h"

class CMaskEdit : public CInPlaceEdit {
public:
    CMaskEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
              UINT nFirstChar);
    // Without a window: only the text conversion of ApplyMask.
    CMaskEdit();

    // Stores the mask and shows it empty (prompts in every editable position). The prompt
    // argument is not used: the prompt is always "_".
    void SetMask(LPCTSTR lpszMask, char chPrompt = ardeno::kMaskPrompt);
    // Shows a cell text: as it stands when it already has the mask's form, otherwise poured into
    // the mask.
    void ShowCellText(const CString& text);
    CString ApplyMask(const CString& text) const { return ardeno::ApplyEditMask(m_strMask, text, m_chPrompt); }
    const CString& GetDisplay() const { return m_strDisplay; }

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The edit's text changed: a typed character is taken or refused, a deleted one gets its
    // prompt or literal back.
    void OnUpdate();
    // The prompt of an editable position, the literal of any other.
    char EmptyAt(int position) const;
    bool IsEditable(int position) const;
    // The first editable position at or after `position` (the mask's length when none).
    int NextEditable(int position) const;
    // Whether the character of `text` that ends at `end` (exclusive) fits the mask there; its
    // first byte in `start`.
    bool Accepts(const CString& text, int end, int& start) const;
    void Show(int caret);

    char m_chPrompt = ardeno::kMaskPrompt;
    CString m_strMask;
    CString m_strDisplay;
    bool m_bDeleteKey = false;
    bool m_bRestoring = false; // Escape puts the cell text back as it was
    bool m_bBackspaceKey = false;
};
