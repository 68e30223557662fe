// Printing the pages: measuring and counting them (OnBeginPrinting), one page with its header,
// column headings, rows and footer (OnPrint), and the cells of a band of rows with their grid
// lines. Merged blocks print by their extent in the model, whatever the window shows.
#include <ardeno/gridctrl.h>

#include "view/page_breaks.h"
#include "view/print_state.h"

#include <algorithm>
#include <cstdint>

using ardeno::detail::PrintState;

namespace {

// Its upper-case run reads "QRSATUV"; the divisor stays its length, 52.
constexpr char kSampleText[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr int kSampleLength = 52;
constexpr int kMarginChars = 4; // left and right, each

// number * numerator / denominator, rounded half away from zero, without overflow.
int MulDiv(long number, long numerator, long denominator)
{
    if (denominator == 0) return 0;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= (denominator < 0 ? -denominator : denominator))
        quotient += (product < 0) != (denominator < 0) ? -1 : 1;
    return static_cast<int>(quotient);
}

// Lines along a printed cell with the current pen, by the grid line mode (1 horizontal,
// 2 vertical, 3 both). `rise` extends the vertical line one unit upwards.
void DrawCellLines(CDC* pDC, int mode, const CRect& rect, int col, bool topLine, bool rise)
{
    if (mode == 1 || mode == 3) {
        const int overlap = col == 0 ? 0 : 1;
        pDC->MoveTo(rect.left - overlap, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
        if (topLine) {
            pDC->MoveTo(rect.left - overlap, rect.top);
            pDC->LineTo(rect.right, rect.top);
        }
    }
    if (mode == 2 || mode == 3) {
        const int overlap = rise ? 1 : 0;
        pDC->MoveTo(rect.right, rect.top - overlap);
        pDC->LineTo(rect.right, rect.bottom);
        if (col == 0) {
            pDC->MoveTo(rect.left, rect.top - overlap);
            pDC->LineTo(rect.left, rect.bottom);
        }
    }
}

} // namespace

void CGridCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    PrintState& print = *m_pPrint;
    print.printerFont.DeleteObject();
    // Weight 400, the default character set, character output and clip precision.
    print.printerFont.CreateFont(-9, 0, 0, 0, 400, 0, 0, 0, 1, 2, 1, 0, 0, "Times New Roman");
    CFont* oldFont = pDC->SelectObject(&print.printerFont);

    const CSize sample = pDC->GetTextExtent(kSampleText, kSampleLength);
    print.charSize = CSize(sample.cx / kSampleLength, sample.cy);
    print.paperSize = CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    print.pageSize.cx = GetVirtualWidth() + 2 * kMarginChars * print.charSize.cx;
    print.pageSize.cy = MulDiv(print.pageSize.cx, print.paperSize.cy, print.paperSize.cx);
    print.bodyHeight = print.pageSize.cy - 6 * print.charSize.cy - GetFixedRowHeight();

    // A grid without non-fixed rows still prints one page: header, column headings and footer.
    print.pageStarts = ardeno::detail::PageStartRows(m_nFixedRows, m_nRows, print.bodyHeight,
                                                     [this](int row) { return GetRowHeight(row); });
    pInfo->SetMaxPage(static_cast<UINT>(print.PageCount()));
    pInfo->m_nCurPage = 1;
    if (oldFont) pDC->SelectObject(oldFont);
}

void CGridCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    PrintState& print = *m_pPrint;
    // Nothing was prepared (no OnBeginPrinting before, or OnEndPrinting already ran).
    if (!print.printerFont.GetSafeHandle()) return;
    const int ch = print.charSize.cy;
    const int margin = kMarginChars * print.charSize.cx;
    CFont* oldFont = pDC->SelectObject(&print.printerFont);
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(print.pageSize.cx, print.pageSize.cy);
    pDC->SetViewportExt(print.paperSize.cx, print.paperSize.cy);
    pDC->SetWindowOrg(-margin, 0);

    pInfo->m_rectDraw.SetRect(0, 0, print.pageSize.cx - 2 * margin, 2 * ch);
    PrintHeader(pDC, pInfo);

    pDC->OffsetWindowOrg(0, -2 * ch);
    pDC->OffsetWindowOrg(0, -ch);
    pInfo->m_rectDraw.bottom = GetFixedRowHeight();
    PrintColumnHeadings(pDC, pInfo);
    pDC->OffsetWindowOrg(0, -GetFixedRowHeight());

    const int page = static_cast<int>(pInfo->m_nCurPage) - 1;
    if (page < 0 || page >= print.PageCount()) {
        pDC->SetWindowOrg(0, 0);
        if (oldFont) pDC->SelectObject(oldFont);
        return;
    }
    const int firstRow = std::min(print.pageStarts[page], m_nRows);
    const int endRow = page + 1 < print.PageCount() ? std::min(print.pageStarts[page + 1], m_nRows) : m_nRows;
    PrintRowBand(pDC, firstRow, endRow, print.bodyHeight, FALSE);

    pInfo->m_rectDraw.bottom = 2 * ch;
    pDC->SetWindowOrg(-margin, 2 * ch - print.pageSize.cy);
    PrintFooter(pDC, pInfo);

    pDC->SetWindowOrg(0, 0);
    if (oldFont) pDC->SelectObject(oldFont);
}

void CGridCtrl::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_pPrint->printerFont.DeleteObject();
}

void CGridCtrl::PrintRowBand(CDC* pDC, int nFirstRow, int nEndRow, int nBandHeight, BOOL bFixed)
{
    if (!pDC || nFirstRow >= nEndRow) return;
    std::vector<int> lefts(static_cast<size_t>(m_nCols) + 1, 0);
    for (int col = 0; col < m_nCols; ++col) lefts[col + 1] = lefts[col] + GetColumnWidth(col);
    const CRect band(0, 0, lefts[m_nCols] - 1, nBandHeight - 1);

    int top = 0;
    for (int row = nFirstRow; row < nEndRow; ++row) {
        const int height = GetRowHeight(row);
        for (int col = 0; col < m_nCols; ++col) {
            // A merged block prints once, from its head; a block that began on an earlier page
            // prints its remaining rows again from this page's first row.
            const CCellID head = GetCellMergeHead(row, col);
            const bool isHead = head.row == row && head.col == col;
            const bool carriedOver = !isHead && row == nFirstRow && head.row < nFirstRow && head.col == col;
            if (!isHead && !carriedOver) continue;
            const CCellID tail = GetCellMergeTail(head.row, head.col);
            int blockHeight = 0;
            for (int r = row; r <= std::min(tail.row, m_nRows - 1); ++r) blockHeight += GetRowHeight(r);
            const int lastCol = std::clamp(tail.col, head.col, m_nCols - 1);
            const CRect rect(lefts[head.col], top, lefts[lastCol + 1] - 1, top + blockHeight - 1);

            // A block (or a row taller than the body) that reaches past the band is drawn in the
            // part that shows, so that its text stays on the page.
            const CRect shown(std::max(rect.left, band.left), std::max(rect.top, band.top),
                              std::min(rect.right, band.right), std::min(rect.bottom, band.bottom));
            if (shown.right < shown.left || shown.bottom < shown.top) continue;
            if (bFixed) DrawFixedCell(pDC, head.row, head.col, shown, FALSE, FALSE);
            else DrawCell(pDC, head.row, head.col, shown, FALSE);

            const bool topLine = row == 0 || (row == nFirstRow && m_nFixedRows == 0);
            DrawCellLines(pDC, m_nGridLines, shown, head.col, topLine, row != nFirstRow);
        }
        top += height;
    }
}
