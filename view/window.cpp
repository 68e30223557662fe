// The grid as a window: its class, creation and subclassing, the font, setting and size
// messages, and the window services the model calls (repaints, scroll bars, notifications).
#include <ardeno/gridctrl.h>

#include "model/font_table.h"
#include "view/view_state.h"

namespace {

// Registers the grid's window class, makes or subclasses the window, and serves its font, setting
// and size messages. A new font passes through OnSetFont, which measures it and hands the metrics
// to ApplyGridFont; Create later fills the row and column sizes from the resulting defaults.
// Changes of geometry end in ResetScrollBars. Notifications go to the owner window and, when the
// grid is set so, on to that window's owner.
constexpr const char* kGridClassName = "MFCGridCtrl";
constexpr UINT kGridCursorId = 17107;

// One flag for all grids: a size change that arrives while any grid handles one is ignored.
bool g_inOnSize = false;

} // namespace

// A class that is already registered counts as success, so this may be called repeatedly. A failed
// registration throws CResourceException instead of returning FALSE.
BOOL CGridCtrl::RegisterWindowClass()
{
    WNDCLASS wndcls{};
    if (GetClassInfo(AfxGetInstanceHandle(), kGridClassName, &wndcls)) return TRUE;
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.cbClsExtra = 0;
    wndcls.cbWndExtra = 0;
    wndcls.hInstance = AfxGetInstanceHandle();
    wndcls.hIcon = nullptr;
    wndcls.hCursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kGridCursorId));
    // Windows takes a system colour as a class brush when it is given as the colour index plus
    // one.
    wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_3DFACE + 1));
    wndcls.lpszMenuName = nullptr;
    wndcls.lpszClassName = kGridClassName;
    if (!AfxRegisterClass(&wndcls)) throw CResourceException();
    return TRUE;
}

// Running out of memory while the window is made gives FALSE, just like a refused creation; other
// exceptions pass through to the caller.
BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    try {
        if (!CWnd::Create(kGridClassName, nullptr, dwStyle, rect, pParentWnd, nID)) return FALSE;
    } catch (const CMemoryException&) {
        return FALSE;
    }
    if (m_bTitleTips) CreateTitleTipWindow();
    // Every row and column starts at the default size of the font the window has now.
    m_arRowHeights.assign(static_cast<size_t>(m_nRows), static_cast<UINT>(m_nDefCellHeight));
    m_arColWidths.assign(static_cast<size_t>(m_nCols), static_cast<UINT>(m_nDefCellWidth));
    // The prefix sums rebuild by themselves only when the count changes, so new sizes in equal
    // number would leave old sums in use. This must come before the scroll bars are worked out.
    InvalidateGeometry();
    CreateHelpToolTip();
    ResetScrollBars();
    return TRUE;
}

// Unlike Create, this does not itself assign row heights and column widths. The tips are made last
// because they need the attached window.
BOOL CGridCtrl::SubclassWindow(HWND hWnd)
{
    if (!CWnd::SubclassWindow(hWnd)) return FALSE;
    CreateHelpToolTip();
    if (m_bTitleTips) CreateTitleTipWindow();
    return TRUE;
}

