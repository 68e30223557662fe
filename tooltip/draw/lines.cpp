// Lines and rectangles in the border styles.
#include <ardeno/tooltip/ppdrawmanager.h>

namespace {

// Draws single lines and two-coloured frames with a pen built from the border style. A double
// border has no pen style of its own: it maps to a solid pen here, and both drawing methods make a
// second stroke for it. Each method puts the previous pen back before its own pens are destroyed.
int PenStyleOf(int borderStyle)
{
    switch (borderStyle) {
    case CPPDrawManager::PEN_DASH: return PS_DASH;
    case CPPDrawManager::PEN_DOT: return PS_DOT;
    case CPPDrawManager::PEN_DASHDOT: return PS_DASHDOT;
    case CPPDrawManager::PEN_DASHDOTDOT: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

// Width at most this many pixels: a rule wider than any screen is a mistake in the data.
constexpr int kMaxPenWidth = 1000;

} // namespace

void CPPDrawManager::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour, int penStyle, int width)
{
    if (!pDC || penStyle == PEN_NULL || width < 1) return;
    width = std::min(width, kMaxPenWidth);
    CPen pen(PenStyleOf(penStyle), width, colour);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    if (penStyle == PEN_DOUBLE) {
        // The second line lies further right of a vertical line, further down of any other.
        const int dx = x1 == x2 ? 2 * width : 0;
        const int dy = x1 == x2 ? 0 : 2 * width;
        pDC->MoveTo(x1 + dx, y1 + dy);
        pDC->LineTo(x2 + dx, y2 + dy);
    }
    pDC->SelectObject(old);
}

void CPPDrawManager::DrawRectangle(CDC* pDC, LPCRECT rect, COLORREF light, COLORREF dark, int penStyle, int width)
{
    if (!pDC || !rect || penStyle == PEN_NULL || width < 1) return;
    width = std::min(width, kMaxPenWidth);
    // The path is inset so that a thick pen stays inside the rectangle. For 0 to 10 and width 3 it
    // runs from 1 to 8, covering pixels 0 to 9.
    CRect r(rect->left + width / 2, rect->top + width / 2, rect->right - 1 - (width - 1) / 2,
            rect->bottom - 1 - (width - 1) / 2);
    const int passes = penStyle == PEN_DOUBLE ? 2 : 1;
    const int style = PenStyleOf(penStyle);
    for (int pass = 0; pass < passes; ++pass) {
        // The inner frame of a double border is dropped when deflating has turned the rectangle
        // inside out.
        if (r.right < r.left || r.bottom < r.top) break;
        CPen lightPen(style, width, light);
        CPen* old = pDC->SelectObject(&lightPen);
        pDC->MoveTo(r.left, r.bottom);
        pDC->LineTo(r.left, r.top);
        pDC->LineTo(r.right, r.top);
        CPen darkPen;
        if (dark != light) {
            darkPen.CreatePen(style, width, dark);
            pDC->SelectObject(&darkPen);
        }
        pDC->LineTo(r.right, r.bottom);
        // LineTo leaves out its end point, so the line goes one pixel further to cover the
        // bottom-left corner.
        pDC->LineTo(r.left - 1, r.bottom);
        pDC->SelectObject(old);
        r.DeflateRect(2 * width, 2 * width);
    }
}
