// Painting the whole grid: the paint message, the order of the drawing passes, backgrounds, grid
// lines, the selection frame, immediate repaints of cells, rows and columns, the redraw switch
// and the system colour cache.
#include <ardeno/gridctrl.h>

#include "calc/calc_state.h"
#include "view/cell_drawing.h"

#include <algorithm>

using ardeno::detail::CopyBitmapCentred;
using ardeno::detail::FirstVisibleMergeMember;

// Draws the grid at two scales: OnDraw lays down the whole picture in layers during a paint
// message, while RedrawCell paints one cell at once, grid lines included. Both take positions from
// the geometry methods, where a cell's right and bottom are its last pixels, so one is added
// wherever GDI excludes the end. The InvalidateCellRect methods and SetRedraw draw nothing
// themselves and leave the work to a later paint message. The switch m_bAllowDraw governs them:
// while it is off, OnDraw stops after the background, and the cell redraw and invalidate calls
// return FALSE.
void CGridCtrl::OnPaint()
{
    // Must be constructed even when nothing is drawn: it validates the update region, and without
    // that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    // A host thread is changing the data: the window counts as painted, nothing is drawn.
    if (m_bRunningThread) return;
    if (m_bDoubleBuffer) {
        // The destructor copies the finished bitmap to dc, so memDC has to go out of scope before
        // dc does.
        CQvMemDC memDC(&dc);
        OnDraw(&memDC);
    } else {
        OnDraw(&dc);
    }
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is done. OnDraw fills it through EraseBkgnd instead,
    // so no separate erase flashes before the cells appear.
    return TRUE;
}

// Fills only the clip box, split into fixed columns, fixed rows, cells, and the empty areas right
// of and below the last cell. With fixed columns to 50, cells ending at 300 and a clip from 0 to
// 400, the strip from 300 to 400 gets the grid's background colour.
void CGridCtrl::EraseBkgnd(CDC* pDC)
{
    if (!pDC) return;
    CRect clip;
    if (pDC->GetClipBox(&clip) == ERROR) return;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();

    CBrush fixedBrush(m_crFixedBkColour);
    CBrush textBrush(m_crTextBkColour);
    CBrush backBrush(m_crBkColour);
    if (clip.left < fixedWidth && clip.top < visible.bottom) {
        const CRect r(clip.left, clip.top, fixedWidth, visible.bottom);
        pDC->FillRect(&r, &fixedBrush);
    }
    if (clip.top < fixedHeight && clip.right > fixedWidth && clip.left < visible.right) {
        // Starts one pixel inside the fixed columns; the overlap does not show because both areas
        // use the same brush.
        const CRect r(fixedWidth - 1, clip.top, visible.right, fixedHeight);
        pDC->FillRect(&r, &fixedBrush);
    }
    CRect cells;
    if (cells.IntersectRect(&clip, &visible)) {
        // The visible rectangle starts at 0,0 and so includes the fixed area, which is cut off
        // here. If the clip lies wholly in the fixed area, the result is empty and is not filled.
        cells.top = std::max<LONG>(cells.top, fixedHeight);
        cells.left = std::max<LONG>(cells.left, fixedWidth);
        if (!cells.IsRectEmpty()) pDC->FillRect(&cells, &textBrush);
    }
    if (visible.right < clip.right) {
        const CRect r(visible.right, clip.top, clip.right, clip.bottom);
        pDC->FillRect(&r, &backBrush);
    }
    if (visible.bottom < clip.bottom && clip.left < visible.right) {
        // Ends at visible.right because the strip on the right has already covered the full height
        // of the clip.
        const CRect r(clip.left, visible.bottom, visible.right, clip.bottom);
        pDC->FillRect(&r, &backBrush);
    }
}

