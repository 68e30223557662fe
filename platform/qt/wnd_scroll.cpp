// CWnd on its Qt peer: the window's own scroll bars (32-bit positions).
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"

#include <algorithm>

using namespace ardeno::detail;

// ---- Scroll bars ---------------------------------------------------------------------------

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    HWND peer = PeerOfWnd(this);
    // The bar number indexes two-element arrays, so SB_BOTH and other values are refused.
    if (!peer || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    SCROLLINFO& si = peer->info[bar];
    // Fields left out of the mask keep their stored values, but the clamping below still applies
    // to them.
    if (info->fMask & SIF_RANGE) {
        si.nMin = info->nMin;
        si.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) si.nPage = info->nPage;
    if (info->fMask & SIF_POS) si.nPos = info->nPos;
    // The platform keeps the page within the range and the position where a page still fits.
    const long long span = static_cast<long long>(si.nMax) - si.nMin + 1;
    // The page is settled before the position because the highest position depends on it. An
    // inverted range has no page.
    if (si.nMax < si.nMin) si.nPage = 0;
    else if (static_cast<long long>(si.nPage) > span) si.nPage = static_cast<UINT>(span);
    // Range 0 to 99 with page 10 gives 99 - 9 = 90, so position 95 becomes 90. The sums are 64-bit
    // because a full int range overflows int, and the outer max keeps the clamp's bounds in order
    // for an inverted range.
    const long long maxPos = std::max<long long>(si.nMin, static_cast<long long>(si.nMax) - std::max<long long>(static_cast<long long>(si.nPage) - 1, 0));
    si.nPos = static_cast<int>(std::clamp<long long>(si.nPos, si.nMin, maxPos));
    // A page that covers the range needs no bar: page 100 on 0 to 99 hides it, unless
    // SIF_DISABLENOSCROLL keeps an existing bar, which is then disabled.
    const bool needed = si.nMax > si.nMin && static_cast<long long>(si.nPage) < span;
    const bool show = needed || (info->fMask & SIF_DISABLENOSCROLL && peer->bars[bar]);
    peer->ShowBar(bar, show);
    // Changing a bar can resize the client area and run window handlers, so the peer is checked
    // again.
    if (PeerOfWnd(this)) {
        peer->SyncBar(bar);
        if (peer->bars[bar]) peer->bars[bar]->setEnabled(needed);
    }
    (void)redraw;
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    HWND peer = PeerOfWnd(this);
    if (!peer || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    const SCROLLINFO& si = peer->info[bar];
    // The mask in the structure wins; the argument counts only when that mask is zero.
    const UINT want = info->fMask ? info->fMask : mask;
    if (want & SIF_RANGE) {
        info->nMin = si.nMin;
        info->nMax = si.nMax;
    }
    if (want & SIF_PAGE) info->nPage = si.nPage;
    if (want & SIF_POS) info->nPos = si.nPos;
    if (want & SIF_TRACKPOS) info->nTrackPos = si.nTrackPos;
    return (want & (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)) != 0;
}

// The stored page and position are clamped to the new range, so shrinking it can move the
// position.
void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    SetScrollInfo(bar, &si, redraw);
}

// The zeroed structure makes both results 0 when there is no peer or the bar is invalid.
void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const
{
    SCROLLINFO si{};
    si.fMask = SIF_RANGE;
    GetScrollInfo(bar, &si);
    if (minPos) *minPos = si.nMin;
    if (maxPos) *maxPos = si.nMax;
}

// Returns the position before the change, read first because SetScrollInfo overwrites it.
int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    const int old = GetScrollPos(bar);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(bar, &si, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    SCROLLINFO si{};
    si.fMask = SIF_POS;
    return GetScrollInfo(bar, &si) ? si.nPos : 0;
}

// The highest position at which a full page still fits, as SetScrollInfo clamps it: 90 for range 0
// to 99 and page 10.
int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO si{};
    si.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(bar, &si)) return 0;
    return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
}

// Leaves the scroll values alone, and the next SetScrollInfo decides the visibility anew.
void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    if (bar == SB_HORZ || bar == SB_BOTH) peer->ShowBar(SB_HORZ, show != FALSE);
    if (PeerOfWnd(this) && (bar == SB_VERT || bar == SB_BOTH)) peer->ShowBar(SB_VERT, show != FALSE);
}

// Lasts until the next SetScrollInfo, which sets the enabled state from the range and page.
void CWnd::EnableScrollBarCtrl(int bar, BOOL enable)
{
    HWND peer = PeerOfWnd(this);
    if (!peer) return;
    for (int b : {SB_HORZ, SB_VERT})
        if ((bar == b || bar == SB_BOTH) && peer->bars[b]) peer->bars[b]->setEnabled(enable != FALSE);
}
