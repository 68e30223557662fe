// The date editor: the cell's date in, the chosen date out on leaving.
#include "editors/in_place_datetime.h"

#include <cstdlib>
#include <ctime>
#include <string>

using namespace ardeno::editors;

namespace {

// The decimal number in text[first, first + count), -1 when those are not all digits.
int NumberAt(const CString& text, int first, int count)
{
    // A text too short for the field gives -1 instead of a read past its end.
    if (text.GetLength() < first + count) return -1;
    int value = 0;
    for (int i = first; i < first + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int year)
{
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, since it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

SYSTEMTIME Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SYSTEMTIME today{};
    // The C library counts years from 1900 and months from 0, so 124 and 1 become 2024 and 2.
    today.wYear = static_cast<WORD>(local.tm_year + 1900);
    today.wMonth = static_cast<WORD>(local.tm_mon + 1);
    today.wDay = static_cast<WORD>(local.tm_mday);
    return today;
}

} // namespace

bool CInPlaceDateTimeCtrl::ParseCellDate(const CString& text, SYSTEMTIME& date)
{
    const int year = NumberAt(text, 0, 4);
    const int month = NumberAt(text, 5, 2);
    const int day = NumberAt(text, 8, 2);
    // A field that is not a number arrives as -1 and fails its lower bound. The month is checked
    // before DaysInMonth uses it. Characters 4 and 7 and anything after the day are not examined,
    // so "2024/02/29 10:00" is accepted; on failure the caller's date stays unchanged.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    date = SYSTEMTIME{};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return true;
}

CInPlaceDateTimeCtrl::CInPlaceDateTimeCtrl(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow,
                                           int nColumn, CString sInitText, UINT nFirstChar)
    : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText)
{
    if (IsArrowKey(nFirstChar) || !pParent) return;
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID)) return;
    SYSTEMTIME date = Today();
    // An empty cell is not flagged, so leaving it without a pick reports today's date, while an
    // unreadable text is flagged and comes back as it was.
    m_bNoCellDate = !sInitText.IsEmpty() && !ParseCellDate(sInitText, date);
    if (m_bNoCellDate) date = Today();
    SetFont(pParent->GetFont());
    SetTime(date);
    SetFocus();
}

BOOL CInPlaceDateTimeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (header && header->hwndFrom == GetSafeHwnd() && header->code == DTN_DATETIMECHANGE) {
        // A pick lifts the hold that m_bNoCellDate puts on the report, so EndEdit then reads the
        // date from the control.
        m_bPicked = true; // nothing else happens until the edit ends
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CDateTimeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CInPlaceDateTimeCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CDateTimeCtrl::OnKillFocus(pNewWnd);
    EndEdit();
}

void CInPlaceDateTimeCtrl::EndEdit()
{
    EndReport report;
    report.row = m_nRow;
    report.col = m_nColumn;
    report.lastKey = m_nLastChar;
    report.format = kDateReportFormat;
    SYSTEMTIME date{};
    // A cell holding "abc" reports "abc" when nothing was picked. After a pick of 5 March 2024 it
    // reports "2024-03-05", zero-padded so that ParseCellDate finds each field at its fixed
    // position again.
    if (m_bNoCellDate && !m_bPicked) report.text = m_sInitText;
    else if (GetTime(date) == GDT_VALID) report.text.Format("%04d-%02d-%02d", date.wYear, date.wMonth, date.wDay);
    else report.text = m_sInitText;
    SendEndReport(*this, report);
    // The close is posted, not carried out here, because this runs inside the control's own focus
    // handler and closing ends in deleting the object.
    if (GetSafeHwnd()) PostMessage(WM_CLOSE, 0, 0);
}

BOOL CInPlaceDateTimeCtrl::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT) return FALSE;
    ShowLibraryCursor(kHandCursorId);
    return TRUE;
}

void CInPlaceDateTimeCtrl::PostNcDestroy()
{
    CDateTimeCtrl::PostNcDestroy();
    delete this;
}
