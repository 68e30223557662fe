// The built-in controls ("EDIT", "BUTTON", "STATIC"): a native Qt widget inside the peer, whose
// text, check state and selection answer the platform's messages.
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/syscolors.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/gdi_data.h"
#include "platform/qt/line_edit.h"
#include "platform/qt/wnd_peer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

using namespace ardeno::detail;

namespace {

// The radio buttons of the group `peer` belongs to: siblings from the previous WS_GROUP on.
std::vector<HWND> RadioGroup(HWND peer)
{
    // Collects the sibling peers in the order of the parent's child list, so that order decides
    // the groups as much as the styles do. With siblings A (WS_GROUP), B, C, D (WS_GROUP), asking
    // for C steps back to A and stops before D, which gives A, B and C.
    std::vector<HWND> all;
    QWidget* parent = peer->widget ? peer->widget->parentWidget() : nullptr;
    // Without a parent widget there are no siblings, so the peer forms a group of its own.
    if (!parent) return {peer};
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child widgets that have no live peer are passed over.
        if (HWND p = w ? LivePeer(PeerOf(w)) : nullptr) all.push_back(p);
    }
    auto it = std::find(all.begin(), all.end(), peer);
    if (it == all.end()) return {peer};
    auto first = it;
    while (first != all.begin() && !((*first)->style & WS_GROUP)) --first;
    std::vector<HWND> group;
    for (auto g = first; g != all.end(); ++g) {
        // The first member usually carries WS_GROUP itself, so the test for the next group has to
        // skip it.
        if (g != first && ((*g)->style & WS_GROUP)) break;
        // Other controls may stand between the radio buttons; they do not end the group and are
        // left out of the result.
        if (qobject_cast<QRadioButton*>((*g)->inner.data())) group.push_back(*g);
    }
    return group;
}

// Mouse messages sent to a button (not made from the toolkit's events, which the button sees
// itself) press and release it; a release inside the pressed button clicks it.
bool ButtonDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A peer with another kind of widget returns here before *result is touched.
    auto* button = qobject_cast<QAbstractButton*>(peer->inner.data());
    if (!button) return false;
    *result = 0;
    switch (message) {
    case BM_GETSTATE: {
        // The check state and the pushed and focus bits are combined in one value, so a caller has
        // to mask out the part it wants.
        UINT state = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        if (button->isDown()) state |= BST_PUSHED;
        if (button->hasFocus() || FocusPeer() == peer) state |= BST_FOCUS;
        *result = static_cast<LRESULT>(state);
        return true;
    }
    case BM_SETSTATE: button->setDown(wParam != 0); return true;
    case WM_LBUTTONDOWN:
        if (TranslatedInput(peer->wnd, message)) return false;
        if (peer->wnd) peer->wnd->SetFocus();
        // SetFocus can run message handlers that destroy the peer or replace its widget, so both
        // are checked again before the button is touched.
        if (LivePeer(peer) && peer->inner == button) button->setDown(true);
        return true;
    case WM_LBUTTONUP: {
        // A release without an earlier press is not handled here, so it cannot click the button.
        if (TranslatedInput(peer->wnd, message) || !button->isDown()) return false;
        button->setDown(false);
        const QPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // The point is measured from the button's own top left corner. click() comes last because
        // the parent's handler runs inside it and may destroy the button; *result is already set.
        if (button->rect().contains(point)) button->click();
        return true;
    }
    default: return false;
    }
}

} // namespace

namespace ardeno::detail {

void NotifyParentCommand(HWND peer, WORD code)
{
    // Widget signals reach this function with a captured peer, so the peer is checked for being
    // alive before its window is used.
    HWND p = LivePeer(peer);
    if (!p || !p->wnd) return;
    CWnd* parent = p->wnd->GetParent();
    // The low word holds the id, cut to 16 bits, and the high word the code; lParam carries the
    // peer itself as the control's handle. The call returns after the parent has handled the
    // message.
    if (parent) parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(p->id), code), reinterpret_cast<LPARAM>(p));
}

