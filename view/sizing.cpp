// Sizing rows and columns to their contents (real text extents in the cells' fonts) or to the
// window.
#include <ardeno/gridctrl.h>

#include "view/view_state.h"

#include <algorithm>

namespace {

// A drawing context of the grid window, released on scope exit; null without a window.
class WindowDC {
public:
    // GetDC is called only when the window has a handle. Callers test get() and give up on null.
    explicit WindowDC(CWnd* wnd) : m_wnd(wnd), m_dc(wnd->GetSafeHwnd() ? wnd->GetDC() : nullptr) {}
    ~WindowDC()
    {
        if (m_dc) m_wnd->ReleaseDC(m_dc);
    }
    // A copy would release the same context a second time.
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    CDC* get() const { return m_dc; }

private:
    CWnd* m_wnd;
    CDC* m_dc;
};

// The cell types for which GetCellExtent reserves room for a drop-down button.
bool ShowsComboButton(UINT type)
{
    switch (type) {
    case CT_COMBO:
    case CT_ROTATECOMBO:
    case CT_EDITCOMBO:
    case CT_COLORCOMBO:
    case CT_USERDIALOGCOMBO:
    case CT_USERDIALOGCOMBO_EDIT: return true;
    default: return false;
    }
}

} // namespace

// Measures one cell as text plus margins, image and combo button. A position without a cell object
// is measured in the grid font. All the AutoSize methods rest on this result.
CSize CGridCtrl::GetCellExtent(int nRow, int nCol, CDC* pDC)
{
    if (!pDC) return CSize(0, 0);
    const CGridCell* cell = GetCell(nRow, nCol);
    const LOGFONT* cellFont = cell ? GetItemFont(nRow, nCol) : nullptr;
    LOGFONT lf = cellFont ? *cellFont : GetGridFont();
    // Fixed cells are measured in semi-bold. lf is a copy, so the stored font is not changed.
    if (nRow < m_nFixedRows || nCol < m_nFixedCols) lf.lfWeight = 600;
    CFont* oldFont = pDC->SelectObject(&m_pView->MeasuringFont(lf));
    CSize size = pDC->GetTextExtent(GetItemText(nRow, nCol));
    // MeasuringFont deletes and recreates its single font when the next cell asks for another one,
    // so it must not stay selected in the context.
    if (oldFont) pDC->SelectObject(oldFont);

    // With a margin of 3, text of 40 by 13 becomes 52 by 19. An image then adds to the width, but
    // raises the height only if it is taller than that.
    size.cx += 4 * m_nMargin;
    size.cy += 2 * m_nMargin;
    int imageWidth = 0;
    int imageHeight = 0;
    IMAGEINFO info;
    if (cell && cell->GetImage() >= 0 && m_pView->imageList.GetImageInfo(cell->GetImage(), &info)) {
        imageWidth = info.rcImage.right - info.rcImage.left + 1;
        imageHeight = info.rcImage.bottom - info.rcImage.top + 1;
    }
    size.cy = std::max<LONG>(size.cy, imageHeight);
    size.cx += imageWidth;
    if (m_nComboButtonView && m_bShowComboDownImage && ShowsComboButton(GetCellType(nRow, nCol))) size.cx += 16;
    return size;
}

// Measures free text rather than a cell, with two margins in each direction where a cell has four
// across. Null counts as empty text; without a window the result is 0 by 0.
CSize CGridCtrl::GetTextExtent(const char* str, int bBold)
{
    WindowDC dc(this);
    if (!dc.get()) return CSize(0, 0);
    // The regular font is made on first use and kept, while bold goes through the shared measuring
    // font.
    if (!m_pView->font.GetSafeHandle()) m_pView->font.CreateFontIndirect(&GetGridFont());
    CFont* oldFont;
    if (bBold) {
        LOGFONT lf = GetGridFont();
        lf.lfWeight = 600;
        oldFont = dc.get()->SelectObject(&m_pView->MeasuringFont(lf));
    } else {
        oldFont = dc.get()->SelectObject(&m_pView->font);
    }
    CSize size = dc.get()->GetTextExtent(str ? str : "", -1);
    if (oldFont) dc.get()->SelectObject(oldFont);
    size.cx += 2 * m_nMargin;
    size.cy += 2 * m_nMargin;
    return size;
}

// Takes the widest cell over all rows, fixed ones included. Without rows the width becomes 0.
// FALSE means that the column is out of range or there is no window, and nothing was changed.
BOOL CGridCtrl::AutoSizeColumn(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols) return FALSE;
    WindowDC dc(this);
    if (!dc.get()) return FALSE;
    int width = 0;
    for (int row = 0; row < m_nRows; ++row) width = std::max<int>(width, GetCellExtent(row, nCol, dc.get()).cx);
    SetColumnWidth(nCol, width);
    ResetScrollBars();
    return TRUE;
}

