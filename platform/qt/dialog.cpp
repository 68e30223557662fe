// CDialog, dialog templates and dialog data exchange.
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/syscolors.h>
#include <ardeno/translate.h>

#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_peer.h"

#include <QDialog>
#include <QFontMetrics>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

using namespace ardeno::detail;

// Keeps a table of dialog templates by id and turns a template into a window with its controls,
// run either modelessly or through the modal runner. Creation measures dialog units with the
// template's font, builds the controls, then sends WM_INITDIALOG, whose handler loads the dialog's
// values through UpdateData. The DDX functions move one value each way between a control and a
// variable; a number that does not parse throws CUserException, which UpdateData turns into FALSE
// so that OnOK leaves the dialog open. EndDialog records the result that DoModal later returns,
// and DoModal destroys the window and its template controls.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

struct StoredTemplate {
    DialogTemplate tpl;
    std::vector<std::string> strings; // owns the texts the template points to
};

// A function-local static is built on first use, so templates can be registered during static
// initialisation of other code. Map nodes do not move, so a pointer to a stored template survives
// the registration of other ids.
std::map<UINT, StoredTemplate>& Templates()
{
    static std::map<UINT, StoredTemplate> templates;
    return templates;
}

} // namespace

namespace ardeno {

// Copies the template, then points its texts at strings owned by the slot, so the caller's buffers
// need not outlive the call. Registering an id again overwrites its slot in place.
void RegisterDialogTemplate(UINT id, const DialogTemplate& dialogTemplate)
{
    StoredTemplate& slot = Templates()[id];
    slot.tpl = dialogTemplate;
    slot.strings.clear();
    // Reserved up front, so that the pointers into the strings stay where they are.
    slot.strings.reserve(2 + 2 * dialogTemplate.items.size());
    // The strings are laid out as caption, font face, then a class and text pair per item, so item
    // 1 uses indices 4 and 5. Null texts become empty strings because std::string cannot be built
    // from null.
    slot.strings.emplace_back(dialogTemplate.caption ? dialogTemplate.caption : "");
    slot.strings.emplace_back(dialogTemplate.fontFace ? dialogTemplate.fontFace : "");
    for (const auto& item : dialogTemplate.items) {
        slot.strings.emplace_back(item.className ? item.className : "");
        slot.strings.emplace_back(item.text ? item.text : "");
    }
    slot.tpl.caption = slot.strings[0].c_str();
    // A missing face stays null, while a missing caption, class or text becomes an empty string.
    if (dialogTemplate.fontFace) slot.tpl.fontFace = slot.strings[1].c_str();
    for (size_t i = 0; i < slot.tpl.items.size(); ++i) {
        slot.tpl.items[i].className = slot.strings[2 + 2 * i].c_str();
        slot.tpl.items[i].text = slot.strings[3 + 2 * i].c_str();
    }
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second.tpl;
}

void MapDialogUnits(RECT& rect)
{
    MapDialogUnits(rect, GetMessageFont());
}

// Four horizontal units span an average character width and eight vertical units the font height.
// Edges are scaled separately and truncated: with a base width of 7, edges 10 and 15 become 17 and
// 26, a width of 9, although 5 units alone would give 8.
void MapDialogUnits(RECT& rect, const LOGFONT& logFont)
{
    const QFont font = MakeQFont(logFont);
    const QFontMetrics fm(font);
    const int baseX = std::max(1, fm.averageCharWidth());
    const int baseY = std::max(1, fm.height());
    rect.left = rect.left * baseX / 4;
    rect.right = rect.right * baseX / 4;
    rect.top = rect.top * baseY / 8;
    rect.bottom = rect.bottom * baseY / 8;
}

// Starts from the message font and replaces only height and face, so the other attributes carry
// over. Without a face or a positive size the message font is returned unchanged. The height is
// negative, meaning character height rather than cell height: 9 points give (864 + 36) / 72 = 12,
// stored as -12.
LOGFONT DialogTemplateFont(const DialogTemplate& dialogTemplate)
{
    LOGFONT font = GetMessageFont();
    if (!dialogTemplate.fontFace || !*dialogTemplate.fontFace || dialogTemplate.fontSize <= 0) return font;
    // Points at the 96 pixels per inch of the framework's screen, rounded as the platform does.
    font.lfHeight = -((dialogTemplate.fontSize * 96 + 36) / 72);
    const std::string face = CodePage::FromUtf8(dialogTemplate.fontFace);
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    // The copy stops one byte short of the array, so the zero fill above always leaves a
    // terminator.
    std::memcpy(font.lfFaceName, face.data(), std::min(face.size(), sizeof font.lfFaceName - 1));
    return font;
}

} // namespace ardeno

// ---- Data exchange ---------------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int id)
{
    // Remembers the control so that Fail can return the focus to it. A null result makes the DDX
    // functions skip the exchange and leave the variable as it was.
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    m_hWndLastControl = control ? control->GetSafeHwnd() : nullptr;
    return m_hWndLastControl;
}

