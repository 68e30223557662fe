// Drawing steps shared by fixed and normal cells.
#include "view/cell_drawing.h"

#include <algorithm>

namespace ardeno::detail {

namespace {

// Pictures are loaded from the resources for every draw, through a temporary memory context.
template <typename Copy>
bool WithPicture(CDC* pDC, UINT bitmapId, Copy copy)
{
    // Declared before the memory context, so it is destroyed after it.
    CBitmap bitmap;
    if (!pDC || !bitmap.LoadBitmap(bitmapId)) return false;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* old = memDC.SelectObject(&bitmap);
    copy(memDC, info);
    // The bitmap has to leave the context before its destructor runs, because GDI does not delete
    // a bitmap properly while it is selected.
    memDC.SelectObject(old);
    return true;
}

// Measures the font now selected in the context, so callers select the cell's font first. Line
// spacing outside the character cell is not included.
int LineHeight(CDC* pDC)
{
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight;
}

// The rectangle shrunk or grown about its middle to `height`.
CRect CentredBlock(const CRect& rect, int height)
{
    CRect block(rect);
    const int middle = (rect.top + rect.bottom) / 2;
    block.top = middle - height / 2;
    block.bottom = block.top + height;
    return block;
}

} // namespace

bool CopyPicture(CDC* pDC, UINT bitmapId, int x, int y)
{
    return WithPicture(pDC, bitmapId, [&](CDC& memDC, const BITMAP& info) {
        const int width = std::min<int>(kPictureSize, info.bmWidth);
        const int height = std::min<int>(kPictureSize, info.bmHeight);
        pDC->BitBlt(x, y, width, height, &memDC, 0, 0, SRCCOPY);
    });
}

bool StretchPicture(CDC* pDC, UINT bitmapId, int x, int y, int width, int height)
{
    // StretchBlt would mirror the picture for a negative size, so such areas are refused along
    // with empty ones.
    if (width <= 0 || height <= 0) return false;
    return WithPicture(pDC, bitmapId, [&](CDC& memDC, const BITMAP& info) {
        pDC->StretchBlt(x, y, width, height, &memDC, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    });
}

// A bitmap larger than the rectangle overlaps it on both sides, as nothing is clipped here. With
// left 10, right 50 and a width of 16, x is 10 + (40 - 16) / 2 = 22.
void CopyBitmapCentred(CDC* pDC, CBitmap* bitmap, const RECT& rect)
{
    BITMAP info{};
    if (!pDC || !bitmap || !bitmap->GetBitmap(&info)) return;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* old = memDC.SelectObject(bitmap);
    const int x = rect.left + (rect.right - rect.left - info.bmWidth) / 2;
    const int y = rect.top + (rect.bottom - rect.top - info.bmHeight) / 2;
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
}

void DrawCheckPicture(CDC* pDC, UINT bitmapId, bool textEmpty, int margin, CRect& rect)
{
    const int x = textEmpty ? rect.left + (rect.Width() - kPictureSize) / 2 : rect.left;
    const int y = rect.top + (rect.Height() - kPictureSize) / 2 + 2;
    CopyPicture(pDC, bitmapId, x, y);
    // The room is taken even if the picture could not be loaded, which keeps texts aligned: left
    // 100 and margin 3 give 119.
    rect.left += margin + kPictureSize;
}

void DrawCellText(CDC* pDC, const CString& text, CRect rect, UINT format)
{
    // The multi-line bit is tested first and so wins over word break. DT_SINGLELINE is removed
    // because it would make DrawText ignore the line feeds.
    if (format & kMultiLineFormat) {
        // Only the part before "//" counts towards the height of the block.
        const int note = text.Find("//");
        const CString laidOut = note >= 0 ? text.Left(note) : text;
        int lines = 1;
        for (int i = 0; i < laidOut.GetLength(); ++i)
            if (laidOut.GetAt(i) == '\n') ++lines;
        // For "a\nb//c" two lines are counted, so at line height 16 the block is 32 high, yet the
        // whole text is drawn.
        const CRect block = CentredBlock(rect, lines * LineHeight(pDC));
        CRect target(block);
        pDC->DrawText(text, &target, (format & ~DT_SINGLELINE) | DT_CENTER);
        return;
    }
    if (format & DT_WORDBREAK) {
        // The height is estimated from the text length, not measured: 6 bytes at line height 16
        // give 48.
        const CRect block = CentredBlock(rect, text.GetLength() * LineHeight(pDC) / 2);
        CRect target(block);
        pDC->DrawText(text, &target, format & ~DT_SINGLELINE);
        return;
    }
    pDC->DrawText(text, &rect, format);
}

void DrawMemoMark(CDC* pDC, const RECT& rect)
{
    CBrush red(RGB(255, 0, 0));
    CBrush* oldBrush = pDC->SelectObject(&red);
    // Without a pen the triangle gets no outline in whatever pen the context held.
    CGdiObject* oldPen = pDC->SelectStockObject(NULL_PEN);
    const POINT corners[3] = {{rect.right - 6, rect.top}, {rect.right, rect.top}, {rect.right, rect.top + 6}};
    pDC->Polygon(corners, 3);
    pDC->SelectObject(oldBrush);
    if (oldPen) pDC->SelectObject(oldPen);
}

// Lets a merged block be drawn once, by the member this returns for the others. If a block covers
// rows 2 to 4 and row 2 is scrolled out, the walk from row 4 returns row 3, and row 3 returns
// itself.
CCellID FirstVisibleMergeMember(const CGridCtrl& grid, int nRow, int nCol)
{
    CCellID first(nRow, nCol);
    const CGridCell* cell = grid.GetCell(nRow, nCol);
    // A block is a chain of neighbours, so the walk takes at most rows + columns steps; the
    // bound keeps a damaged chain from looping.
    long steps = static_cast<long>(grid.GetRowCount()) + grid.GetColumnCount();
    int row = nRow;
    int col = nCol;
    while (cell && steps-- > 0) {
        const CGridCell* prev = cell->GetMergePrev();
        if (!prev) break;
        // The direction flag belongs to the earlier cell of a link: a predecessor merged downwards
        // lies one row up, otherwise one column to the left.
        if (prev->GetMergedDown()) --row;
        else --col;
        if (row < 0 || col < 0) break;
        if (grid.IsCellVisible(row, col)) first = CCellID(row, col);
        cell = grid.GetCell(row, col);
        if (cell != prev) break;
    }
    return first;
}

} // namespace ardeno::detail
