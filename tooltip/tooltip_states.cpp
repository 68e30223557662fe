// The tip's states and timers: hidden → appearing (fading in) → shown → disappearing (fading
// out) → hidden. A request made while a tip is visible waits as the pending tool until the
// hiding completes.
#include <ardeno/pptooltip.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include "tooltip/tool_texts.h"

#include <algorithm>

namespace {

// Drives the one tip window through its states by timers. SetNewTooltip stores a request in
// m_tiNext and starts the show timer or marks the request pending; kTimerShow displays it,
// StartHiding begins the way out, and FinishHiding launches what is pending. Transparency counts
// in percent, 100 being invisible, and each fade tick changes it by this step. Pop skips the
// fading and drops the pending request. The help overloads all end in SetNewTooltip, without a
// delay.
constexpr int kFadeStep = 20;

} // namespace

void CPPToolTip::SetNewTooltip(HWND hWnd, const PPTOOLTIP_INFO& ti, BOOL bDelay, int type)
{
    if (m_nTooltipState == PPTOOLTIP_STATE_APPEARING || m_nTooltipState == PPTOOLTIP_STATE_SHOWN) {
        KillTimer(kTimerFadeIn);
        StartHiding();
    }
    // Stored only after StartHiding: without a fade-out that call runs FinishHiding at once, which
    // resets m_tiNext.type.
    m_tiNext.hWnd = hWnd;
    m_tiNext.type = type;
    m_tiNext.info = ti;
    // Tested after the hiding above rather than as its alternative, because the tip may already be
    // hidden by now.
    if (m_nTooltipState == PPTOOLTIP_STATE_HIDDEN) {
        if (bDelay && m_nTimeInitial) SetTimer(kTimerShow, m_nTimeInitial);
        else OnTimer(kTimerShow);
        return;
    }
    // The fade-out is still running. A further request overwrites m_tiNext, so only the latest one
    // is shown afterwards.
    m_bNextPending = TRUE;
    m_bDelayNextTool = bDelay && m_nTimeInitial;
}

void CPPToolTip::OnTimer(UINT_PTR id)
{
    switch (id) {
    case kTimerShow: {
        KillTimer(kTimerShow);
        // Help and menu tips point at a given place, so the cursor's position does not matter to
        // them.
        const bool fixedPoint = m_tiNext.type == PPTOOLTIP_TOOL_HELP || m_tiNext.type == PPTOOLTIP_TOOL_MENU;
        CPoint pt = m_ptOriginal;
        if (!fixedPoint) GetCursorPos(&pt);
        if (pt != m_ptOriginal) {
            // The cursor moved on meanwhile: no tip for a point it has left.
            if (m_nTooltipState == PPTOOLTIP_STATE_APPEARING || m_nTooltipState == PPTOOLTIP_STATE_SHOWN) StartHiding();
            return;
        }
        if (m_nTooltipState != PPTOOLTIP_STATE_HIDDEN) return;
        // A tool without text (the grid's, while no memo is offered) shows nothing.
        if (m_tiNext.info.text.IsEmpty()) return;
        m_nTooltipState = PPTOOLTIP_STATE_APPEARING;
        PrepareDisplayTooltip(&pt);
        if (m_bFadeInEnabled && m_nTimeFadeIn) {
            SetTimer(kTimerFadeIn, m_nTimeFadeIn);
        } else {
            m_nTooltipState = PPTOOLTIP_STATE_SHOWN;
            SetAutoPopTimer();
        }
        break;
    }
    case kTimerHide: StartHiding(); break;
    case kTimerFadeIn: {
        const int target = m_tiDisplayed.info.transparency;
        int next = std::max(0, m_nCurrentTransparency - kFadeStep);
        // The last step is cut to the tip's own transparency. From 100 with a target of 30 the
        // values are 80, 60, 40 and then 30, as 20 would pass the target.
        if (next <= target) {
            next = target;
            KillTimer(kTimerFadeIn);
            m_nTooltipState = PPTOOLTIP_STATE_SHOWN;
            SetAutoPopTimer();
        }
        m_nCurrentTransparency = static_cast<BYTE>(next);
        Invalidate(FALSE);
        break;
    }
    case kTimerFadeOut:
        // Ends at exactly 100: from 0 in five ticks, from 30 by way of 50, 70 and 90. The test
        // against 80 keeps 90 from becoming 110.
        m_nCurrentTransparency = static_cast<BYTE>(m_nCurrentTransparency < 80 ? m_nCurrentTransparency + kFadeStep : 100);
        if (m_nCurrentTransparency < 100) {
            Invalidate(FALSE);
            break;
        }
        KillTimer(kTimerFadeOut);
        FinishHiding();
        break;
    case kTimerAnimation:
        if (IsWindowVisible() && m_nTooltipState == PPTOOLTIP_STATE_SHOWN && m_pDrawer->AdvanceAnimation()) Invalidate(FALSE);
        break;
    default: CWnd::OnTimer(id); break;
    }
}