// Picks the widget by class name, sets it up and hands it to AttachInner as the last step. A name
// that neither this chain nor CreateCommonControl knows leaves the peer without an inner widget,
// and ControlDefault then returns false for its messages.
void CreateBuiltInControl(HWND peer, const char* className, DWORD style, const CString& text)
{
    QWidget* inner = nullptr;
    const QString caption = ToQString(text);
    if (!std::strcmp(className, "EDIT")) {
        if (style & ES_MULTILINE) {
            auto* edit = new QPlainTextEdit(caption);
            edit->setReadOnly(style & ES_READONLY);
            // The caption was set in the constructor, before this connection, so the initial text
            // sends no EN_CHANGE. Passing the edit as context ends the connection when the widget
            // is destroyed.
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [peer] { NotifyParentCommand(peer, static_cast<WORD>(EN_CHANGE)); });
            inner = edit;
        } else {
            inner = CreateLineEdit(peer, style, caption);
        }
    } else if (!std::strcmp(className, "BUTTON")) {
        // The button type is a number within the masked bits and not a set of flags, so it is
        // compared with == after masking.
        const DWORD type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            inner = new QGroupBox(caption);
        } else {
            QAbstractButton* button = nullptr;
            if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
                auto* box = new QCheckBox(caption);
                box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
                button = box;
            } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
                auto* radio = new QRadioButton(caption);
                // Groups follow WS_GROUP, not Qt's parent-wide exclusivity.
                radio->setAutoExclusive(false);
                button = radio;
            } else if (type == BS_OWNERDRAW) {
                button = CreateOwnerDrawnButton(peer);
            } else {
                auto* push = new QPushButton(caption);
                push->setDefault(type == BS_DEFPUSHBUTTON);
                // In a dialog Qt makes push buttons auto-default, which would let a focused button
                // take over Enter from the one with BS_DEFPUSHBUTTON.
                push->setAutoDefault(false);
                button = push;
            }
            const bool automatic = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
            if (button->isCheckable() && !automatic) button->setCheckable(true);
            // Qt emits clicked for the user's clicks and for click(), but not for setChecked, so
            // BM_SETCHECK does not send BN_CLICKED.
            QObject::connect(button, &QAbstractButton::clicked, button, [peer, type, button] {
                if (type == BS_AUTORADIOBUTTON) {
                    // With Qt's exclusivity off, clicking a radio button that is already on turns
                    // it off. The loop clears the other members and the line after it puts this
                    // one back on, before the parent is told, so its handler reads the final
                    // state.
                    for (HWND member : RadioGroup(peer))
                        if (auto* radio = qobject_cast<QRadioButton*>(member->inner.data())) radio->setChecked(member == peer);
                    button->setChecked(true);
                }
                NotifyParentCommand(peer, static_cast<WORD>(BN_CLICKED));
            });
            inner = button;
        }
    } else if (!std::strcmp(className, "STATIC")) {
        auto* label = new QLabel(caption);
        // SS_RIGHT is tested first and wins when both bits are set.
        label->setAlignment((style & SS_RIGHT) ? Qt::AlignRight : (style & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
        inner = label;
    }
    if (!inner) inner = CreateCommonControl(peer, className, style, caption);
    if (!inner) return;
    // Common controls skip the focus policy and palette below and keep what their own Create
    // function gave them.
    if (IsCommonControlClass(className)) {
        AttachInner(peer, inner);
        return;
    }
    // A click gives an edit or a button the focus, as on the platform; Tab reaches WS_TABSTOP only.
    const bool clickable = qobject_cast<QLineEdit*>(inner) || qobject_cast<QPushButton*>(inner);
    inner->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : clickable ? Qt::ClickFocus : Qt::NoFocus);
    if (!qobject_cast<QLineEdit*>(inner) && !qobject_cast<QPlainTextEdit*>(inner)) {
        // Labels, frames and buttons stand on the dialog colour, as the platform paints them.
        QPalette palette = inner->palette();
        // The palette is a copy, so the new colour takes effect only through setPalette, and the
        // widget paints it behind itself only with autoFillBackground on.
        palette.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_3DFACE)));
        inner->setPalette(palette);
        inner->setAutoFillBackground(true);
    }
    AttachInner(peer, inner);
}

