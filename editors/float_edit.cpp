// The numeric editor: every handled key edits the shown text and shows the number again in its
// numeric form, with the caret kept after the same digits.
#include "editors/float_edit.h"

#include "editors/mask_text.h"

#include <algorithm>

using namespace ardeno::editors;

namespace {

// Digits and decimal points before `caret` (thousands separators and the sign do not count).
int SignificantBefore(const CString& text, int caret, char thousands)
{
    // With "," as separator, a caret at 4 in "-1,234.5" stands after "-1,2" and gives 2. A caret
    // beyond the end counts the whole text.
    int count = 0;
    for (int i = 0; i < caret && i < text.GetLength(); ++i)
        if (text[i] != thousands && text[i] != '-') ++count;
    return count;
}

// The position after `count` significant characters of `text`.
int PositionAfter(const CString& text, int count, char thousands)
{
    // Reverses SignificantBefore: in "-1,234.5" a count of 2 gives 4. The sign is skipped even for
    // a count of 0, so the caret lands behind it, and a count larger than the text holds gives the
    // end.
    int i = 0;
    if (i < text.GetLength() && text[i] == '-') ++i;
    for (; i < text.GetLength() && count > 0; ++i)
        if (text[i] != thousands) --count;
    return i;
}

} // namespace

CFloatEdit::CFloatEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                       UINT nFirstChar)
    : CInPlaceEdit(pParent, rect, dwStyle, nID, nRow, nColumn, sInitText, nFirstChar, DeferFirstChar{}),
      m_dValue(ardeno::ParseFloatDisplay(sInitText)), m_separators(ReadUserNumericSeparators())
{
    // The initial text was parsed without the user's separators; this first display brings them
    // in, and later parsing relies on them.
    if (GetSafeHwnd()) ReshowValue(0);
}

void CFloatEdit::SetDecimals(int nDecimals)
{
    // m_dValue stays as it is, so decimals hidden by a smaller count can return with a larger one,
    // until an edit parses the shorter text again.
    m_nDecimals = std::clamp(nDecimals, 0, ardeno::kMaxDisplayDecimals);
    // A formula is left alone, because showing the number would overwrite it.
    if (GetSafeHwnd() && !m_bFormula) ReshowValue(0);
}

void CFloatEdit::SetGrouping(BOOL bGrouping)
{
    m_bGrouping = bGrouping;
    if (GetSafeHwnd() && !m_bFormula) ReshowValue(0);
}

void CFloatEdit::ReshowValue(int caret)
{
    // The text comes from m_dValue alone and whatever the window held is lost, so unlike Reshow
    // this suits a change of format, not an edit.
    const CString shown = ardeno::FormatFloatDisplay(m_dValue, m_nDecimals, m_bGrouping != FALSE, m_separators.decimal,
                                                     m_separators.thousands);
    SetWindowText(shown);
    SetSel(caret, caret);
}

void CFloatEdit::Reshow(const CString& text, int caret)
{
    // The caret is measured on the edited text before formatting can move separators. With
    // grouping and no decimals, typing 9 after "999" gives "9999" with 4 significant characters;
    // the text becomes "9,999" and the caret goes to 5.
    const int significant = SignificantBefore(text, caret, m_separators.thousands);
    m_dValue = ardeno::ParseFloatDisplay(text, m_separators.thousands, m_separators.decimal);
    // A "-" before any digit stays: the value is then a negative zero.
    if (m_dValue == 0.0 && !text.IsEmpty() && text[0] == '-') m_dValue = -0.0;
    const CString shown = ardeno::FormatFloatDisplay(m_dValue, m_nDecimals, m_bGrouping != FALSE, m_separators.decimal,
                                                     m_separators.thousands);
    SetWindowText(shown);
    const int position = PositionAfter(shown, significant, m_separators.thousands);
    SetSel(position, position);
    SendMessage(EM_SCROLLCARET, 0, 0);
}

void CFloatEdit::Selection(int& start, int& end) const
{
    GetSel(start, end);
    if (start > end) std::swap(start, end);
}

CString CFloatEdit::TextWithoutSelection(int& caret) const
{
    // Works on a copy: the window keeps its text and selection until the caller writes the result
    // back.
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    Selection(start, end);
    start = std::clamp(start, 0, text.GetLength());
    end = std::clamp(end, start, text.GetLength());
    text.Delete(start, end - start);
    caret = start;
    return text;
}

void CFloatEdit::TypeDigit(char digit)
{
    int caret = 0;
    CString text = TextWithoutSelection(caret);
    text.Insert(caret, digit);
    // The caret passed on lies behind the new digit, so Reshow counts that digit too.
    Reshow(text, caret + 1);
}

