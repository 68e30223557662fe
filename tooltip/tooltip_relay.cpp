// The host's input as the tooltip sees it: moves find the tool under the cursor, clicks, the
// wheel and keys take the tip away.
#include <ardeno/pptooltip.h>
#include <ardeno/tooltip/pphtmldrawer.h>


#include <cctype>
#include <cstring>

namespace {

// Feeds the host's mouse and key messages into the tip's state machine. A move is tested first
// against the visible tip, then against the registered tools under the point: a new tool goes to
// SetNewTooltip, the tool already displayed follows its behaviour flags, and no tool at all starts
// the hiding. Presses, the wheel and keys pop the tip at once, without fading. RelayEvent returns
// FALSE on every path, so the host goes on handling the message itself.
constexpr UINT kComboDropDownStyle = 2; // CBS_DROPDOWN: an edit with a list

bool IsPopMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return true;
    default: return false;
    }
}

bool EqualNoCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // Equal only when both strings end together, so "combo" does not match "combobox".
    return *a == *b;
}

} // namespace

BOOL CPPToolTip::RelayEvent(MSG* pMsg)
{
    if (!GetSafeHwnd() || !pMsg) return FALSE;
    if (pMsg->message == WM_MOUSEMOVE) {
        // A help tip, displayed or requested, is not tied to the cursor, so moves leave it alone.
        if (m_tiDisplayed.type == PPTOOLTIP_TOOL_HELP || m_tiNext.type == PPTOOLTIP_TOOL_HELP) return FALSE;
        CPoint pt(pMsg->pt);
        // Windows also sends move messages when the cursor has not moved; acting on them would
        // restart the delay or hide the tip for nothing.
        if (pt == m_ptOriginal) return FALSE;
        m_ptOriginal = pt;

        if (m_bDebugMode) {
            PPTOOLTIP_INFO ti;
            ti.text = GetDebugInfoTool(pt);
            ti.mask = PPTOOLTIP_MASK_BEHAVIOUR;
            ti.behaviour = 0;
            if (!ti.text.IsEmpty()) SetNewTooltip(GetSafeHwnd(), ti, TRUE, PPTOOLTIP_TOOL_NORMAL);
            return FALSE;
        }

        const UINT behaviour = m_tiDisplayed.info.behaviour;
        // Where the message says the cursor was.
        if (IsPointOverTooltip(pt)) {
            // A tip that may be entered stays and its auto-pop time starts again. Without that
            // flag the tip hides, except that a tracking one goes on to the tool search below.
            if (behaviour & PPTOOLTIP_BEHAVE_OVER_TIP) {
                SetAutoPopTimer();
                return FALSE;
            }
            if (!(behaviour & PPTOOLTIP_BEHAVE_TRACK)) {
                StartHiding();
                return FALSE;
            }
        }

        ToolSlot found;
        if (!FindTool(pt, found)) {
            // Forgetting the window makes the comparison with the displayed tool fail, so that
            // coming back to the same tool shows its tip again.
            m_tiDisplayed.hWnd = nullptr;
            m_tiDisplayed.type = PPTOOLTIP_TOOL_NORMAL;
            KillTimer(kTimerShow);
            StartHiding();
            return FALSE;
        }
        // The tool shown last (whether its tip still shows or was hidden by a move within it).
        const bool displayed = found.hWnd == m_tiDisplayed.hWnd && m_tiDisplayed.hWnd &&
                               CRect(found.info.bounds) == m_tiDisplayed.info.bounds;
        if (displayed) {
            // When several flags are set, TRACK wins over STAY and STAY over REPEAT. With none of
            // them, a move within the tool hides its tip.
            if (behaviour & PPTOOLTIP_BEHAVE_TRACK) {
                SetAutoPopTimer();
                if (m_nTooltipState != PPTOOLTIP_STATE_HIDDEN) OutputTooltipOnScreen(&pt);
            } else if (behaviour & PPTOOLTIP_BEHAVE_STAY) {
                SetAutoPopTimer();
            } else if (behaviour & PPTOOLTIP_BEHAVE_REPEAT) {
                SetNewTooltip(found.hWnd, found.info, TRUE, PPTOOLTIP_TOOL_NORMAL);
            } else {
                StartHiding();
            }
            return FALSE;
        }
        // A tool whose tip has not shown yet also comes here on each move. SetTimer then restarts
        // the delay, so the tip appears only after the cursor has rested for the whole initial
        // time.
        SetNewTooltip(found.hWnd, found.info, TRUE, PPTOOLTIP_TOOL_NORMAL);
        return FALSE;
    }
    if (pMsg->message == WM_LBUTTONDOWN) {
        CPoint pt(pMsg->pt);
        // The link is handled before Pop, because IsPointOverTooltip returns FALSE once the window
        // is hidden.
        if (IsPointOverTooltip(pt) && m_bHyperlinkEnabled) {
            ScreenToClient(&pt);
            m_pDrawer->OnLButtonDown(pt);
        }
        Pop();
        return FALSE;
    }
    if (IsPopMessage(pMsg->message)) Pop();
    return FALSE;
}