// Asks the specialised handlers first and then answers the messages shared by the built-in
// widgets. True means the message is finished and *result holds the answer; false leaves it to the
// caller.
bool ControlDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    QWidget* inner = peer->inner;
    if (!inner) return false;
    if (CommonControlDefault(peer, message, wParam, lParam, result)) return true;
    if (LineEditDefault(peer, message, wParam, lParam, result)) return true;
    if (ButtonDefault(peer, message, wParam, lParam, result)) return true;
    // These five Qt classes do not derive from one another, so at most one pointer is set and the
    // order of the tests below does not matter.
    auto* line = qobject_cast<QLineEdit*>(inner);
    auto* plain = qobject_cast<QPlainTextEdit*>(inner);
    auto* button = qobject_cast<QAbstractButton*>(inner);
    auto* label = qobject_cast<QLabel*>(inner);
    auto* group = qobject_cast<QGroupBox*>(inner);
    // Reads the text from the widget and not from peer->text, because the user's typing changes
    // the widget.
    auto textOf = [&]() -> QString {
        if (line) return line->text();
        if (plain) return plain->toPlainText();
        if (button) return button->text();
        if (label) return label->text();
        if (group) return group->title();
        return QString();
    };
    switch (message) {
    case WM_SETTEXT: {
        const QString text = ToQString(reinterpret_cast<const char*>(lParam));
        // The peer keeps a copy of the text as well. In a multi-line edit setPlainText emits
        // textChanged, so the parent also gets EN_CHANGE for this message.
        peer->text = FromQString(text);
        if (line) line->setText(text);
        else if (plain) plain->setPlainText(text);
        else if (button) button->setText(text);
        else if (label) label->setText(text);
        else if (group) group->setTitle(text);
        *result = TRUE;
        return true;
    }
    // Measures the converted text and not the QString, so that the length fits what WM_GETTEXT
    // copies.
    case WM_GETTEXTLENGTH: *result = FromQString(textOf()).GetLength(); return true;
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        const size_t capacity = static_cast<size_t>(wParam);
        *result = 0;
        // A capacity of zero has to leave here, since capacity - 1 below would wrap around to a
        // huge size.
        if (!buffer || capacity == 0) return true;
        const CString text = FromQString(textOf());
        // One place is kept for the terminator: with capacity 4 and "Hello", n is 3, the buffer
        // gets "Hel" and '\0', and the answer is 3.
        const size_t n = std::min(capacity - 1, text.Str().size());
        std::memcpy(buffer, text.Str().data(), n);
        buffer[n] = '\0';
        *result = static_cast<LRESULT>(n);
        return true;
    }
    case WM_SETFONT: {
        // The handle is stored even when it has no font data; the widget then keeps the font it
        // had.
        peer->font = reinterpret_cast<HFONT>(wParam);
        if (FontData* data = FontOf(peer->font)) inner->setFont(data->font);
        *result = 0;
        return true;
    }
    case BM_GETCHECK: {
        auto* box = qobject_cast<QCheckBox*>(inner);
        // Only a three-state box can report BST_INDETERMINATE. A widget that is not a button
        // answers BST_UNCHECKED.
        if (box && box->isTristate()) *result = box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        else *result = button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        return true;
    }
    case BM_CLICK:
        if (!button) return false;
        button->click();
        *result = 0;
        return true;
    case BM_SETCHECK: {
        auto* box = qobject_cast<QCheckBox*>(inner);
        // In a three-state box 0 clears, BST_INDETERMINATE gives the partial state and other
        // values check it. The branch below checks the button for BST_CHECKED alone.
        if (box && box->isTristate()) box->setCheckState(wParam == BST_INDETERMINATE ? Qt::PartiallyChecked : wParam ? Qt::Checked : Qt::Unchecked);
        else if (button) {
            // Qt ignores setChecked on a button that is not checkable, such as a plain push
            // button, so this has to come first.
            button->setCheckable(true);
            button->setChecked(wParam == BST_CHECKED);
        }
        *result = 0;
        return true;
    }
    case WM_GETDLGCODE:
        *result = (line || plain) ? (DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS) : 0;
        return true;
    default: return false;
    }
}

} // namespace ardeno::detail

// ---- Control classes -----------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const
{
    // SendMessage is not const, so the const getters here cast the constness away; the message
    // just reads the state.
    return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int check)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

UINT CButton::GetState() const
{
    return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE, 0, 0));
}

void CButton::SetState(BOOL pushed)
{
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed != FALSE), 0);
}

UINT CButton::GetButtonStyle() const
{
    // Cuts away the other style bits: BS_AUTOCHECKBOX | WS_TABSTOP gives BS_AUTOCHECKBOX.
    return GetStyle() & BS_TYPEMASK;
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    // Going through LPARAM extends the sign, so a start of -1 fills the whole WPARAM and can still
    // be told from a large position.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<LPARAM>(start)), end);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    // The low word is the start and the high word the end. The SHORT casts turn a word of 0xFFFF
    // into -1, so 0xFFFF0000 becomes SetSel(0, -1).
    SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const
{
    // Both start at zero, so the caller gets 0, 0 when no control fills them in.
    DWORD s = 0;
    DWORD e = 0;
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

DWORD CEdit::GetSel() const
{
    // No output pointers are passed here, so the selection comes back in the return value alone.
    return static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, 0, 0));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL)
{
    // A null text is sent as an empty string, so the handler gets a valid pointer.
    SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CEdit::LimitText(int max)
{
    // A negative limit becomes 0; a plain cast would turn it into a huge one.
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(std::max(max, 0)), 0);
}

void CEdit::SetLimitText(UINT max)
{
    SendMessage(EM_LIMITTEXT, max, 0);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT, 0, 0));
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly, 0));
}

BOOL CEdit::CanUndo() const
{
    return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_CANUNDO, 0, 0));
}

BOOL CEdit::Undo()
{
    return static_cast<BOOL>(SendMessage(EM_UNDO, 0, 0));
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("STATIC", text, style, rect, parent, id);
}