// Later passes cover earlier ones, so their order matters: background, fixed cells, cells, grid
// lines, header cells and bitmaps, then the selection frame.
void CGridCtrl::OnDraw(CDC* pDC)
{
    if (!pDC) return;
    // Formula values computed for one cell serve every other cell of this paint.
    const ardeno::detail::FormulaPass pass(*m_pCalc);
    CRect client;
    GetClientRect(&client);
    EraseBkgnd(pDC);
    if (!m_bAllowDraw) return;

    const int fixedHeight = GetFixedRowHeight();
    const int fixedWidth = GetFixedColumnWidth();
    const CCellID topLeft = GetTopleftNonFixedCell();
    CRect visibleRect;
    const CCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    const int minRow = topLeft.row;
    const int minCol = topLeft.col;
    const int maxRow = visible.GetMaxRow();
    const int maxCol = visible.GetMaxCol();

    // The rectangle of one cell from its origin, extended over its merged block.
    const auto cellRect = [this](int row, int col, int x, int y) {
        // Right and bottom are the last pixels of the cell: a column 80 wide at x 100 gives right
        // 179, which is also where its grid line runs.
        CRect rect(x, y, x + GetColumnWidth(col) - 1, y + GetRowHeight(row) - 1);
        GetCellRectMerge(row, col, &rect);
        return rect;
    };
    // Cells outside the area being painted are not drawn: a repaint of two cells costs two cells.
    CRect clip;
    // Without a usable clip box the whole client area counts as being painted.
    if (pDC->GetClipBox(&clip) == ERROR) clip = client;
    const auto inClip = [&clip](const CRect& rect) {
        // The comparisons differ because the cell's right is inclusive and the clip's is not: for
        // a clip from 100 to 200, a cell ending at 100 is drawn and one starting at 200 is not.
        return rect.right >= clip.left && rect.left < clip.right && rect.bottom >= clip.top && rect.top < clip.bottom;
    };
    // Calls draw(row, col, rect) for every visible cell of rows [rowBegin, rowEnd] from y0 and
    // columns [colBegin, colEnd] from x0, skipping empty rows and columns and cells outside the
    // client area or the clip box.
    const auto forVisible = [&](int rowBegin, int rowEnd, int y0, int colBegin, int colEnd, int x0, auto draw) {
        int y = y0;
        for (int row = rowBegin; row <= rowEnd; ++row) {
            const int height = GetRowHeight(row);
            const int top = y;
            // Advances before any test, so that a skipped row still moves the rows after it to
            // their right place.
            y += height;
            if (top > client.bottom) break;
            if (top + height - 1 < client.top || height == 0) continue;
            int x = x0;
            for (int col = colBegin; col <= colEnd; ++col) {
                const int width = GetColumnWidth(col);
                const int left = x;
                x += width;
                if (left > client.right) break;
                if (left + width - 1 < client.left || width == 0) continue;
                const CRect rect = cellRect(row, col, left, top);
                // Tests the rectangle already extended over the merged block, so a cell outside
                // the clip is still drawn when its block reaches in.
                if (inClip(rect)) draw(row, col, rect);
            }
        }
    };

    // Corner.
    for (int row = 0, y = 0; row < m_nFixedRows; y += GetRowHeight(row), ++row)
        for (int col = 0, x = 0; col < m_nFixedCols; x += GetColumnWidth(col), ++col)
            DrawFixedCell(pDC, row, col, cellRect(row, col, x, y), 0, 0);
    // Fixed columns beside the visible rows, fixed rows above the visible columns.
    const auto drawFixed = [&](int row, int col, const CRect& rect) { DrawFixedCell(pDC, row, col, rect, 0, 0); };
    // Without fixed columns the end index is -1 and the inner loop does not run.
    forVisible(minRow, maxRow, fixedHeight, 0, m_nFixedCols - 1, 0, drawFixed);
    forVisible(0, m_nFixedRows - 1, 0, minCol, maxCol, fixedWidth, drawFixed);

    // Cells, each with its own bitmap centred on top.
    forVisible(minRow, maxRow, fixedHeight, minCol, maxCol, fixedWidth, [&](int row, int col, const CRect& rect) {
        DrawCell(pDC, row, col, rect, 0);
        if (const CGridCell* cell = GetCell(row, col)) CopyBitmapCentred(pDC, cell->GetBitmap(), rect);
    });

    try {
        CPen gridPen(PS_SOLID, 0, m_crGridColour);
        CPen* oldPen = pDC->SelectObject(&gridPen);
        // Tells whether a cell continues into its right neighbour, or into the one below when
        // right is false; no line may cross that joint.
        const auto mergedWith = [this](int row, int col, bool right) {
            const CGridCell* cell = GetCell(row, col);
            return cell && cell->GetMergeNext() && (right ? cell->GetMergedRight() : cell->GetMergedDown());
        };
        // The value 1 gives horizontal lines, 2 vertical lines and 3 both.
        if (m_nGridLines == 2 || m_nGridLines == 3) {
            int x = fixedWidth;
            for (int col = minCol; col <= maxCol; ++col) {
                x += GetColumnWidth(col);
                // One line per column, broken where a row's cell joins its right neighbour.
                int from = fixedHeight;
                int y = fixedHeight;
                for (int row = minRow; row <= maxRow; ++row) {
                    const int top = y;
                    y += GetRowHeight(row);
                    if (!mergedWith(row, col, true)) continue;
                    if (top > from) {
                        pDC->MoveTo(x - 1, from);
                        pDC->LineTo(x - 1, top);
                    }
                    // The next segment starts below the joined row. With rows 20 high from y 20
                    // and the second one joined, the line runs from 20 to 40, then from 60 to the
                    // bottom of the visible cells.
                    from = y;
                }
                if (visibleRect.bottom > from) {
                    pDC->MoveTo(x - 1, from);
                    pDC->LineTo(x - 1, visibleRect.bottom);
                }
            }
        }
        if (m_nGridLines == 1 || m_nGridLines == 3) {
            int y = fixedHeight;
            for (int row = minRow; row <= maxRow; ++row) {
                y += GetRowHeight(row);
                int from = fixedWidth;
                int x = fixedWidth;
                for (int col = minCol; col <= maxCol; ++col) {
                    const int left = x;
                    x += GetColumnWidth(col);
                    // The same scheme turned round: the line under a row breaks where a cell joins
                    // the one below it.
                    if (!mergedWith(row, col, false)) continue;
                    if (left > from) {
                        pDC->MoveTo(from, y - 1);
                        pDC->LineTo(left, y - 1);
                    }
                    from = x;
                }
                if (visibleRect.right > from) {
                    pDC->MoveTo(from, y - 1);
                    pDC->LineTo(visibleRect.right, y - 1);
                }
            }
        }
        // The pen must leave the context before gridPen is destroyed at the end of the block.
        pDC->SelectObject(oldPen);
        pDC->SelectStockObject(NULL_PEN);

        // Inner header cells go over the grid lines; so do the cells' bitmaps.
        forVisible(minRow, maxRow, fixedHeight, minCol, maxCol, fixedWidth, [&](int row, int col, const CRect& rect) {
            const CGridCell* cell = GetCell(row, col);
            if (!cell) return;
            if (cell->GetFixType() != 0) DrawCell(pDC, row, col, rect, 0);
            // Comes after DrawCell, which would otherwise paint over the bitmap of a header cell.
            CopyBitmapCentred(pDC, cell->GetBitmap(), rect);
        });

        // A frame around a selection that fills a rectangle of two or more cells.
        const CCellRange selection = GetSelectedCellRange();
        CRect frame;
        // Equal counts mean the bounding range has no gaps: a range of 2 by 3 cells with only 5
        // selected gets no frame. GetSelectCellRect comes last because it fills the frame, and it
        // fails when the selection is scrolled out of view.
        if (IsValid(selection) && !m_bListMode && GetSelectedCount() == selection.Count() && GetSelectedCount() > 1 &&
            GetSelectCellRect(&frame)) {
            // Left and top move in by one pixel so that the two-pixel pen stays within the
            // selection; right and bottom already lie on the last pixels.
            frame.left += 1;
            frame.top += 1;
            CPen framePen(PS_SOLID, 2, RGB(0, 0, 0));
            CPen* old = pDC->SelectObject(&framePen);
            pDC->SelectStockObject(NULL_BRUSH);
            const auto edge = [pDC](int x1, int y1, int x2, int y2) {
                pDC->MoveTo(x1, y1);
                pDC->LineTo(x2, y2);
            };
            // Each side is drawn only if its own row or column is on screen. The other index is
            // the first visible one, so scrolling along that axis does not matter. A selection
            // starting at row 3 has no top edge once row 5 is the first shown.
            if (IsCellVisible(selection.GetMinRow(), minCol)) edge(frame.left, frame.top, frame.right, frame.top);
            if (IsCellVisible(selection.GetMaxRow(), minCol)) edge(frame.left, frame.bottom, frame.right, frame.bottom);
            if (IsCellVisible(minRow, selection.GetMinCol())) edge(frame.left, frame.top, frame.left, frame.bottom);
            if (IsCellVisible(minRow, selection.GetMaxCol())) edge(frame.right, frame.top, frame.right, frame.bottom);
            pDC->SelectObject(old);
        }
    } catch (const CResourceException&) {
        // What was drawn so far stays.
    }
}