void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    CFont font;
    font.CreateFontIndirect(&GetGridFont());
    // The temporary font may be deleted afterwards, since OnSetFont keeps only its description and
    // builds the view's own font object from it.
    OnSetFont(reinterpret_cast<WPARAM>(font.GetSafeHandle()), 0);
    font.DeleteObject();
    ResetScrollBars();
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Editing gets the first look at every message; what it handles never reaches the font cases
    // or the base class.
    if (LRESULT result = 0; RouteEditingMessage(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_SETFONT: return OnSetFont(wParam, lParam);
    case WM_GETFONT: return OnGetFont(wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM)
{
    const LRESULT result = Default();
    CFont* font = CFont::FromHandle(reinterpret_cast<HFONT>(hFont));
    LOGFONT lf;
    if (!font || !font->GetLogFont(&lf)) return result;

    // Without a window there is no device context.
    CDC* dc = GetSafeHwnd() ? GetDC() : nullptr;
    if (!dc) {
        // No context to measure with: the description changes, the sizes stay.
        m_nFontId = ardeno::detail::FontTable::Intern(lf);
        CopyFontIntoCells();
        return result;
    }
    // The font object must be empty before it can take a new handle.
    m_pView->font.DeleteObject();
    m_pView->font.CreateFontIndirect(&lf);
    CFont* oldFont = dc->SelectObject(&m_pView->font);
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    const CSize blank = dc->GetTextExtent(" ", 1);
    ApplyGridFont(lf, blank.cx, tm.tmHeight, tm.tmExternalLeading, tm.tmAveCharWidth);
    // The view's font outlives this context, so it is selected out before the context is released.
    if (oldFont) dc->SelectObject(oldFont);
    ReleaseDC(dc);
    if (::IsWindow(GetSafeHwnd())) Invalidate();
    return result;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_pView->font.GetSafeHandle());
}

void CGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // Colours and the wheel setting are read again on every setting change, whatever `uFlags`
    // says.
    OnSysColorChange();
    m_pView->wheelScrollLines = ardeno::detail::ReadWheelScrollLines();
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    if (g_inOnSize) return;
    // Changing scroll bars can alter the client area and send WM_SIZE again from inside this
    // handler; the flag makes that nested call return at once.
    g_inOnSize = true;
    if (::IsWindow(GetSafeHwnd()) && CWnd::GetFocus() != this) SetFocus();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    g_inOnSize = false;
}

// ---- Window services of the model ----------------------------------------------------------

void CGridCtrl::RepaintWindow()
{
    if (CanRedraw()) Invalidate();
}

void CGridCtrl::RecalcScrollBars()
{
    ResetScrollBars();
}

void CGridCtrl::RedrawCellIfVisible(int nRow, int nCol)
{
    if (!CanRedraw() || !IsCellVisible(nRow, nCol)) return;
    RECT r;
    if (!GetCellRect(nRow, nCol, &r, TRUE)) return;
    // InvalidateRect leaves out the right and bottom edges, so one is added to each: with r.right
    // at 59 the rectangle ends at 60 and pixel column 59 is repainted too.
    RECT invalid{r.left, r.top, r.right + 1, r.bottom + 1};
    InvalidateRect(&invalid, TRUE);
}

void CGridCtrl::NotifyParent(int nRow, int nCol, int nCode)
{
    SendMessageToParent(nRow, nCol, nCode);
}

// Returns 0 when there is no window or owner to tell, 1 when only the first target was told, and
// otherwise the second target's answer. The first target's own answer is dropped.
long CGridCtrl::SendMessageToParent(int nRow, int nCol, int nCode)
{
    if (!::IsWindow(GetSafeHwnd())) return 0;
    // The structure lives on the stack, which works because SendMessage returns only after the
    // handler has; a receiver must not keep the pointer.
    NM_GRIDCELL nmgv;
    nmgv.iRow = nRow;
    nmgv.iColumn = nCol;
    nmgv.hdr.hwndFrom = GetSafeHwnd();
    nmgv.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nmgv.hdr.code = static_cast<UINT>(nCode);

    CWnd* target = GetOwner();
    if (!target || !::IsWindow(target->GetSafeHwnd())) return 0;
    target->SendMessage(WM_NOTIFY, nmgv.hdr.idFrom, reinterpret_cast<LPARAM>(&nmgv));
    if (!m_bSendMessageToParentOwner) return 1;
    // The target may have gone while it handled the notification.
    if (!::IsWindow(target->GetSafeHwnd())) return 1;
    CWnd* second = target->GetOwner();
    if (!second || !::IsWindow(second->GetSafeHwnd())) return 1;
    return static_cast<long>(second->SendMessage(WM_NOTIFY, nmgv.hdr.idFrom, reinterpret_cast<LPARAM>(&nmgv)));
}

// ---- Dialog data exchange -------------------------------------------------------------------

void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rControl)
{
    // Only the first exchange attaches the control; later ones, in either direction, do nothing.
    if (rControl.GetSafeHwnd()) return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl) rControl.SubclassWindow(hWndCtrl);
}
