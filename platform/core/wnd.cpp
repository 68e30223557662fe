/*
 * Dispatches messages directly to the window's own handlers, with nothing drawn. SendMessage needs
 * a handle and calls WindowProc, which routes WM_NOTIFY and WM_COMMAND; after DestroyWindow clears
 * the handle, messages return 0.
 */
#include <ardeno/platform/wnd.h>

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    m_hWnd = nullptr;
    return TRUE;
}

void CWnd::Invalidate(BOOL) {}

void CWnd::InvalidateRect(LPCRECT, BOOL) {}

void CWnd::UpdateWindow() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd) return 0;
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        // The BOOL is dropped: the sender gets only what the handler wrote, or 0.
        OnNotify(wParam, lParam, &result);
        return result;
    }
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    return 0;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