// Paints without waiting for a paint message, on the caller's context or on one fetched and
// released here. A hidden cell or a switched-off grid gives FALSE.
BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC)
{
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol)) return FALSE;
    // A merged block is drawn from its earliest visible member.
    const CCellID from = FirstVisibleMergeMember(*this, nRow, nCol);
    CRect rect;
    if (!GetCellRect(from.row, from.col, &rect, TRUE)) return FALSE;

    CDC* dc = pDC;
    if (!dc) dc = GetDC();
    if (!dc) {
        // With no context to draw on, the area is left to the next paint message and the call
        // still counts as done.
        InvalidateRect(&rect, TRUE);
        return TRUE;
    }
    BOOL result = TRUE;
    if (rect.Width() == 0 || rect.Height() == 0) {
        InvalidateRect(&rect, TRUE);
    } else if (IsCellFixed(from.row, from.col)) {
        result = DrawFixedCell(dc, from.row, from.col, rect, 1, 0);
    } else {
        result = DrawCell(dc, from.row, from.col, rect, 1);
        const CCellID head = GetCellMergeHead(from.row, from.col);
        const CGridCell* headCell = GetCell(head.row, head.col);
        // Cells of a header block get no lines, matching OnDraw, which draws such cells over the
        // lines.
        if (!headCell || headCell->GetFixType() == 0) {
            try {
                CPen pen(PS_SOLID, 0, m_crGridColour);
                CPen* old = dc->SelectObject(&pen);
                if (m_nGridLines == 1 || m_nGridLines == 3) {
                    dc->MoveTo(rect.left, rect.bottom);
                    // LineTo leaves out its end point, hence the added one: from 100 to 180 it
                    // paints pixels 100 to 179.
                    dc->LineTo(rect.right + 1, rect.bottom);
                }
                if (m_nGridLines == 2 || m_nGridLines == 3) {
                    dc->MoveTo(rect.right, rect.top);
                    dc->LineTo(rect.right, rect.bottom + 1);
                }
                dc->SelectObject(old);
            } catch (const CResourceException&) {
                // The cell stays as drawn, without its lines.
            }
        }
    }
    // Only a context fetched here is released; a passed one stays with the caller.
    if (!pDC) ReleaseDC(dc);
    return result;
}

