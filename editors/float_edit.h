// CFloatEdit: the numeric editor of cells with a decimal count. It shows the number with a fixed
// count of decimals (cut, not rounded) and, with grouping, the thousands separators, both in the
// user's locale; every key re-shows the number, and the end report carries the value in C form
// ("%.*f"). Typing "=" turns it into a plain text edit of a formula.
#pragma once

#include "editors/in_place_edit.h"
#include "editors/numeric_locale.h"

class CFloatEdit : public CInPlaceEdit {
public:
    // The window shows the initial text read as a number; the grid then sets the decimals and the
    // grouping and applies the first character.
    CFloatEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
               UINT nFirstChar);

    void SetDecimals(int nDecimals);
    void SetGrouping(BOOL bGrouping);
    double GetValue() const { return m_dValue; }
    bool IsFormula() const { return m_bFormula; }
    const ardeno::editors::NumericSeparators& GetSeparators() const { return m_separators; }


    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

protected:
    // The value with the decimal count after a "." (a formula: the text as typed).
    CString ReportText() override;

private:
    // The text in the numeric form of the value read from `text`, with the caret after as many
    // digits (and decimal point) as preceded `caret` in `text`.
    void Reshow(const CString& text, int caret);
    void ReshowValue(int caret);
    // The caret and selection of the window, as byte positions.
    void Selection(int& start, int& end) const;
    // The text with the selection removed; `caret` gets the selection's start.
    CString TextWithoutSelection(int& caret) const;
    void TypeDigit(char digit);
    void ToggleSign(bool minusKey);
    void TypeDecimalPoint();
    void DeleteAt(bool before);
    void StartFormula();

    int m_nDecimals = 2;
    BOOL m_bGrouping = TRUE;
    double m_dValue = 0.0;
    bool m_bFormula = false;
    ardeno::editors::NumericSeparators m_separators;
};
