// Opening a link or a document the way a desktop does, never by running a program.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>

#include <functional>

namespace ardeno {

/// Receives the address instead of the desktop (hosts and tests); returns whether it was opened.
using OpenLinkHook = std::function<bool(const CString& address)>;

/// Installs the hook; an empty function gives the desktop back.
ARDENO_API void SetOpenLinkHook(OpenLinkHook hook);

/// Opens http, https, ftp and mailto addresses, and existing files that are not executable,
/// through the desktop's URL handler, with the address passed unchanged as one argument. Anything
/// else is refused with one line on standard error. The hook, when installed, sees every address
/// that passes these rules and decides instead of the desktop.
ARDENO_API bool OpenLink(const CString& address);

/// Whether the rules above let the address be opened (no hook or desktop is asked).
ARDENO_API bool IsOpenableLink(const CString& address);

} // namespace ardeno