// Shares one context among the cells. FALSE means at least one cell was not redrawn, which
// includes cells scrolled out of view, even if the others were painted.
BOOL CGridCtrl::RedrawRow(int nRow)
{
    BOOL all = TRUE;
    CDC* dc = GetSafeHwnd() ? GetDC() : nullptr;
    for (int col = 0; col < m_nCols; ++col)
        if (!RedrawCell(nRow, col, dc)) all = FALSE;
    if (dc) ReleaseDC(dc);
    return all;
}

BOOL CGridCtrl::RedrawColumn(int nCol)
{
    BOOL all = TRUE;
    CDC* dc = GetSafeHwnd() ? GetDC() : nullptr;
    for (int row = 0; row < m_nRows; ++row)
        if (!RedrawCell(row, nCol, dc)) all = FALSE;
    if (dc) ReleaseDC(dc);
    return all;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellID& cell)
{
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw || !IsValid(cell) || !IsCellVisible(cell.row, cell.col))
        return FALSE;
    CRect rect;
    if (!GetCellRect(cell.row, cell.col, &rect, TRUE)) return FALSE;
    // InvalidateRect excludes right and bottom, so without the added pixel the cell's grid lines
    // would not be repainted.
    rect.right += 1;
    rect.bottom += 1;
    InvalidateRect(&rect, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellRange& range)
{
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw) return FALSE;
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Cuts the range to the scrolled cells on screen, since cells scrolled away have no origin:
    // rows 2 to 40 with 5 to 24 visible become 5 to 24.
    const CCellRange cut(std::max(range.GetMinRow(), visible.GetMinRow()), std::max(range.GetMinCol(), visible.GetMinCol()),
                         std::min(range.GetMaxRow(), visible.GetMaxRow()), std::min(range.GetMaxCol(), visible.GetMaxCol()));
    CRect rect;
    if (!GetCellRangeRect(cut, &rect)) return FALSE;
    rect.right += 1;
    rect.bottom += 1;
    InvalidateRect(&rect, TRUE);
    return TRUE;
}

// Calls do not nest: a single TRUE turns drawing on again after several FALSE calls. Turning it on
// repaints the whole window, because cell invalidations were refused in the meantime.
void CGridCtrl::SetRedraw(int bAllowDraw, int bResetScrollBars)
{
    m_bAllowDraw = bAllowDraw;
    if (bAllowDraw && ::IsWindow(GetSafeHwnd())) Invalidate(TRUE);
    if (bResetScrollBars) ResetScrollBars();
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    // A colour follows the system only while it equals the cached old value. If the old window
    // text was black, black text takes the new colour and red text stays red.
    if (m_crTextColour == m_crWindowText) m_crTextColour = windowText;
    if (m_crFixedTextColour == m_crWindowText) m_crFixedTextColour = windowText;
    if (m_crTextBkColour == m_crWindowColour) m_crTextBkColour = window;
    if (m_crBkColour == m_crShadow) m_crBkColour = shadow;
    if (m_crFixedBkColour == m_cr3DFace) m_crFixedBkColour = face;
    // The cache is renewed last, because the comparisons above need the old values.
    m_crWindowText = windowText;
    m_crWindowColour = window;
    m_cr3DFace = face;
    m_crShadow = shadow;
}
