// Combo boxes on QComboBox: the list, the selection, the drop-down state and the item data
// answer the CB_ messages; the extended combo box adds an image per item.
#include <ardeno/platform/controls.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <cstring>

using namespace ardeno::detail;

namespace {

// Item data and image index are stored in the item itself, so they move and vanish with it when
// the list changes.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// Tracks whether the list is down, so that each CBN_CLOSEUP answers an earlier CBN_DROPDOWN, and
// carries the state the CB_ and CBEM_ messages need beyond what QComboBox keeps.
class ComboWidget : public QComboBox {
public:
    ComboWidget(HWND peer, bool isExtended) : extended(isExtended), m_peer(peer) {}

    void showPopup() override
    {
        if (dropped) return;
        // The flag is set before the parent is told, so a handler that shows the list again
        // returns at once. The notification comes before the popup opens, which lets the parent
        // fill the list in time.
        dropped = true;
        NotifyParentCommand(m_peer, static_cast<WORD>(CBN_DROPDOWN));
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // Hiding is also requested when nothing is open, as on every WM_KILLFOCUS; without this
        // test the parent would get a CBN_CLOSEUP with no drop-down before it.
        if (!dropped) return;
        dropped = false;
        NotifyParentCommand(m_peer, static_cast<WORD>(CBN_CLOSEUP));
    }

    void RefreshIcon(int index)
    {
        // An item with no stored index, or whose index yields no picture, gets an empty icon,
        // which also clears an older one.
        const QVariant image = itemData(index, kImageRole);
        const QImage picture = image.isValid() ? ImageListImage(images, image.toInt()) : QImage();
        setItemIcon(index, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }

    bool dropped = false;
    bool extended = false;
    // Zero means that no width was set, and the widget's own width is reported instead.
    int droppedWidth = 0;
    // Only the handle is kept; the widget does not free the list.
    HIMAGELIST images = nullptr;

private:
    HWND m_peer;
};

ComboWidget* ComboOf(HWND peer)
{
    // The class has no Q_OBJECT macro, which qobject_cast needs, so the cast relies on C++ type
    // information. It gives null when the inner widget is of another kind.
    return dynamic_cast<ComboWidget*>(peer->inner.data());
}

bool ValidIndex(const QComboBox* combo, WPARAM index)
{
    // WPARAM is unsigned, so an index of -1 arrives as a huge number; the signed cast turns it
    // back into -1 and the first test rejects it.
    return static_cast<LPARAM>(index) >= 0 && static_cast<LPARAM>(index) < combo->count();
}

// From the item after `startAfter`, wrapping around; case is ignored.
int Find(const QComboBox* combo, WPARAM startAfter, const char* text, bool exact)
{
    const int count = combo->count();
    if (!text || count == 0) return CB_ERR;
    const QString wanted = ToQString(text);
    int start = static_cast<int>(static_cast<LPARAM>(startAfter));
    // -1 starts the search at item 0, and an index outside the list is treated the same way.
    if (start < -1 || start >= count) start = -1;
    for (int step = 1; step <= count; ++step) {
        // The start item is tried last: with 3 items and start 1 the order is 2, 0, 1. With start
        // -1 it is 0, 1, 2.
        const int i = (start + step) % count;
        const QString item = combo->itemText(i);
        const bool match = exact ? item.compare(wanted, Qt::CaseInsensitive) == 0
                                 : item.startsWith(wanted, Qt::CaseInsensitive);
        if (match) return i;
    }
    return CB_ERR;
}

void CopyText(const QString& text, char* buffer, size_t capacity)
{
    // The capacity counts the terminator. A null buffer or zero capacity writes nothing at all,
    // not even the terminator.
    if (!buffer || capacity == 0) return;
    // The text is converted before it is measured, because the capacity is in bytes of the
    // converted text and not in QString characters.
    const CString code = FromQString(text);
    const size_t n = std::min(capacity - 1, code.Str().size());
    std::memcpy(buffer, code.Str().data(), n);
    buffer[n] = '\0';
}

int Insert(ComboWidget* combo, int index, const char* text)
{
    // Any index outside 0 to count appends: with 3 items, both -1 and 7 become 3. The corrected
    // index is returned, so callers must use it and not the one they passed in.
    if (index < 0 || index > combo->count()) index = combo->count();
    // Qt selects the first item put into an empty list; the platform leaves it unselected.
    const bool none = combo->currentIndex() < 0;
    // Clearing the selection also clears the edit field, so text already typed is saved here and
    // put back afterwards.
    const QString edit = combo->currentText();
    combo->insertItem(index, ToQString(text ? text : ""));
    if (none) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(edit);
    }
    return index;
}

bool GetExItem(ComboWidget* combo, COMBOBOXEXITEM* item)
{
    // Fields not named in the mask are left as the caller had them, and a bad index changes
    // nothing.
    if (!item || !ValidIndex(combo, static_cast<WPARAM>(item->iItem))) return false;
    const int i = static_cast<int>(item->iItem);
    // A negative cchTextMax becomes 0, so CopyText leaves the buffer alone instead of seeing a
    // huge unsigned size.
    if (item->mask & CBEIF_TEXT) CopyText(combo->itemText(i), item->pszText, static_cast<size_t>(std::max(item->cchTextMax, 0)));
    const QVariant image = combo->itemData(i, kImageRole);
    if (item->mask & CBEIF_IMAGE) item->iImage = image.isValid() ? image.toInt() : -1;
    // One image index is stored per item, so the selected image reads back the same as the normal
    // one.
    if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = image.isValid() ? image.toInt() : -1;
    if (item->mask & CBEIF_LPARAM) item->lParam = static_cast<LPARAM>(combo->itemData(i, kDataRole).toLongLong());
    return true;
}

// The index must already be valid: CBEM_INSERTITEM passes the one Insert returned, and
// CBEM_SETITEM checks it first.
void SetExItem(ComboWidget* combo, int i, const COMBOBOXEXITEM* item)
{
    if (item->mask & CBEIF_TEXT) combo->setItemText(i, ToQString(item->pszText ? item->pszText : ""));
    if (item->mask & CBEIF_IMAGE) combo->setItemData(i, item->iImage, kImageRole);
    if (item->mask & CBEIF_LPARAM) combo->setItemData(i, static_cast<qlonglong>(item->lParam), kDataRole);
    // Has to follow the image step, since the icon is made from the stored index.
    combo->RefreshIcon(i);
}

} // namespace

