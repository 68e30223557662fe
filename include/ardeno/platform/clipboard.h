// Clipboard text in the active code page. By default an in-process store; the Qt layer installs
// a backend that reaches the system clipboard (converting to Unicode there).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>

#include <functional>

namespace ardeno {

ARDENO_API void SetClipboardText(const CString& text);
/// False when the clipboard holds no text.
ARDENO_API bool GetClipboardText(CString& text);
ARDENO_API void ClearClipboard();

struct ARDENO_API ClipboardBackend {
    std::function<void(const CString&)> set;
    std::function<bool(CString&)> get;
    std::function<void()> clear;
};

/// Installs a backend; a backend with any empty function restores the in-process store.
ARDENO_API void SetClipboardBackend(ClipboardBackend backend);

} // namespace ardeno
