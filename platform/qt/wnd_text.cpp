// CWnd on its Qt peer: window text, font, message boxes and dialog units.
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <algorithm>
#include <string>

using namespace ardeno::detail;

// ---- Text and font -----------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR text)
{
    // A null text is sent as an empty string, so the handler gets a real pointer.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CWnd::GetWindowText(CString& text) const
{
    text.Empty();
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    // The text is fetched by messages, so a window that handles them itself decides the result.
    // The casts are needed because SendMessage is not const.
    const int length = static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH, 0, 0));
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied =
        const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data()));
    // Cuts the buffer to what was copied: a length of 5 makes 6 bytes, and the terminator goes
    // here. A negative result counts as empty.
    buffer.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
    text = CString(std::move(buffer));
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    // The buffer size includes the terminator, so a text of n bytes needs n + 1.
    if (!buffer || maxCount <= 0) return 0;
    return static_cast<int>(
        const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

// Returns null when the window answers with no font handle.
CFont* CWnd::GetFont() const
{
    auto handle = reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT, 0, 0));
    return handle ? CFont::FromHandle(handle) : nullptr;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::MessageBox;
    request.text = text ? text : "";
    // Only a null caption falls back to the window's own text; an empty one stays empty.
    if (caption) request.caption = caption;
    else GetWindowText(request.caption);
    request.style = type;
    return ardeno::RunModal(request);
}

// Converts in place from the rectangle alone; nothing of this window, such as its font, is passed
// on.
void CWnd::MapDialogRect(LPRECT rect) const
{
    if (rect) ardeno::MapDialogUnits(*rect);
}