namespace ardeno::detail {

QWidget* CreateComboBox(HWND peer, DWORD style, bool extended)
{
    auto* combo = new ComboWidget(peer, extended);
    // The low two bits hold the combo type. CBS_DROPDOWNLIST (3) matches neither test below, so it
    // gets no edit field.
    const DWORD type = style & 0x3;
    combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    // Otherwise Qt would add the typed text to the list when the user presses Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy(Qt::StrongFocus);
    // The user's choice only: selections made through the messages notify nothing.
    QObject::connect(combo, &QComboBox::activated, combo, [peer] { NotifyParentCommand(peer, static_cast<WORD>(CBN_SELCHANGE)); });
    // A drop-down list has no line edit. textEdited fires for typing but not for setEditText, so
    // WM_SETTEXT does not send CBN_EDITCHANGE.
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, combo, [peer] { NotifyParentCommand(peer, static_cast<WORD>(CBN_EDITCHANGE)); });
    return combo;
}

// Answers the list, edit and focus messages for both kinds of combo box, and the CBEM_ ones for
// the extended kind. True means the message is done and *result is set; false leaves it to the
// caller, even when something was done here, as with the focus messages.
bool ComboBoxDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    ComboWidget* combo = ComboOf(peer);
    if (!combo) return false;
    const int index = static_cast<int>(static_cast<LPARAM>(wParam));
    switch (message) {
    case CB_ADDSTRING: *result = Insert(combo, -1, reinterpret_cast<const char*>(lParam)); return true;
    case CB_INSERTSTRING: *result = Insert(combo, index, reinterpret_cast<const char*>(lParam)); return true;
    case CB_DELETESTRING:
        if (!ValidIndex(combo, wParam)) {
            *result = CB_ERR;
        } else {
            // Deleting the selected item leaves nothing selected, not its neighbour.
            const bool selected = combo->currentIndex() == index;
            // Read before the removal, which can replace the edit text with that of a neighbouring
            // item.
            const QString edit = combo->currentText();
            combo->removeItem(index);
            if (selected) {
                combo->setCurrentIndex(-1);
                if (combo->isEditable()) combo->setEditText(edit);
            }
            *result = combo->count();
        }
        return true;
    case CB_RESETCONTENT: combo->clear(); *result = 0; return true;
    case CB_GETCOUNT: *result = combo->count(); return true;
    case CB_GETCURSEL: *result = combo->currentIndex(); return true;
    case CB_SETCURSEL:
        if (!ValidIndex(combo, wParam)) {
            // Passing -1 is the way to clear the selection, and it returns CB_ERR although it did
            // what was asked.
            combo->setCurrentIndex(-1);
            *result = CB_ERR;
        } else {
            combo->setCurrentIndex(index);
            *result = index;
        }
        return true;
    // Measured on the converted text, since callers size their byte buffers by this answer.
    case CB_GETLBTEXTLEN: *result = ValidIndex(combo, wParam) ? FromQString(combo->itemText(index)).GetLength() : CB_ERR; return true;
    case CB_GETLBTEXT: {
        if (!ValidIndex(combo, wParam)) {
            *result = CB_ERR;
            return true;
        }
        const CString text = FromQString(combo->itemText(index));
        // The caller's buffer holds CB_GETLBTEXTLEN + 1 bytes.
        CopyText(combo->itemText(index), reinterpret_cast<char*>(lParam), text.Str().size() + 1);
        *result = text.GetLength();
        return true;
    }
    case CB_FINDSTRING: *result = Find(combo, wParam, reinterpret_cast<const char*>(lParam), false); return true;
    case CB_FINDSTRINGEXACT: *result = Find(combo, wParam, reinterpret_cast<const char*>(lParam), true); return true;
    case CB_SELECTSTRING: {
        const int found = Find(combo, wParam, reinterpret_cast<const char*>(lParam), false);
        // When nothing matches, the current selection stays as it was.
        if (found != CB_ERR) combo->setCurrentIndex(found);
        *result = found;
        return true;
    }
    case CB_SHOWDROPDOWN:
        // Both calls go through the overrides above, so the parent is notified just as when the
        // user opens or closes the list.
        if (wParam) combo->showPopup();
        else combo->hidePopup();
        *result = TRUE;
        return true;
    case CB_GETDROPPEDSTATE: *result = combo->dropped ? TRUE : FALSE; return true;
    case CB_GETDROPPEDWIDTH: *result = combo->droppedWidth > 0 ? combo->droppedWidth : combo->width(); return true;
    case CB_SETDROPPEDWIDTH:
        // The limit is applied while the value is still unsigned, so a huge width cannot turn
        // negative in the cast: 40000 becomes 32767. A width of 0 goes back to reporting the
        // widget's own.
        combo->droppedWidth = static_cast<int>(std::min<WPARAM>(wParam, 32767));
        combo->view()->setMinimumWidth(combo->droppedWidth);
        *result = combo->droppedWidth > 0 ? combo->droppedWidth : combo->width();
        return true;
    case CB_SETITEMDATA:
        if (!ValidIndex(combo, wParam)) {
            *result = CB_ERR;
        } else {
            combo->setItemData(index, static_cast<qlonglong>(lParam), kDataRole);
            *result = TRUE;
        }
        return true;
    // An item whose data was never set answers 0. Data of -1 looks the same as the CB_ERR of a bad
    // index.
    case CB_GETITEMDATA:
        *result = ValidIndex(combo, wParam) ? static_cast<LRESULT>(combo->itemData(index, kDataRole).toLongLong()) : CB_ERR;
        return true;
    case CB_LIMITTEXT:
        // Zero asks for no particular limit and gets 32767, which is also the ceiling for larger
        // values.
        if (combo->lineEdit()) combo->lineEdit()->setMaxLength(wParam ? static_cast<int>(std::min<WPARAM>(wParam, 32767)) : 32767);
        *result = TRUE;
        return true;
    case CB_SETEDITSEL: {
        QLineEdit* edit = combo->lineEdit();
        if (!edit) {
            *result = CB_ERR;
            return true;
        }
        const int length = static_cast<int>(edit->text().size());
        // Both positions are packed as 16-bit halves; the signed cast turns 0xFFFF back into -1.
        const int start = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        int end = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)));
        if (start < 0) {
            edit->deselect();
        } else {
            if (end < 0 || end > length) end = length;
            // setSelection takes a start and a length, not an end. For "hello" with start 1 and
            // end -1, end becomes 5 and the call is (1, 4). An end before the start gives length
            // 0.
            edit->setSelection(std::min(start, length), std::max(0, end - std::min(start, length)));
        }
        *result = TRUE;
        return true;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (combo->isEditable()) {
            combo->setEditText(ToQString(text ? text : ""));
            *result = TRUE;
        } else {
            // A drop-down list shows only its items.
            const int found = Find(combo, static_cast<WPARAM>(-1), text, true);
            if (found != CB_ERR) combo->setCurrentIndex(found);
            *result = found != CB_ERR ? TRUE : CB_ERR;
        }
        return true;
    }
    case WM_GETTEXTLENGTH: *result = FromQString(combo->currentText()).GetLength(); return true;
    case WM_GETTEXT: {
        const size_t capacity = static_cast<size_t>(wParam);
        CopyText(combo->currentText(), reinterpret_cast<char*>(lParam), capacity);
        *result = (lParam && capacity) ? static_cast<LRESULT>(std::strlen(reinterpret_cast<const char*>(lParam))) : 0;
        return true;
    }
    case WM_KILLFOCUS:
        // Closed first, so the parent hears CBN_CLOSEUP before CBN_KILLFOCUS.
        combo->hidePopup();
        NotifyParentCommand(peer, static_cast<WORD>(CBN_KILLFOCUS));
        return false;
    case WM_SETFOCUS:
        NotifyParentCommand(peer, static_cast<WORD>(CBN_SETFOCUS));
        return false;
    case WM_GETDLGCODE: *result = DLGC_WANTCHARS | DLGC_WANTARROWS; return true;
    default: break;
    }
    // A plain combo box does not answer the CBEM_ messages below.
    if (!combo->extended) return false;
    switch (message) {
    case CBEM_SETIMAGELIST: {
        const HIMAGELIST previous = combo->images;
        combo->images = reinterpret_cast<HIMAGELIST>(lParam);
        // Image 0 sets the icon size for the whole list; an empty one still gives at least 1 by 1.
        const int side = std::max(ImageListImage(combo->images, 0).height(), 1);
        combo->setIconSize(QSize(std::max(ImageListImage(combo->images, 0).width(), 1), side));
        // Items may have been given image indexes before this list was set, so all icons are made
        // again.
        for (int i = 0; i < combo->count(); ++i) combo->RefreshIcon(i);
        *result = reinterpret_cast<LRESULT>(previous);
        return true;
    }
    case CBEM_GETIMAGELIST: *result = reinterpret_cast<LRESULT>(combo->images); return true;
    case CBEM_INSERTITEM: {
        const auto* item = reinterpret_cast<const COMBOBOXEXITEM*>(lParam);
        if (!item) {
            *result = -1;
            return true;
        }
        // The item goes in blank and SetExItem then fills in what the mask names. An iItem of -1
        // appends, so the later step needs the index returned here.
        const int at = Insert(combo, static_cast<int>(item->iItem), "");
        SetExItem(combo, at, item);
        *result = at;
        return true;
    }
    case CBEM_SETITEM: {
        const auto* item = reinterpret_cast<const COMBOBOXEXITEM*>(lParam);
        const bool ok = item && ValidIndex(combo, static_cast<WPARAM>(item->iItem));
        if (ok) SetExItem(combo, static_cast<int>(item->iItem), item);
        *result = ok ? TRUE : FALSE;
        return true;
    }
    case CBEM_GETITEM: *result = GetExItem(combo, reinterpret_cast<COMBOBOXEXITEM*>(lParam)) ? TRUE : FALSE; return true;
    default: return false;
    }
}

} // namespace ardeno::detail

