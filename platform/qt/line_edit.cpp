// The single-line edit control on QLineEdit. The toolkit counts positions in UTF-16 units; the
// framework's edit counts bytes of the code page, so every position crosses the boundary here.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dialog.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/line_edit.h"
#include "platform/qt/wnd_peer.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <string>

namespace ardeno::detail {
namespace {

// The largest text a single-line edit takes when no limit is set.
constexpr int kDefaultLimit = 0x7FFFFFFE;

// Refuses a text longer than the limit in code-page bytes, for typing, pasting and input methods
// alike.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int&) const override
    {
        return FromQString(input).GetLength() <= m_limit ? Acceptable : Invalid;
    }
    int Limit() const { return m_limit; }

private:
    int m_limit;
};

class LineEditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::string pendingBytes; // the start of a multi-byte character sent by WM_CHAR
};

LineEditWidget* LineOf(HWND peer)
{
    return dynamic_cast<LineEditWidget*>(peer->inner.data());
}

// The bytes a multi-byte character that starts with `lead` needs.
size_t CharacterBytes(unsigned char lead)
{
    if (!CodePage::IsLeadByte(lead)) return 1;
    if (GetAnsiCodePage() != kCodePageUtf8) return 2;
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// A character typed by a sent WM_CHAR: at the caret, replacing the selection.
void TypeCharacter(LineEditWidget* line, unsigned char c)
{
    if (line->isReadOnly()) return;
    if (c == VK_BACK) {
        line->pendingBytes.clear();
        line->backspace();
        return;
    }
    if (c < 0x20) {
        line->pendingBytes.clear();
        switch (c) {
        case 0x01: line->selectAll(); break;
        case 0x03: line->copy(); break;
        case 0x16: line->paste(); break;
        case 0x18: line->cut(); break;
        case 0x1A: line->undo(); break;
        default: break; // Tab, Enter, Escape and the rest type nothing in a single line
        }
        return;
    }
    // In a double-byte code page the trail byte may look like a lead byte: a pending lead takes
    // whatever byte comes next.
    std::string& bytes = line->pendingBytes;
    bytes.push_back(static_cast<char>(c));
    if (bytes.size() < CharacterBytes(static_cast<unsigned char>(bytes.front()))) return;
    line->insert(ToQString(bytes.data(), static_cast<int>(bytes.size())));
    bytes.clear();
}

// A key-down sent to the edit: the keys that move the caret or delete after it.
bool PressKey(LineEditWidget* line, UINT key)
{
    switch (key) {
    case VK_DELETE:
        if (!line->isReadOnly()) line->del();
        return true;
    case VK_HOME: line->home(false); return true;
    case VK_END: line->end(false); return true;
    case VK_LEFT: line->cursorBackward(false); return true;
    case VK_RIGHT: line->cursorForward(false); return true;
    default: return false;
    }
}

void SetSelection(QLineEdit* line, WPARAM wParam, LPARAM lParam)
{
    const QString text = line->text();
    const int length = static_cast<int>(text.size());
    const auto startBytes = static_cast<LPARAM>(wParam);
    if (startBytes < 0) {
        line->deselect();
        return;
    }
    const int start = IndexOfByteOffset(text, static_cast<int>(std::min<LPARAM>(startBytes, kDefaultLimit)));
    const int end = lParam < 0 ? length : IndexOfByteOffset(text, static_cast<int>(std::min<LPARAM>(lParam, kDefaultLimit)));
    line->setSelection(start, end - start);
}

} // namespace

int ByteOffsetOf(const QString& text, int index)
{
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    return FromQString(text.left(index)).GetLength();
}

int IndexOfByteOffset(const QString& text, int offset)
{
    // Walks whole characters: an offset inside one means its start.
    int bytes = 0;
    int index = 0;
    const int length = static_cast<int>(text.size());
    while (index < length) {
        const int step = text.at(index).isHighSurrogate() && index + 1 < length ? 2 : 1;
        const int width = FromQString(text.mid(index, step)).GetLength();
        if (bytes + width > offset) break;
        bytes += width;
        index += step;
    }
    return index;
}

QWidget* CreateLineEdit(HWND peer, DWORD style, const QString& caption)
{
    auto* edit = new LineEditWidget(caption);
    edit->setReadOnly(style & ES_READONLY);
    if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment((style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    edit->setFrame(false);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [peer] {
        NotifyParentCommand(peer, static_cast<WORD>(EN_UPDATE));
        NotifyParentCommand(peer, static_cast<WORD>(EN_CHANGE));
    });
    return edit;
}

bool LineEditDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LineEditWidget* line = LineOf(peer);
    if (!line) return false;
    *result = 0;
    switch (message) {
    case WM_CHAR: TypeCharacter(line, static_cast<unsigned char>(wParam & 0xFF)); return true;
    case WM_KEYDOWN: return PressKey(line, static_cast<UINT>(wParam));
    case EM_SETSEL: SetSelection(line, wParam, lParam); return true;
    case EM_GETSEL: {
        const QString text = line->text();
        const int startIndex = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int endIndex = line->hasSelectedText() ? line->selectionEnd() : line->cursorPosition();
        const int start = ByteOffsetOf(text, startIndex);
        const int end = ByteOffsetOf(text, endIndex);
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        *result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
        return true;
    }
    case EM_REPLACESEL: {
        line->pendingBytes.clear();
        line->insert(ToQString(reinterpret_cast<const char*>(lParam)));
        return true;
    }
    case EM_LIMITTEXT: {
        const int limit = wParam ? static_cast<int>(std::min<WPARAM>(wParam, kDefaultLimit)) : kDefaultLimit;
        if (auto* old = line->validator()) {
            line->setValidator(nullptr);
            delete old;
        }
        if (limit < kDefaultLimit) line->setValidator(new ByteLimitValidator(limit, line));
        return true;
    }
    case EM_GETLIMITTEXT: {
        const auto* limit = dynamic_cast<const ByteLimitValidator*>(line->validator());
        *result = limit ? limit->Limit() : kDefaultLimit;
        return true;
    }
    case EM_SCROLLCARET: *result = TRUE; return true; // the line keeps its caret in view itself
    case EM_CANUNDO: *result = line->isUndoAvailable() ? TRUE : FALSE; return true;
    case EM_UNDO:
        *result = line->isUndoAvailable() ? TRUE : FALSE;
        line->undo();
        return true;
    case EM_SETREADONLY:
        line->setReadOnly(wParam != 0);
        *result = TRUE;
        return true;
    // The parent may destroy the edit while it hears of the focus: nothing touches it after that.
    case WM_SETFOCUS: NotifyParentCommand(peer, static_cast<WORD>(EN_SETFOCUS)); return true;
    case WM_KILLFOCUS: NotifyParentCommand(peer, static_cast<WORD>(EN_KILLFOCUS)); return true;
    default: return false;
    }
}

} // namespace ardeno::detail
