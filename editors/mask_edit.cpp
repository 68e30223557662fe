// The masked editor: after every change of the edit's text (its EN_UPDATE, reflected to it) the
// display text takes the change or refuses it and is shown again, so its length never changes.
#include "editors/mask_edit.h"

#include <ardeno/platform/codepage.h>

#include <algorithm>
#include <string>

using namespace ardeno::editors;

namespace {

bool IsAsciiDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A multi-byte character counts as a letter when it is one of the scripts' letters (Hangul,
// Han, kana, Latin, Greek and Cyrillic letters, full-width Latin letters), not a symbol.
bool IsMultiByteLetter(std::string_view character)
{
    const std::u16string wide = ardeno::CodePage::ToUtf16(character);
    if (wide.size() != 1) return false;
    const char16_t u = wide[0];
    return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3131 && u <= 0x318E) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x3041 && u <= 0x30FF) ||
           (u >= 0x00C0 && u <= 0x024F && u != 0x00D7 && u != 0x00F7) || (u >= 0x0370 && u <= 0x04FF) ||
           (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
}

// The start of the character that ends at byte `end` of the text (exclusive).
int CharacterStart(const CString& text, int end)
{
    int start = 0;
    const char* p = text;
    const size_t length = static_cast<size_t>(text.GetLength());
    for (size_t i = 0; i < static_cast<size_t>(end) && i < length;) {
        const size_t step = ardeno::CodePage::CharLength(p + i, length - i);
        if (i + step >= static_cast<size_t>(end)) return static_cast<int>(i);
        i += step;
        start = static_cast<int>(i);
    }
    return start;
}

// The rectangle of a window-less editor.
CRect& NoRect()
{
    static CRect none;
    none = CRect();
    return none;
}

} // namespace

CMaskEdit::CMaskEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                     UINT nFirstChar)
    : CInPlaceEdit(pParent, rect, dwStyle, nID, nRow, nColumn, sInitText, nFirstChar, DeferFirstChar{})
{
}

CMaskEdit::CMaskEdit() : CInPlaceEdit(nullptr, NoRect(), 0, 0, -1, -1, CString(), 0, DeferFirstChar{}) {}

void CMaskEdit::SetMask(LPCTSTR lpszMask, char)
{
    m_strMask = lpszMask ? lpszMask : "";
    m_strDisplay = ardeno::EmptyMaskDisplay(m_strMask, m_chPrompt);
    if (GetSafeHwnd()) Show(NextEditable(0));
}

void CMaskEdit::ShowCellText(const CString& text)
{
    bool fits = text.GetLength() == m_strMask.GetLength();
    for (int i = 0; fits && i < m_strMask.GetLength(); ++i)
        if (!IsEditable(i) && text[i] != m_strMask[i]) fits = false;
    m_strDisplay = fits ? text : ApplyMask(text);
    if (GetSafeHwnd()) Show(NextEditable(0));
}

bool CMaskEdit::IsEditable(int position) const
{
    return position >= 0 && position < m_strMask.GetLength() && ardeno::IsMaskEditable(m_strMask[position]);
}

char CMaskEdit::EmptyAt(int position) const
{
    return IsEditable(position) ? m_chPrompt : m_strMask[position];
}

int CMaskEdit::NextEditable(int position) const
{
    for (int i = std::max(position, 0); i < m_strMask.GetLength(); ++i)
        if (IsEditable(i)) return i;
    return m_strMask.GetLength();
}

void CMaskEdit::Show(int caret)
{
    SetWindowText(m_strDisplay);
    SetSel(caret, caret);
    SendMessage(EM_SCROLLCARET, 0, 0);
}

bool CMaskEdit::Accepts(const CString& text, int end, int& start) const
{
    start = CharacterStart(text, end);
    const int length = end - start;
    if (end > m_strMask.GetLength() || length <= 0) return false;
    const auto first = static_cast<unsigned char>(text[start]);
    if (length == 1) {
        const char mask = m_strMask[start];
        if (mask == ardeno::kMaskDigit) return IsAsciiDigit(first);
        if (mask == ardeno::kMaskLetter) return IsAsciiLetter(first);
        return true; // a literal position takes its literal
    }
    // A multi-byte letter fills as many letter positions as it has bytes.
    for (int i = start; i < end; ++i)
        if (m_strMask[i] != ardeno::kMaskLetter) return false;
    return IsMultiByteLetter(std::string_view(static_cast<const char*>(text) + start, static_cast<size_t>(length)));
}

void CMaskEdit::OnUpdate()
{
    CString text;
    GetWindowText(text);
    if (text == m_strDisplay) return;
    int p = 0;
    int end = 0;
    GetSel(p, end);
    const int length = m_strDisplay.GetLength();
    if (m_bBackspaceKey || m_bDeleteKey) {
        if (p < length) m_strDisplay.SetAt(p, EmptyAt(p));
        int caret = p;
        if (m_bDeleteKey) {
            caret = NextEditable(p + 1);
        } else {
            for (int i = p - 1; i >= 0; --i)
                if (IsEditable(i)) {
                    caret = i + 1;
                    break;
                }
        }
        Show(std::min(caret, length));
        return;
    }
    int start = 0;
    if (p - 1 >= 0 && Accepts(text, p, start)) {
        for (int i = start; i < p; ++i) m_strDisplay.SetAt(i, IsEditable(i) ? text[i] : m_strMask[i]);
    }
    // A refused character disappears; the caret moves on to the next place to fill.
    Show(std::min(NextEditable(std::max(p, 0)), length));
}

void CMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_bDeleteKey = nChar == VK_DELETE;
    m_bBackspaceKey = nChar == VK_BACK;
    CInPlaceEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A Backspace character is a Backspace, also when it was sent without its key.
    m_bBackspaceKey = nChar == VK_BACK;
    m_bDeleteKey = false;
    m_bRestoring = nChar == VK_ESCAPE;
    CInPlaceEdit::OnChar(nChar, nRepCnt, nFlags);
    m_bRestoring = false;
}

BOOL CMaskEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_UPDATE && reinterpret_cast<HWND>(lParam) == GetSafeHwnd()) {
        if (!m_strMask.IsEmpty() && !m_bRestoring) OnUpdate();
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CInPlaceEdit::OnChildNotify(message, wParam, lParam, pResult);
}