// The counterpart of AutoSizeColumn: the tallest cell of the row decides, and a grid without
// columns gives height 0.
BOOL CGridCtrl::AutoSizeRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows) return FALSE;
    WindowDC dc(this);
    if (!dc.get()) return FALSE;
    int height = 0;
    for (int col = 0; col < m_nCols; ++col) height = std::max<int>(height, GetCellExtent(nRow, col, dc.get()).cy);
    SetRowHeight(nRow, height);
    ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSizeColumns()
{
    for (int col = 0; col < m_nCols; ++col) AutoSizeColumn(col);
}

void CGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < m_nRows; ++row) AutoSizeRow(row);
}

// Measures each cell once and uses both dimensions, where AutoSizeColumns followed by AutoSizeRows
// would measure each twice. Sizes are set only after all measuring is done, and scroll bars and
// repainting wait while drawing is switched off.
void CGridCtrl::AutoSize()
{
    WindowDC dc(this);
    if (!dc.get()) return;
    std::vector<int> widths(static_cast<size_t>(m_nCols), 0);
    std::vector<int> heights(static_cast<size_t>(m_nRows), 0);
    for (int row = 0; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            const CSize size = GetCellExtent(row, col, dc.get());
            widths[static_cast<size_t>(col)] = std::max<int>(widths[static_cast<size_t>(col)], size.cx);
            heights[static_cast<size_t>(row)] = std::max<int>(heights[static_cast<size_t>(row)], size.cy);
        }
    }
    for (int col = 0; col < m_nCols; ++col) SetColumnWidth(col, widths[static_cast<size_t>(col)]);
    for (int row = 0; row < m_nRows; ++row) SetRowHeight(row, heights[static_cast<size_t>(row)]);
    if (m_bAllowDraw) {
        ResetScrollBars();
        Invalidate();
    }
}

namespace {

// Spreads `difference` over `count` sizes: the quotient to every one, the remainder one pixel
// each to the first ones. Sizes never go below 0.
template <class Get, class Set>
void Spread(int count, long long difference, Get get, Set set)
{
    if (count <= 0) return;
    const long long share = difference / count;
    for (int i = 0; i < count; ++i) set(i, static_cast<int>(std::max<long long>(get(i) + share, 0)));
    // The remainder is taken from the absolute value, since a negative one would skip the loop.
    // For -7 over three sizes of 10, the share is -2 and one is left over, giving 7, 8, 8. A size
    // stopped at 0 leaves the rest of its share unspent.
    const long long leftOver = (difference > 0 ? difference : -difference) % count;
    for (int i = 0; i < leftOver; ++i)
        set(i, static_cast<int>(std::max<long long>(get(i) + (difference > 0 ? 1 : -1), 0)));
}

} // namespace

void CGridCtrl::ExpandColumnsToFit()
{
    if (m_nCols <= 0 || !::IsWindow(GetSafeHwnd())) return;
    RECT rect;
    GetClientRect(&rect);
    // Positive when the columns fall short of the client area and must grow, negative when they
    // must shrink.
    const long long difference = static_cast<long long>(rect.right - rect.left) - GetVirtualWidth();
    Spread(m_nCols, difference, [this](int c) { return GetColumnWidth(c); }, [this](int c, int w) { SetColumnWidth(c, w); });
    if (m_bAllowDraw) Invalidate();
}

void CGridCtrl::ExpandRowsToFit()
{
    if (m_nRows <= 0 || !::IsWindow(GetSafeHwnd())) return;
    RECT rect;
    GetClientRect(&rect);
    const long long difference = static_cast<long long>(rect.bottom - rect.top) - GetVirtualHeight();
    Spread(m_nRows, difference, [this](int r) { return GetRowHeight(r); }, [this](int r, int h) { SetRowHeight(r, h); });
    if (m_bAllowDraw) Invalidate();
}

// The flags only decide whether sizes are first set to 0, which makes the spread even: 100 pixels
// over three columns give 34, 33, 33. Without a flag the existing sizes are stretched or shrunk
// instead. The second column pass takes up any difference left if the client width changed in
// between.
void CGridCtrl::ExpandToFit(int bExpandRows, int bExpandCols)
{
    if (bExpandRows)
        for (int row = 0; row < m_nRows; ++row) SetRowHeight(row, 0);
    if (bExpandCols)
        for (int col = 0; col < m_nCols; ++col) SetColumnWidth(col, 0);
    ResetScrollBars();
    ExpandColumnsToFit();
    ExpandRowsToFit();
    ExpandColumnsToFit();
}
