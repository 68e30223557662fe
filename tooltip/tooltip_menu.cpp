// Tips for the items of a running menu: the host passes its menu-select and enter-idle
// notifications on; the item's text comes from the string resource of its command.
#include <ardeno/pptooltip.h>

#include <algorithm>

namespace {

// Turns the highlighted menu item into a tip request. The command id is looked up in the menu, the
// item's rectangle is estimated from the menu window, and text, bounds and anchor point go to
// SetNewTooltip as a menu tool. Separators, submenus and the closing of the menu pop the tip
// instead. The idle handler only takes away a shown menu tip once the cursor is over another
// window.
constexpr UINT kMenuClosed = 0xFFFF;
constexpr const char* kMenuWindowClass = "#32768";

} // namespace

CWnd* CPPToolTip::GetRunningMenuWnd() const
{
    return CWnd::FromHandle(FindWindow(kMenuWindowClass, nullptr));
}

void CPPToolTip::OnMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    if (flags == kMenuClosed || (flags & (MF_POPUP | MF_SEPARATOR))) {
        Pop();
        return;
    }
    if (!itemId || !menu) return;
    CWnd* menuWnd = GetRunningMenuWnd();
    CMenu* items = CMenu::FromHandle(menu);
    if (!menuWnd || !items) {
        Pop();
        return;
    }
    // The item's place: its share of the menu window, counted from the window's top edge.
    const int count = items->GetMenuItemCount();
    // The loop runs on after a match, so of several items sharing an id the last one counts.
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (items->GetMenuItemID(i) == itemId) index = i;
    if (index < 0 || count <= 0) {
        Pop();
        return;
    }
    CRect window;
    menuWnd->GetWindowRect(&window);
    const int top = window.top + GetSystemMetrics(SM_CYEDGE) + 1;
    // Every item gets an equal share. With the window from 100 to 183, an edge of 2 and 4 items,
    // top is 103 and each share 20, so index 2 spans 143 to 163.
    const int itemHeight = std::max(1, (window.bottom - top) / count);
    const CRect item(window.left, top + index * itemHeight, window.right, top + (index + 1) * itemHeight);

    PPTOOLTIP_INFO ti;
    ti.toolId = itemId;
    ti.bounds = item;
    const UINT state = items->GetMenuState(itemId, MF_BYCOMMAND);
    // GetMenuState returns -1 for an unknown item; with all its bits set, that would otherwise
    // read as disabled.
    const bool disabled = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED));
    ti.text = LoadStringPart(itemId, disabled ? 2 : 0);

    CPoint pt(item.left, item.top);
    if (m_nMenuToolPosition & PPTOOLTIP_MENU_CENTER) pt.x += item.Width() / 2;
    else if (m_nMenuToolPosition & PPTOOLTIP_MENU_RIGHT) pt.x += item.Width();
    if (m_nMenuToolPosition & PPTOOLTIP_MENU_VCENTER) pt.y += item.Height() / 2;
    else if (m_nMenuToolPosition & PPTOOLTIP_MENU_BOTTOM) pt.y += item.Height();
    // For menu tools the show timer uses this point as it stands and does not compare it with the
    // cursor.
    m_ptOriginal = pt;
    SetNewTooltip(menuWnd->GetSafeHwnd(), ti, TRUE, PPTOOLTIP_TOOL_MENU);
}

void CPPToolTip::OnEnterIdle(UINT reason, CWnd*)
{
    if (reason != MSGF_MENU || m_tiDisplayed.type != PPTOOLTIP_TOOL_MENU) return;
    if (m_nTooltipState != PPTOOLTIP_STATE_SHOWN) return;
    CPoint cursor;
    GetCursorPos(&cursor);
    CWnd* under = CWnd::WindowFromPoint(cursor);
    if (!under || under->GetSafeHwnd() != m_tiDisplayed.hWnd) HideTooltip();
}
