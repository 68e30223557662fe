// The slider on QSlider: range and position answer the TBM_ messages; the user's moves reach
// the parent as WM_HSCROLL (WM_VSCROLL when vertical) with the TB_ codes.
#include <ardeno/platform/controls.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"

#include <QSlider>

#include <algorithm>

using namespace ardeno::detail;

namespace {

// Null unless the peer holds a QSlider and was created under the trackbar class; SliderDefault
// then declines the message.
QSlider* SliderOf(HWND peer)
{
    auto* slider = qobject_cast<QSlider*>(peer->inner.data());
    return slider && peer->className == "msctls_trackbar32" ? slider : nullptr;
}

void NotifyScroll(HWND peer, UINT code, int pos)
{
    // The Qt connections keep only the handle, so it is checked here before use; a window that is
    // gone or has no object sends nothing.
    HWND p = LivePeer(peer);
    if (!p || !p->wnd) return;
    CWnd* parent = p->wnd->GetParent();
    const UINT message = (p->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The position travels only with the two thumb codes and has 16 bits: 70000 would arrive as
    // 4464, and -1 as 65535. A parent with a wider range reads TBM_GETPOS from the slider, whose
    // handle is in lParam.
    const WORD position = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? static_cast<WORD>(pos) : 0;
    if (parent) parent->SendMessage(message, MAKEWPARAM(static_cast<WORD>(code), position), reinterpret_cast<LPARAM>(p));
}

// Add means a larger position, which the TB_ codes call down. The default takes in SliderMove, the
// action that comes with dragging the thumb.
UINT CodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    default: return TB_THUMBTRACK;
    }
}

} // namespace

namespace ardeno::detail {

// Makes the slider with the range 0 to 100 and a page of 20, then connects its signals to
// NotifyScroll. The slider is also the context object of both connections, so they end when it is
// deleted.
QWidget* CreateSlider(HWND peer, DWORD style)
{
    auto* slider = new QSlider((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setPageStep(20);
    // The order decides when several bits are set: TBS_NOTICKS wins over TBS_BOTH, and that over
    // TBS_TOP. On a vertical slider Qt takes above as left and below as right.
    if (style & TBS_NOTICKS) slider->setTickPosition(QSlider::NoTicks);
    else if (style & TBS_BOTH) slider->setTickPosition(QSlider::TicksBothSides);
    else slider->setTickPosition((style & TBS_TOP) ? QSlider::TicksAbove : QSlider::TicksBelow);
    // Without WS_TABSTOP the slider can still take the focus by a click, but the Tab key passes it
    // by.
    slider->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Qt reports the action with the new position before applying it: TBM_GETPOS reads that
    // position, so the parent sees where the thumb now is.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [peer, slider](int action) {
        if (action == QAbstractSlider::SliderNoAction) return;
        NotifyScroll(peer, CodeOf(action), slider->sliderPosition());
    });
    // Letting go of the thumb sends two messages in this order: the final position, then the end
    // of tracking. Line and page steps send just their own code.
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [peer, slider] {
        NotifyScroll(peer, TB_THUMBPOSITION, slider->sliderPosition());
        NotifyScroll(peer, TB_ENDTRACK, 0);
    });
    return slider;
}

// True means the message was handled and `*result` is set; false leaves `*result` as it was, for
// the caller to go on with the message.
bool SliderDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    QSlider* slider = SliderOf(peer);
    if (!slider) return false;
    switch (message) {
    case TBM_GETPOS: *result = slider->sliderPosition(); return true;
    case TBM_GETRANGEMIN: *result = slider->minimum(); return true;
    case TBM_GETRANGEMAX: *result = slider->maximum(); return true;
    // setValue does not raise actionTriggered, so a position set by the program is not reported to
    // the parent as a scroll.
    case TBM_SETPOS: slider->setValue(static_cast<int>(lParam)); *result = 0; return true;
    case TBM_SETRANGE: {
        // Each half is read as a signed 16-bit number: lParam 0x0064FFF6 gives low = -10 and high
        // = 100. Bounds in the wrong order are swapped below, since QSlider would otherwise drop
        // the smaller one.
        const int low = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        const int high = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)));
        slider->setRange(std::min(low, high), std::max(low, high));
        *result = 0;
        return true;
    }
    case TBM_SETRANGEMIN: slider->setMinimum(static_cast<int>(lParam)); *result = 0; return true;
    case TBM_SETRANGEMAX: slider->setMaximum(static_cast<int>(lParam)); *result = 0; return true;
    // An interval of 0 leaves the spacing to Qt, which picks it from the step sizes.
    case TBM_SETTICFREQ: slider->setTickInterval(std::max(static_cast<int>(wParam), 0)); *result = 0; return true;
    case TBM_SETPAGESIZE: {
        // Read before the change, because the message answers with the former page size. The new
        // one is at least 1, so a request for 0 still leaves a page that moves the thumb.
        const int previous = slider->pageStep();
        slider->setPageStep(std::max(static_cast<int>(lParam), 1));
        *result = previous;
        return true;
    }
    case TBM_SETLINESIZE: {
        // Same rule as for the page size: the old step is the answer, and the new one is at least
        // 1.
        const int previous = slider->singleStep();
        slider->setSingleStep(std::max(static_cast<int>(lParam), 1));
        *result = previous;
        return true;
    }
    // Tells a dialog to leave the arrow keys to the slider instead of moving the focus with them.
    case WM_GETDLGCODE: *result = DLGC_WANTARROWS; return true;
    default: return false;
    }
}

} // namespace ardeno::detail

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_trackbar32", "", style, rect, parent, id);
}

// SetRange takes the full 32-bit bounds (TBM_SETRANGE carries only 16 bits each).
void CSliderCtrl::SetRange(int minimum, int maximum, BOOL)
{
    // Two messages, so the range passes through a middle state. Going from 0..100 to 200..300, the
    // new minimum first pushes the maximum up to 200, and the second message then sets 300.
    SendMessage(TBM_SETRANGEMIN, FALSE, std::min(minimum, maximum));
    SendMessage(TBM_SETRANGEMAX, FALSE, std::max(minimum, maximum));
}

void CSliderCtrl::GetRange(int& minimum, int& maximum) const
{
    minimum = GetRangeMin();
    maximum = GetRangeMax();
}

// SendMessage is not const, hence the cast; the message only reads. Without a window SendMessage
// answers 0, and so do the getters.
int CSliderCtrl::GetRangeMin() const { return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMAX)); }
void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPOS)); }
// Clamped while still signed, because WPARAM is unsigned and a negative frequency would turn into
// a huge one.
void CSliderCtrl::SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(std::max(frequency, 0))); }
// Returns the former page size, or 0 when there is no window.
int CSliderCtrl::SetPageSize(int size) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, size)); }
int CSliderCtrl::SetLineSize(int size) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, size)); }
