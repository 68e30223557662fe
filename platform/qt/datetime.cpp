// The date and time picker on QDateTimeEdit: DTM_GETSYSTEMTIME / DTM_SETSYSTEMTIME, the "no
// date" state of DTS_SHOWNONE, and DTN_DATETIMECHANGE to the parent for the user's changes.
#include <ardeno/platform/controls.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/wnd_peer.h"

#include <QDateTimeEdit>

using namespace ardeno::detail;

namespace {

// Adds the "no date" state to an edit that always holds some value. While none is true, the date
// still in the widget does not count and must not be reported.
class DateTimeWidget : public QDateTimeEdit {
public:
    bool none = false;
    // Taken from DTS_SHOWNONE at creation; without it DTM_SETSYSTEMTIME refuses GDT_NONE.
    bool allowNone = false;
    bool setting = false; // a change made through the messages: not the user's
};

DateTimeWidget* PickerOf(HWND peer)
{
    // The class has no Q_OBJECT macro, so qobject_cast could not tell it from a plain
    // QDateTimeEdit. The result is null for another control's widget.
    return dynamic_cast<DateTimeWidget*>(peer->inner.data());
}

SYSTEMTIME ToSystemTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(d.year());
    st.wMonth = static_cast<WORD>(d.month());
    // Qt counts Monday as 1 to Sunday as 7, SYSTEMTIME Sunday as 0 to Saturday as 6: 7 % 7 gives
    // 0, and the other days keep their number.
    st.wDayOfWeek = static_cast<WORD>(d.dayOfWeek() % 7);
    st.wDay = static_cast<WORD>(d.day());
    st.wHour = static_cast<WORD>(t.hour());
    st.wMinute = static_cast<WORD>(t.minute());
    st.wSecond = static_cast<WORD>(t.second());
    st.wMilliseconds = static_cast<WORD>(t.msec());
    return st;
}

void Notify(HWND peer, DateTimeWidget* picker)
{
    HWND p = LivePeer(peer);
    if (!p || !p->wnd || !p->wnd->GetParent()) return;
    NMDATETIMECHANGE change{};
    change.nmhdr = {p, p->id, DTN_DATETIMECHANGE};
    change.dwFlags = picker->none ? GDT_NONE : GDT_VALID;
    // Without a date, st keeps the zeros it was initialised with, and dwFlags tells the parent to
    // ignore it.
    if (!picker->none) change.st = ToSystemTime(picker->dateTime());
    p->wnd->GetParent()->SendMessage(WM_NOTIFY, p->id, reinterpret_cast<LPARAM>(&change));
}

} // namespace

namespace ardeno::detail {

QWidget* CreateDateTimePicker(HWND peer, DWORD style)
{
    auto* picker = new DateTimeWidget;
    picker->allowNone = (style & DTS_SHOWNONE) != 0;
    // DTS_TIMEFORMAT consists of several bits and shares one with DTS_UPDOWN, so the whole mask is
    // compared; a plain & would take an up-down date picker for a time picker.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    else if (style & DTS_LONGDATEFORMAT) picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd dddd"));
    else picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(!(style & DTS_UPDOWN) && (style & DTS_TIMEFORMAT) != DTS_TIMEFORMAT);
    // Set before the signal is connected, so the starting value sends no notification.
    picker->setDateTime(QDateTime(QDate::currentDate(), QTime::currentTime()));
    picker->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(picker, &QDateTimeEdit::dateTimeChanged, picker, [peer, picker] {
        // DTM_SETSYSTEMTIME raises the same signal, and the flag keeps that change from being
        // reported as the user's. A change by the user ends the "no date" state.
        if (picker->setting) return;
        picker->none = false;
        Notify(peer, picker);
    });
    return picker;
}

bool DateTimeDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    DateTimeWidget* picker = PickerOf(peer);
    if (!picker) return false;
    switch (message) {
    case DTM_GETSYSTEMTIME: {
        auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
        // The answer tells whether *out was filled: with GDT_ERROR or GDT_NONE it is left as it
        // was.
        if (!out) {
            *result = static_cast<LRESULT>(static_cast<int>(GDT_ERROR));
        } else if (picker->none) {
            *result = GDT_NONE;
        } else {
            *out = ToSystemTime(picker->dateTime());
            *result = GDT_VALID;
        }
        return true;
    }
    case DTM_SETSYSTEMTIME: {
        const auto* in = reinterpret_cast<const SYSTEMTIME*>(lParam);
        *result = FALSE;
        if (wParam == GDT_NONE) {
            // Without DTS_SHOWNONE the request fails with FALSE and the current date stays.
            if (picker->allowNone) {
                picker->none = true;
                *result = TRUE;
            }
            return true;
        }
        if (wParam != GDT_VALID || !in) return true;
        const QDate date(in->wYear, in->wMonth, in->wDay);
        const QTime time(in->wHour, in->wMinute, in->wSecond, in->wMilliseconds);
        // An impossible date such as 30 February is refused before the widget changes. wDayOfWeek
        // is not looked at.
        if (!date.isValid() || !time.isValid()) return true;
        // The signal fires inside setDateTime, so the flag has to be up exactly around that call.
        // The handler then returns early, which is why none is cleared here by hand.
        picker->setting = true;
        picker->setDateTime(QDateTime(date, time));
        picker->setting = false;
        picker->none = false;
        *result = TRUE;
        return true;
    }
    default: return false;
    }
}

} // namespace ardeno::detail

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysDateTimePick32", "", style, rect, parent, id);
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time)
{
    // A null time asks for the "no date" state.
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, time ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(time)));
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME& time) const
{
    // The time is filled in only when the answer is GDT_VALID.
    return static_cast<DWORD>(const_cast<CDateTimeCtrl*>(this)->SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)));
}