void CFloatEdit::ToggleSign(bool minusKey)
{
    // Minus switches the sign on or off, while plus only removes it. The text is written back
    // without Reshow, so a lone "-" can stand in an emptied field until digits follow.
    int caret = 0;
    CString text = TextWithoutSelection(caret);
    const bool negative = !text.IsEmpty() && text[0] == '-';
    if (negative) {
        text.Delete(0, 1);
        // The caret moves with the text, but stays at 0 if it stood before the sign.
        caret = std::max(caret - 1, 0);
    } else if (minusKey) {
        text.Insert(0, '-');
        ++caret;
    }
    SetWindowText(text);
    caret = std::min(caret, text.GetLength());
    SetSel(caret, caret);
    m_dValue = ardeno::ParseFloatDisplay(text, m_separators.thousands, m_separators.decimal);
}

void CFloatEdit::TypeDecimalPoint()
{
    int caret = 0;
    CString text = TextWithoutSelection(caret);
    const int point = text.Find(m_separators.decimal);
    // Typing the point inside the whole part drops the digits between caret and point: "1234.50"
    // with the caret at 2 becomes "12.50". Behind the point nothing is cut and the caret just
    // returns to it; without a point everything after the caret goes.
    if (point < 0 || caret <= point) text.Delete(caret, (point < 0 ? text.GetLength() : point) - caret);
    m_dValue = ardeno::ParseFloatDisplay(text, m_separators.thousands, m_separators.decimal);
    const CString shown = ardeno::FormatFloatDisplay(m_dValue, m_nDecimals, m_bGrouping != FALSE, m_separators.decimal,
                                                     m_separators.thousands);
    SetWindowText(shown);
    const int shownPoint = shown.Find(m_separators.decimal);
    // With no decimals shown there is no point to stand behind, so the caret goes to the end.
    const int after = shownPoint < 0 ? shown.GetLength() : shownPoint + 1;
    SetSel(after, after);
}

void CFloatEdit::DeleteAt(bool before)
{
    // Backspace passes true and Delete false; with a selection both remove just that. In "1,234",
    // Backspace at 2 meets the separator and removes the 1, while Delete at 1 removes the 2.
    int start = 0;
    int end = 0;
    Selection(start, end);
    CString text;
    GetWindowText(text);
    if (start != end) {
        text.Delete(start, end - start);
        Reshow(text, start);
        return;
    }
    int at = before ? start - 1 : start;
    // A thousands separator goes with the digit beyond it, or nothing would change.
    if (at >= 0 && at < text.GetLength() && text[at] == m_separators.thousands) at += before ? -1 : 1;
    // Backspace at the start and Delete at the end have nothing to remove.
    if (at < 0 || at >= text.GetLength()) return;
    text.Delete(at, 1);
    Reshow(text, before ? at : start);
}

void CFloatEdit::StartFormula()
{
    int caret = 0;
    CString text = TextWithoutSelection(caret);
    // The formula starts from the number as a formula reads it: no grouping, a "." decimal point.
    text.Remove(m_separators.thousands);
    // The separators must go before this replacement. Where "." groups and "," is the decimal
    // point, "1.234,5" becomes "1234,5" and then "1234.5"; in the other order the decimal point
    // would be removed as well.
    text.Replace(m_separators.decimal, '.');
    // From here on keys go to the base editor and the number is no longer reformatted; nothing in
    // these methods switches back.
    m_bFormula = true;
    SetWindowText("=" + text);
    SetSel(1, 1);
}

void CFloatEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bFormula || nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        CInPlaceEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // A character that no branch below takes is dropped without reaching the edit control, so the
    // text holds only what these edits produce.
    const char ch = static_cast<char>(nChar);
    if (ch >= '0' && ch <= '9') TypeDigit(ch);
    else if (ch == '-' || ch == '+') ToggleSign(ch == '-');
    else if (ch == m_separators.decimal) TypeDecimalPoint();
    else if (nChar == VK_BACK) DeleteAt(true);
    else if (ch == '=') StartFormula();
    else return;
    WidenToText();
}

void CFloatEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Delete arrives as a key-down and not as a character, so it is handled here while Backspace
    // is handled in OnChar.
    if (!m_bFormula && nChar == VK_DELETE) {
        DeleteAt(false);
        return;
    }
    if (!m_bFormula && nChar == VK_INSERT) return; // no overwrite mode
    CInPlaceEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

// The three empty handlers do not call the base, which keeps the edit control's own menu closed;
// its Cut and Paste would change the text without Reshow.
void CFloatEdit::OnRButtonDown(UINT, CPoint) {}
void CFloatEdit::OnRButtonUp(UINT, CPoint) {}
void CFloatEdit::OnContextMenu(CWnd*, CPoint) {}

CString CFloatEdit::ReportText()
{
    CString text = CInPlaceEdit::ReportText();
    if (m_bFormula) return text;
    // The value is read again from the final text. The report carries no grouping, so "1,234.50"
    // with two decimals is reported as "1234.50".
    m_dValue = ardeno::ParseFloatDisplay(text, m_separators.thousands, m_separators.decimal);
    CString value;
    // Negative zero compares equal to 0.0 and is replaced by it, so a lone sign does not reach the
    // report as "-0.00".
    value.Format("%.*f", m_nDecimals, m_dValue == 0.0 ? 0.0 : m_dValue);
    return value;
}
