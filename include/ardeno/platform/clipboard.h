// Clipboard text in the active code page. By default an in-process store; the Qt layer installs
// a backend that reaches the system clipboard (converting to Unicode there).
#pragma once

#include <ardeno/platform/cstring.h>

#include <functional>

namespace ardeno {

void SetClipboardText(const CString& text);
// False when the clipboard holds no text.
bool GetClipboardText(CString& text);
void ClearClipboard();

struct ClipboardBackend {
    std::function<void(const CString&)> set;
    std::function<bool(CString&)> get;
    std::function<void()> clear;
};

// Installs a backend; a backend with any empty function restores the in-process store.
void SetClipboardBackend(ClipboardBackend backend);

} // namespace ardeno