// Never returns: the exception unwinds through DoDataExchange to UpdateData, so exchanges after
// the failing one do not run.
void CDataExchange::Fail()
{
    if (CWnd* control = CWnd::FromHandle(m_hWndLastControl)) control->SetFocus();
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    if (!pDX->PrepareCtrl(id)) return;
    if (pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->GetDlgItemText(id, value);
    else pDX->m_pDlgWnd->SetDlgItemText(id, value);
}

namespace {

// Reads a number from a control; a text that is not one tells the user and fails the exchange.
template <class T, class Parse>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, const CString& shown, Parse parse)
{
    if (!pDX->PrepareCtrl(id)) return;
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(id, shown);
        return;
    }
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(id, text);
    // strtoll and strtod skip leading blanks but stop at trailing ones, which the parsers would
    // reject as leftover text.
    text.Trim();
    // The parsers write the value only on success, so a rejected text leaves the variable
    // unchanged.
    if (!parse(text.Str(), value)) {
        AfxMessageBox(ardeno::Tr("숫자를 입력하십시오."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

// Accepts the text only if all of it is a decimal number within the bounds, so "12a" fails at the
// leftover "a". The empty check is needed because strtoll would read an empty text as 0 with
// nothing left over. errno is cleared first because strtoll sets it on overflow but does not reset
// it on success.
bool ParseWhole(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno || !end || *end || v < low || v > high) return false;
    out = v;
    return true;
}

} // namespace

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    CString shown;
    shown.Format("%d", value);
    ExchangeNumber(pDX, id, value, shown, [](const std::string& t, int& v) {
        long long x;
        if (!ParseWhole(t, INT32_MIN, INT32_MAX, x)) return false;
        v = static_cast<int>(x);
        return true;
    });
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value)
{
    CString shown;
    shown.Format("%u", value);
    ExchangeNumber(pDX, id, value, shown, [](const std::string& t, UINT& v) {
        long long x;
        if (!ParseWhole(t, 0, UINT32_MAX, x)) return false;
        v = static_cast<UINT>(x);
        return true;
    });
}

void DDX_Text(CDataExchange* pDX, int id, long& value)
{
    CString shown;
    shown.Format("%ld", value);
    ExchangeNumber(pDX, id, value, shown, [](const std::string& t, long& v) {
        long long x;
        // The bounds are those of 32 bits even where long is wider, so the accepted range is the
        // same on each platform.
        if (!ParseWhole(t, INT32_MIN, INT32_MAX, x)) return false;
        v = static_cast<long>(x);
        return true;
    });
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    CString shown;
    shown.Format("%g", value);
    ExchangeNumber(pDX, id, value, shown, [](const std::string& t, double& v) {
        if (t.empty()) return false;
        char* end = nullptr;
        const double x = std::strtod(t.c_str(), &end);
        // The finite test turns away "inf" and "nan" as well as numbers too large for a double,
        // which strtod returns as infinity.
        if (!end || *end || !std::isfinite(x)) return false;
        v = x;
        return true;
    });
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    if (!pDX->PrepareCtrl(id)) return;
    if (pDX->m_bSaveAndValidate) value = static_cast<int>(pDX->m_pDlgWnd->IsDlgButtonChecked(id));
    else pDX->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(value));
}

