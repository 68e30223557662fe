// The end report, the first-character rules and the container class shared by the editors.
#include "editors/editor_common.h"

#include <ardeno/gridctrl.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/syscolors.h>

namespace ardeno::editors {

void SendEndReport(CWnd& editor, const EndReport& report)
{
    // The key that ended the edit travels in lParam, so the receiver reads it there and not as the
    // cell's application data. An editor whose owner is missing or already destroyed sends
    // nothing, and its caller gets no sign of it.
    GV_DISPINFO info{};
    info.hdr.hwndFrom = editor.GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(editor.GetDlgCtrlID());
    info.hdr.code = GVN_ENDEDIT;
    info.item.mask = GVM_TEXT | GVM_PARAM;
    info.item.row = report.row;
    info.item.col = report.col;
    info.item.szText = report.text;
    info.item.lParam = static_cast<long>(report.lastKey);
    info.item.iImage = report.image;
    info.item.reserved = report.reserved;
    info.item.format = report.format;
    CWnd* target = editor.GetOwner();
    if (target && ::IsWindow(target->GetSafeHwnd()))
        target->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

// The result is null when the owner is another kind of window, so a caller must test it before
// use.
CGridCtrl* GridOf(const CWnd& editor)
{
    CWnd* owner = editor.GetOwner();
    return owner ? dynamic_cast<CGridCtrl*>(owner) : nullptr;
}

namespace {

// The first characters that select the whole text and type nothing.
bool SelectsOnly(UINT firstChar)
{
    // VK_SPACE to VK_DOWN covers codes 32 to 40: Space, Page Up, Page Down, End, Home and the four
    // arrows.
    return firstChar == 0 || firstChar == VK_LBUTTON || firstChar == VK_TAB ||
           (firstChar >= VK_SPACE && firstChar <= VK_DOWN);
}

} // namespace

bool IsTypedFirstChar(UINT firstChar)
{
    return !SelectsOnly(firstChar) && firstChar != VK_RETURN && firstChar != VK_BACK;
}

void ApplyFirstChar(CEdit& edit, UINT firstChar)
{
    if (SelectsOnly(firstChar)) {
        edit.SetSel(0, -1);
        if (::IsWindow(edit.GetSafeHwnd())) edit.SendMessage(EM_SCROLLCARET, 0, 0);
        return;
    }
    switch (firstChar) {
    case VK_RETURN: edit.SetSel(edit.GetWindowTextLength(), -1); break;
    case VK_BACK:
        edit.SetSel(edit.GetWindowTextLength(), -1);
        // WM_CHAR goes through the edit's own character handler, so a derived editor applies its
        // own rules to this key as it does to later typing.
        edit.SendMessage(WM_CHAR, VK_BACK, 0);
        break;
    default:
        // The selection must come first: the character then replaces the old text instead of being
        // inserted into it.
        edit.SetSel(0, -1);
        edit.SendMessage(WM_CHAR, firstChar, 0);
        break;
    }
    // The character handler has already run by now and may have destroyed the window, hence the
    // test.
    if (::IsWindow(edit.GetSafeHwnd())) edit.SendMessage(EM_SCROLLCARET, 0, 0);
}

bool LeavesOnKeyDown(UINT key, BOOL exitOnArrows)
{
    // Home and End are left out, so they still move the caret inside the text.
    const bool leaving = key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
    return leaving && (exitOnArrows || (GetKeyState(VK_CONTROL) & 0x8000));
}

void ShowLibraryCursor(UINT id)
{
    ::SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

void RegisterContainerClass(const char* className)
{
    WNDCLASS wndcls{};
    // The lookup succeeds once the class exists, which makes repeated calls harmless.
    if (GetClassInfo(AfxGetInstanceHandle(), className, &wndcls)) return;
    wndcls.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = AfxGetInstanceHandle();
    wndcls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Windows expects a system colour index plus one here, since zero means no background brush.
    wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_3DFACE + 1));
    wndcls.lpszClassName = className;
    if (!AfxRegisterClass(&wndcls)) throw CResourceException();
}

} // namespace ardeno::editors
