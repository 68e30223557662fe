// Modal requests: message boxes, the library's dialogs and the common dialogs all go through
// one runner, so that hosts and tests can answer them and nothing ever blocks without a user.
//
// RunModal asks, in this order:
// 1. the hook installed with SetModalHook (hosts, tests);
// 2. the default runner installed with SetDefaultModalRunner (the Qt layer installs the real
//    dialogs there);
// 3. otherwise the request is answered IDCANCEL (IDNO for a yes/no message box) and one line
//    describing it goes to standard error.
// Installing an empty function removes the hook or the runner. The functions may be called
// from any thread; a hook may replace itself while it runs.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/types.h>

#include <functional>

class CMenu;
class CWnd;

/// Message box styles.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONSTOP = 0x00000010;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;

/// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// File dialog flags.
constexpr UINT OFN_READONLY = 0x00000001;
constexpr UINT OFN_OVERWRITEPROMPT = 0x00000002;
constexpr UINT OFN_HIDEREADONLY = 0x00000004;
constexpr UINT OFN_NOCHANGEDIR = 0x00000008;
constexpr UINT OFN_ALLOWMULTISELECT = 0x00000200;
constexpr UINT OFN_PATHMUSTEXIST = 0x00000800;
constexpr UINT OFN_FILEMUSTEXIST = 0x00001000;
constexpr UINT OFN_CREATEPROMPT = 0x00002000;
constexpr UINT OFN_NOREADONLYRETURN = 0x00008000;
constexpr UINT OFN_EXPLORER = 0x00080000;

/// Colour dialog flags (the style of a Color request).
constexpr UINT CC_RGBINIT = 0x00000001;
constexpr UINT CC_FULLOPEN = 0x00000002;

namespace ardeno {

/// A Menu request carries the popup menu's command items in `text`, one per line as
/// "id\ttext", followed by "\tgrayed" and/or "\tchecked" when the item is so (the items of
/// submenus follow in order; separators are left out). The answer is the chosen id, 0 for none.
enum class ModalKind { MessageBox, Dialog, FileOpen, FileSave, Folder, Color, Print, Menu };

struct ARDENO_API ModalRequest {
    ModalKind kind = ModalKind::MessageBox;
    CString text;    // message box text; initial file name or folder
    CString caption; // title; for file dialogs the filter may follow in text
    UINT style = 0;  // MB_ flags for message boxes, OFN_ flags for file dialogs
    UINT dialogId = 0;       // resource id of the library's own dialogs
    CWnd* dialog = nullptr;  // the dialog object of a Dialog request
    CString path;            // output: chosen file or folder
    COLORREF color = 0;      // input and output of a Color request
    CMenu* menu = nullptr;   // the popup menu of a Menu request
    POINT point = {0, 0};    // where a Menu request opens, in screen coordinates
};

using ModalHook = std::function<int(ModalRequest&)>;

ARDENO_API void SetModalHook(ModalHook hook);
ARDENO_API void SetDefaultModalRunner(ModalHook runner);
ARDENO_API int RunModal(ModalRequest& request);

/// The answer given when nobody answers: IDNO for a yes/no box, 0 for a menu, IDCANCEL otherwise.
ARDENO_API int UnansweredResult(const ModalRequest& request);

} // namespace ardeno

ARDENO_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