// The value is the zero-based position of the checked button within its group, or -1 when none is
// checked. With three buttons, 1 stands for the second; loading -1 clears them all.
void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    HWND first = LivePeer(pDX->PrepareCtrl(id));
    if (!first || !first->widget || !first->widget->parentWidget()) return;
    // The group: the control and the radio buttons after it, up to the next WS_GROUP.
    std::vector<CWnd*> group;
    bool started = false;
    for (QObject* child : first->widget->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        HWND p = w ? LivePeer(PeerOf(w)) : nullptr;
        if (!p || !p->wnd) continue;
        // The first control is matched before WS_GROUP is tested, because it normally carries that
        // style itself and would otherwise end its own group. The walk relies on the parent's
        // child order.
        if (p == first) started = true;
        else if (started && (p->style & WS_GROUP)) break;
        if (started) group.push_back(p->wnd);
    }
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            group[i]->SendMessage(BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// ---- CDialog -------------------------------------------------------------------------------

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

// The windows go first, while the CWnd objects attached to them still exist; the dialog owns those
// objects and deletes them afterwards.
CDialog::~CDialog()
{
    DestroyWindow();
    for (CWnd* control : m_templateControls) delete control;
}

// Shared by Create and DoModal. An unregistered id still gives an empty dialog of 200 by 100 units
// in the message font.
BOOL CDialog::CreateDialogWindow(CWnd* parent, BOOL visible)
{
    const DialogTemplate* tpl = ardeno::FindDialogTemplate(m_nIDTemplate);
    const LOGFONT font = tpl ? ardeno::DialogTemplateFont(*tpl) : ardeno::GetMessageFont();
    // The font is a member because the controls go on using its handle after this function
    // returns; the old one is released so that the dialog can be created again.
    m_templateFont.DeleteObject();
    m_templateFont.CreateFontIndirect(&font);
    RECT frame{0, 0, tpl ? tpl->cx : 200, tpl ? tpl->cy : 100};
    ardeno::MapDialogUnits(frame, font);
    // WS_VISIBLE is held back so that the window does not appear before its controls exist and
    // WM_INITDIALOG has run.
    const DWORD style = (tpl ? tpl->style : 0) & ~(WS_CHILD | WS_VISIBLE);
    const CString caption = tpl ? CString(ardeno::CodePage::FromUtf8(tpl->caption)) : CString();
    if (!CWnd::CreateEx(0, nullptr, caption, style | WS_POPUP, frame, parent, 0)) return FALSE;
    if (HWND peer = LivePeer(m_hWnd)) peer->background = GetSysColor(COLOR_3DFACE);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_templateFont.GetSafeHandle()), 0);
    if (tpl) {
        for (const DialogItemTemplate& item : tpl->items) {
            // Right and bottom are added up in dialog units before mapping, so controls that touch
            // in the template still touch in pixels.
            RECT r{item.x, item.y, item.x + item.cx, item.y + item.cy};
            ardeno::MapDialogUnits(r, font);
            auto* control = new CWnd();
            const CString text(ardeno::CodePage::FromUtf8(item.text ? item.text : ""));
            // As in the platform's dialogs, a bordered edit gets the sunken 3-D edge instead.
            DWORD style = item.style | WS_CHILD | WS_VISIBLE;
            DWORD exStyle = 0;
            if (item.className && !std::strcmp(item.className, "EDIT") && (style & WS_BORDER)) {
                style &= ~WS_BORDER;
                exStyle = WS_EX_CLIENTEDGE;
            }
            if (control->CreateEx(exStyle, item.className, text, style, r, this, item.id)) {
                control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_templateFont.GetSafeHandle()), 0);
                // Only controls whose window was created are kept; one that fails is dropped and
                // the dialog carries on without it.
                m_templateControls.push_back(control);
            } else {
                delete control;
            }
        }
    }
    if (tpl && (tpl->style & DS_CENTER)) CenterWindow();
    // Sent after the controls exist, since OnInitDialog fills them through UpdateData. The handler
    // may destroy the window, hence the handle checks that follow.
    SendMessage(WM_INITDIALOG, 0, 0);
    if (visible && GetSafeHwnd()) ShowWindow(SW_SHOW);
    return GetSafeHwnd() != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    const DialogTemplate* tpl = ardeno::FindDialogTemplate(templateId);
    return CreateDialogWindow(parent, tpl && (tpl->style & WS_VISIBLE));
}

INT_PTR CDialog::DoModal()
{
    // -1 means that nothing has ended the dialog yet. It is set before creation so that a result
    // recorded during WM_INITDIALOG is not lost.
    m_nModalResult = -1;
    m_bModal = TRUE;
    if (!CreateDialogWindow(m_pParentWnd, FALSE)) {
        m_bModal = FALSE;
        return -1;
    }
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::Dialog;
    request.dialogId = m_nIDTemplate;
    request.dialog = this;
    // Read from the window rather than the template, so a caption changed in OnInitDialog is used.
    GetWindowText(request.caption);
    const int answer = ardeno::RunModal(request);
    if (m_nModalResult == -1 && GetSafeHwnd()) {
        // Answered without the dialog's buttons: behave as if that button was pressed.
        if (answer == IDOK) OnOK();
        else if (answer == IDCANCEL) OnCancel();
        else m_nModalResult = answer;
    }
    // Still -1 if, for instance, the answer was IDOK but OnOK found invalid data and did not call
    // EndDialog; the caller then gets IDCANCEL.
    const int result = m_nModalResult == -1 ? IDCANCEL : m_nModalResult;
    DestroyWindow();
    // The controls' windows went with the dialog's.
    for (CWnd* control : m_templateControls) delete control;
    m_templateControls.clear();
    m_bModal = FALSE;
    return result;
}

// Records the result and hides the dialog without destroying it. A visible QDialog is closed
// through done; otherwise a modeless dialog is hidden, while a modal one only keeps the result for
// DoModal.
void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    HWND peer = LivePeer(m_hWnd);
    if (!peer) return;
    auto* dialog = qobject_cast<QDialog*>(peer->widget);
    if (dialog && dialog->isVisible()) dialog->done(result);
    else if (!m_bModal) ShowWindow(SW_HIDE);
}

// TRUE moves control contents into the variables, FALSE the other way. After a failure, variables
// exchanged before the bad control keep their new values. Exceptions other than CUserException
// pass through.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    // Closing counts as cancelling and does not reach the base class, so an overridden OnCancel
    // can keep the dialog open.
    case WM_CLOSE: OnCancel(); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            OnCancel();
            return 0;
        }
        if (wParam == VK_RETURN) {
            OnOK();
            return 0;
        }
        break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word holds the notification code and the low word the control id, so other
    // notifications from the same buttons go to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}
