// The bands around a page's rows: the header with the application's and the window's titles,
// the column headings (the fixed rows), and the footer with the page number and the time.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/frame.h>

#include "view/print_state.h"

#include <ctime>

namespace {

// A bold copy of the printer font, selected while it lives, the background transparent.
class BoldPrinterFont {
public:
    BoldPrinterFont(CDC* pDC, const CFont& printerFont) : m_pDC(pDC)
    {
        LOGFONT log{};
        printerFont.GetLogFont(&log);
        log.lfWeight = FW_BOLD;
        m_font.CreateFontIndirect(&log);
        m_pOldFont = pDC->SelectObject(&m_font);
        m_oldBkMode = pDC->SetBkMode(TRANSPARENT);
    }
    ~BoldPrinterFont()
    {
        m_pDC->SetBkMode(m_oldBkMode);
        if (m_pOldFont) m_pDC->SelectObject(m_pOldFont);
    }
    BoldPrinterFont(const BoldPrinterFont&) = delete;
    BoldPrinterFont& operator=(const BoldPrinterFont&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    int m_oldBkMode = OPAQUE;
};

// The title of the nearest window, from the parent up, that has one.
CString NearestWindowTitle(const CWnd* wnd)
{
    for (CWnd* w = wnd ? wnd->GetParent() : nullptr; w; w = w->GetParent()) {
        CString title;
        w->GetWindowText(title);
        if (!title.IsEmpty()) return title;
    }
    return CString();
}

CString CurrentTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    // The locale's own date and time: its year is the locale's business.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
    const size_t length = std::strftime(text, sizeof text, "%c", &local);
#pragma GCC diagnostic pop
    return CString(length ? text : "");
}

} // namespace

void CGridCtrl::PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    CFont* oldFont = pDC->SelectObject(&m_pPrint->printerFont);
    PrintRowBand(pDC, 0, m_nFixedRows, GetFixedRowHeight(), TRUE);
    if (oldFont) pDC->SelectObject(oldFont);
}

void CGridCtrl::PrintHeader(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    CRect& r = pInfo->m_rectDraw;
    {
        BoldPrinterFont bold(pDC, m_pPrint->printerFont);
        CRect title(r);
        pDC->DrawText(CString(AfxGetAppName()), &title, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        const CString windowTitle = NearestWindowTitle(this);
        if (!windowTitle.IsEmpty()) {
            CRect centre(r);
            pDC->DrawText(windowTitle, &centre, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    pDC->SelectStockObject(BLACK_PEN);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.right, r.bottom);
}

void CGridCtrl::PrintFooter(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    CRect r = pInfo->m_rectDraw;
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    BoldPrinterFont bold(pDC, m_pPrint->printerFont);
    r.OffsetRect(0, m_pPrint->charSize.cy / 2);
    CString page;
    page.Format("Page %d of %d", static_cast<int>(pInfo->m_nCurPage), static_cast<int>(pInfo->GetMaxPage()));
    CRect left(r);
    pDC->DrawText(page, &left, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    CRect right(r);
    pDC->DrawText(CurrentTimeText(), &right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
}