void CPPToolTip::SetAutoPopTimer()
{
    // SetTimer with a running id starts its time again, which is how RelayEvent prolongs a tip.
    // With a zero time or NO_AUTOPOP the hide timer is not started.
    if (m_nTimeAutoPop && !(m_tiDisplayed.info.behaviour & PPTOOLTIP_BEHAVE_NO_AUTOPOP))
        SetTimer(kTimerHide, m_nTimeAutoPop);
}

void CPPToolTip::KillTimers(UINT_PTR id)
{
    if (id) {
        KillTimer(id);
        return;
    }
    // Id 0 means these four timers. The animation timer is left out; its handler does nothing
    // unless the tip is shown.
    for (UINT_PTR timer : {kTimerShow, kTimerHide, kTimerFadeIn, kTimerFadeOut}) KillTimer(timer);
}

void CPPToolTip::StartHiding()
{
    // The timers go before the state is tested, so that a request still waiting for its delay is
    // cancelled even though no tip is visible.
    KillTimer(kTimerShow);
    KillTimer(kTimerFadeIn);
    KillTimer(kTimerHide);
    // A fade-out already under way keeps its timer and runs to its end.
    if (m_nTooltipState == PPTOOLTIP_STATE_HIDDEN || m_nTooltipState == PPTOOLTIP_STATE_DISAPPEARING) return;
    m_nTooltipState = PPTOOLTIP_STATE_DISAPPEARING;
    if (m_bFadeOutEnabled && m_nTimeFadeOut) {
        SetTimer(kTimerFadeOut, m_nTimeFadeOut);
        return;
    }
    m_nCurrentTransparency = 100;
    FinishHiding();
}

void CPPToolTip::FinishHiding()
{
    ShowWindow(SW_HIDE);
    // Must be set before the pending request runs, since kTimerShow gives up in any other state.
    m_nTooltipState = PPTOOLTIP_STATE_HIDDEN;
    if (m_bNextPending) {
        m_bNextPending = FALSE;
        if (m_bDelayNextTool) SetTimer(kTimerShow, m_nTimeInitial);
        else OnTimer(kTimerShow);
        return;
    }
    // The tool stays known, so that moving on within it does not bring its tip back.
    m_tiDisplayed.type = PPTOOLTIP_TOOL_NORMAL;
    m_tiNext.type = PPTOOLTIP_TOOL_NORMAL;
}

void CPPToolTip::Pop()
{
    KillTimers();
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
    m_nTooltipState = PPTOOLTIP_STATE_HIDDEN;
    m_bNextPending = FALSE;
    m_tiDisplayed.type = PPTOOLTIP_TOOL_NORMAL;
    m_tiNext.type = PPTOOLTIP_TOOL_NORMAL;
}

void CPPToolTip::HideTooltip()
{
    if (m_nTooltipState == PPTOOLTIP_STATE_APPEARING || m_nTooltipState == PPTOOLTIP_STATE_SHOWN) {
        m_bNextPending = FALSE;
        StartHiding();
    }
    KillTimer(kTimerShow);
    // Reached with a tip that was still waiting, or one hidden at once for lack of a fade-out. A
    // help type left in either record would make RelayEvent go on ignoring moves.
    if (m_nTooltipState == PPTOOLTIP_STATE_HIDDEN) {
        m_tiDisplayed.type = PPTOOLTIP_TOOL_NORMAL;
        m_tiNext.type = PPTOOLTIP_TOOL_NORMAL;
    }
}

// ---- Help tips -----------------------------------------------------------------------------

void CPPToolTip::ShowHelpTooltip(LPPOINT pt, PPTOOLTIP_INFO& ti)
{
    if (!pt || !GetSafeHwnd()) return;
    m_ptOriginal = *pt;
    // Writes into the caller's record: its own behaviour is replaced by the tooltip's, with the
    // automatic hiding turned off.
    ti.behaviour = m_nBehaviour | PPTOOLTIP_BEHAVE_NO_AUTOPOP;
    ti.mask = PPTOOLTIP_MASK_BEHAVIOUR;
    SetNewTooltip(nullptr, ti, FALSE, PPTOOLTIP_TOOL_HELP);
}

void CPPToolTip::ShowHelpTooltip(LPPOINT pt, LPCTSTR text, HICON icon)
{
    PPTOOLTIP_INFO ti;
    ti.text = ardeno::detail::TextWithIcon(text, icon);
    ShowHelpTooltip(pt, ti);
}

void CPPToolTip::ShowHelpTooltip(LPPOINT pt, UINT textId, HICON icon)
{
    ShowHelpTooltip(pt, LoadStringPart(textId, -1), icon);
}

void CPPToolTip::ShowHelpTooltip(LPPOINT pt, LPCTSTR text, UINT iconId, CSize& iconSize)
{
    PPTOOLTIP_INFO ti;
    ti.text = ardeno::detail::TextWithIconResource(text, iconId, iconSize);
    ShowHelpTooltip(pt, ti);
}

void CPPToolTip::ShowHelpTooltip(LPPOINT pt, UINT textId, UINT iconId, CSize& iconSize)
{
    ShowHelpTooltip(pt, LoadStringPart(textId, -1), iconId, iconSize);
}
