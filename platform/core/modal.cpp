/*
 * Routes each modal request to whoever can answer it: the installed hook, else the default runner,
 * else a fixed answer that is reported on stderr. Both functions are shared by the whole process
 * and guarded by one mutex, which is held only while they are set or copied. AfxMessageBox packs
 * its arguments into a request and takes the same path.
 */
#include <ardeno/platform/modal.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace ardeno {
namespace {

std::mutex& RunnerMutex()
{
    static std::mutex m;
    return m;
}

// A local static is built on first use, so a hook can be set even from another file's static
// initialiser.
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}

ModalHook& DefaultRunner()
{
    static ModalHook runner;
    return runner;
}

const char* KindName(ModalKind kind)
{
    switch (kind) {
    case ModalKind::MessageBox: return "message box";
    case ModalKind::Dialog: return "dialog";
    case ModalKind::FileOpen: return "file open dialog";
    case ModalKind::FileSave: return "file save dialog";
    case ModalKind::Folder: return "folder dialog";
    case ModalKind::Color: return "colour dialog";
    case ModalKind::Print: return "print dialog";
    case ModalKind::Menu: return "menu";
    }
    return "request";
}

// The request's text on one line: line ends become blanks.
std::string OneLine(const CString& text)
{
    std::string line = text.Str();
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

void ReportUnanswered(const ModalRequest& request, int answer)
{
    std::string line = "ardeno: unanswered ";
    line += KindName(request.kind);
    if (request.kind == ModalKind::Dialog) {
        line += ' ';
        line += std::to_string(request.dialogId);
    }
    if (!request.text.IsEmpty()) line += ": " + OneLine(request.text);
    // Has to follow UnansweredResult: any answer other than IDNO is printed as IDCANCEL, except
    // for menus.
    line += request.kind == ModalKind::Menu ? " -> 0" : answer == IDNO ? " -> IDNO" : " -> IDCANCEL";
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void SetModalHook(ModalHook hook)
{
    std::lock_guard<std::mutex> lock(RunnerMutex());
    Hook() = std::move(hook);
}

void SetDefaultModalRunner(ModalHook runner)
{
    std::lock_guard<std::mutex> lock(RunnerMutex());
    DefaultRunner() = std::move(runner);
}

int UnansweredResult(const ModalRequest& request)
{
    // The mask strips icon and other flags from the style. A yes/no box has no cancel button, so
    // it gets IDNO; MB_YESNOCANCEL differs under the mask and gets IDCANCEL.
    if (request.kind == ModalKind::MessageBox && (request.style & MB_TYPEMASK) == MB_YESNO) return IDNO;
    if (request.kind == ModalKind::Menu) return 0;
    return IDCANCEL;
}

// The request is passed by reference, so the answering function can change it for the caller.
int RunModal(ModalRequest& request)
{
    ModalHook answer;
    {
        // Copied out, so that the function may install another hook while it runs.
        std::lock_guard<std::mutex> lock(RunnerMutex());
        answer = Hook() ? Hook() : DefaultRunner();
    }
    if (answer) return answer(request);
    const int result = UnansweredResult(request);
    ReportUnanswered(request, result);
    return result;
}

} // namespace ardeno

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::MessageBox;
    request.text = text;
    request.style = type;
    return ardeno::RunModal(request);
}