// ---- CComboBox ---------------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("COMBOBOX", "", style, rect, parent, id);
}

namespace {
// SendMessage is not const, so the cast lets the const getters use the same route as the setters.
LRESULT Send(const CWnd* wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return const_cast<CWnd*>(wnd)->SendMessage(message, wParam, lParam);
}
WPARAM Index(int index)
{
    // A -1 becomes a WPARAM with all bits set, which ValidIndex and Find cast back to -1.
    return static_cast<WPARAM>(static_cast<LPARAM>(index));
}
} // namespace

// Here and in the wrappers below, text travels as a bare pointer in lParam. Insert turns it into a
// QString, so the caller may free it after the call.
int CComboBox::AddString(LPCTSTR text) { return static_cast<int>(Send(this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CComboBox::InsertString(int index, LPCTSTR text) { return static_cast<int>(Send(this, CB_INSERTSTRING, Index(index), reinterpret_cast<LPARAM>(text))); }
int CComboBox::DeleteString(UINT index) { return static_cast<int>(Send(this, CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { Send(this, CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(Send(this, CB_GETCOUNT)); }
// SendMessage answers 0 without a window, which would read as "first item selected", so that case
// is caught here.
int CComboBox::GetCurSel() const { return m_hWnd ? static_cast<int>(Send(this, CB_GETCURSEL)) : CB_ERR; }
int CComboBox::SetCurSel(int index) { return static_cast<int>(Send(this, CB_SETCURSEL, Index(index))); }
// The buffer needs GetLBTextLen plus one bytes; no size is passed along to limit the copy.
int CComboBox::GetLBText(int index, LPTSTR buffer) const { return static_cast<int>(Send(this, CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer))); }
int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(Send(this, CB_GETLBTEXTLEN, Index(index))); }
void CComboBox::GetLBText(int index, CString& text) const
{
    const int length = GetLBTextLen(index);
    // CB_ERR is negative, so a bad index gives an empty string.
    if (length < 0) {
        text.Empty();
        return;
    }
    // The extra byte takes the terminator that CopyText writes.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetLBText(index, buffer.data());
    text = buffer.c_str();
}
int CComboBox::FindString(int startAfter, LPCTSTR text) const { return static_cast<int>(Send(this, CB_FINDSTRING, Index(startAfter), reinterpret_cast<LPARAM>(text))); }
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const { return static_cast<int>(Send(this, CB_FINDSTRINGEXACT, Index(startAfter), reinterpret_cast<LPARAM>(text))); }
int CComboBox::SelectString(int startAfter, LPCTSTR text) { return static_cast<int>(Send(this, CB_SELECTSTRING, Index(startAfter), reinterpret_cast<LPARAM>(text))); }
void CComboBox::ShowDropDown(BOOL show) { Send(this, CB_SHOWDROPDOWN, show ? 1 : 0); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(Send(this, CB_GETDROPPEDSTATE)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(Send(this, CB_GETDROPPEDWIDTH)); }
int CComboBox::SetDroppedWidth(UINT width) { return static_cast<int>(Send(this, CB_SETDROPPEDWIDTH, width)); }
int CComboBox::SetItemData(int index, DWORD_PTR data) { return static_cast<int>(Send(this, CB_SETITEMDATA, Index(index), static_cast<LPARAM>(data))); }
DWORD_PTR CComboBox::GetItemData(int index) const { return static_cast<DWORD_PTR>(Send(this, CB_GETITEMDATA, Index(index))); }
// A negative limit becomes 0, which the handler turns into 32767.
BOOL CComboBox::LimitText(int max) { return static_cast<BOOL>(Send(this, CB_LIMITTEXT, static_cast<WPARAM>(std::max(max, 0)))); }
BOOL CComboBox::SetEditSel(int start, int end)
{
    // The casts keep the low 16 bits, so -1 travels as 0xFFFF and the handler restores its sign.
    return static_cast<BOOL>(Send(this, CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end))));
}

// ---- CComboBoxEx -------------------------------------------------------------------------------

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ComboBoxEx32", "", style, rect, parent, id);
}
int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item) { return static_cast<int>(Send(this, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item))); }
int CComboBoxEx::DeleteItem(int index) { return static_cast<int>(Send(this, CBEM_DELETEITEM, Index(index))); }
BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* item) const { return static_cast<BOOL>(Send(this, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* item) { return static_cast<BOOL>(Send(this, CBEM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
CImageList* CComboBoxEx::SetImageList(CImageList* images)
{
    // The message carries only the handle, so the wrapper object is remembered here to hand back
    // later. The caller keeps ownership of both lists.
    CImageList* previous = m_pImageList;
    m_pImageList = images;
    Send(this, CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->GetSafeHandle() : nullptr));
    return previous;
}
CImageList* CComboBoxEx::GetImageList() const { return m_pImageList; }