BOOL CPPToolTip::IsComboBoxControl(CWnd* pWnd, UINT style) const
{
    if (!pWnd || !pWnd->GetSafeHwnd()) return FALSE;
    char name[64] = {};
    GetClassName(pWnd->GetSafeHwnd(), name, sizeof name);
    // The low four style bits hold the kind of combo box: a drop-down with an edit gives 2 and
    // matches, a plain drop-down list gives 3 and does not.
    return EqualNoCase(name, "combobox") && (pWnd->GetStyle() & 0xF) == style;
}

CWnd* CPPToolTip::GetWndFromPoint(CPoint& pt, BOOL bGetDisabled, BOOL bWithoutTool) const
{
    CWnd* under = CWnd::WindowFromPoint(pt);
    if (!under || under == this) return nullptr;
    CWnd* parent = under->GetParent();
    CWnd* tool = nullptr;
    // The edit inside such a combo box is a window of its own, while the tool is looked up under
    // the combo box, so the parent is taken.
    if (parent && IsComboBoxControl(parent, kComboDropDownStyle)) {
        tool = parent;
    } else {
        CPoint client = pt;
        under->ScreenToClient(&client);
        // WindowFromPoint passes over disabled windows and yields what lies behind them, usually
        // the parent. This second search finds the disabled child, which bGetDisabled then lets
        // through or rejects.
        tool = under->ChildWindowFromPoint(client);
    }
    if (!tool) return nullptr;
    if (!bGetDisabled && !tool->IsWindowEnabled()) return nullptr;
    if (!bWithoutTool && !m_ToolMap.count(tool->GetSafeHwnd())) return nullptr;
    return tool;
}

BOOL CPPToolTip::FindTool(CPoint& pt, ToolSlot& found)
{
    CWnd* under = CWnd::WindowFromPoint(pt);
    // Top-level windows carry no tools: tools belong to the controls inside them.
    if (!under || under == this || !under->GetParent()) return FALSE;
    CWnd* tool = GetWndFromPoint(pt, FALSE, FALSE);
    if (!tool) return FALSE;
    const auto it = m_ToolMap.find(tool->GetSafeHwnd());
    if (it == m_ToolMap.end() || it->second.empty()) return FALSE;
    const auto& records = it->second;
    found.hWnd = it->first;
    found.type = PPTOOLTIP_TOOL_NORMAL;
    // A single record with empty bounds covers the whole window. Beside other records it matches
    // no point, since an empty rectangle contains none.
    if (records.size() == 1 && CRect(records.front().bounds).IsRectEmpty()) {
        found.info = records.front();
        return TRUE;
    }
    CPoint client = pt;
    tool->ScreenToClient(&client);
    // Bounds are in the tool's client coordinates, and the first record added wins where they
    // overlap. Right and bottom edges are outside: with spans 0 to 20 and 20 to 40, x = 20 belongs
    // to the second.
    for (const PPTOOLTIP_INFO& record : records) {
        if (CRect(record.bounds).PtInRect(client)) {
            found.info = record;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CPPToolTip::IsCursorOverTooltip() const
{
    CPoint pt;
    GetCursorPos(&pt);
    return IsPointOverTooltip(pt);
}

BOOL CPPToolTip::IsPointOverTooltip(CPoint pt) const
{
    // The point is in screen coordinates, while the region counts from the window's top-left
    // corner.
    if (!GetSafeHwnd() || !IsWindowVisible()) return FALSE;
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(pt)) return FALSE;
    // The window's shape decides, not its rectangle.
    return m_rgnTooltip.GetSafeHandle() ? m_rgnTooltip.PtInRegion(pt.x - window.left, pt.y - window.top) : TRUE;
}
