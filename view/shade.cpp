// Shaded faces of push-button cells and the button drawn with them.
#include <ardeno/gridctrl.h>

#include "view/paint_state.h"
#include "view/shade_patterns.h"

#include <algorithm>

// Builds 8-bit bitmap faces for push buttons and paints the buttons over them. DrawButton asks
// OnDrawButtonBackground for the face, which has SetShade rebuild both faces in m_pPaint at the
// button's size, and then adds edges and text. The pressed face is cloned after the pattern is
// filled, so it keeps the same random grain and differs only in its palette, moved towards the
// highlight colour. A null rectangle leaves both faces as they were; a negative width or height
// counts as 0.
void CGridCtrl::SetShade(const RECT* rect, UINT shadeID, BYTE granularity, BYTE highlight, BYTE coloring, COLORREF color)
{
    using namespace ardeno::detail;
    CxDib& face = m_pPaint->normalFace;
    CxDib& pressed = m_pPaint->pressedFace;
    if (!rect) return;
    const long width = std::max<long>(rect->right - rect->left, 0);
    const long height = std::max<long>(rect->bottom - rect->top, 0);
    face.Create(static_cast<DWORD>(width), static_cast<DWORD>(height), 8);
    FillShadePalette(face, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DHIGHLIGHT));
    face.BlendPalette(color, coloring);
    FillShadePattern(face, shadeID, granularity, ShadeRand);
    pressed.Clone(face);
    pressed.BlendPalette(GetSysColor(COLOR_3DHIGHLIGHT), highlight);
}

int CGridCtrl::OnDrawButtonBackground(CDC* pDC, const RECT* rect, int bPressed)
{
    if (!pDC || !rect) return 0;
    SetShade(rect, 6, 8, 10, 0, 0);
    if (bPressed) m_pPaint->pressedFace.Draw(pDC, rect->left + 1, rect->top + 1);
    else m_pPaint->normalFace.Draw(pDC, rect->left, rect->top);
    return 0;
}

namespace {

void Line(CDC* pDC, COLORREF colour, std::initializer_list<POINT> points)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = pDC->SelectObject(&pen);
    const POINT* p = points.begin();
    pDC->MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) pDC->LineTo(p->x, p->y);
    // The pen is destroyed on return and must not still be selected then.
    pDC->SelectObject(old);
}

} // namespace

void CGridCtrl::DrawButton(CDC* pDC, CString text, RECT* rect, int bPressed, int bDisabled)
{
    if (!pDC || !rect || pDC->IsPrinting()) return;
    const CRect r(*rect);
    pDC->SetBkMode(TRANSPARENT);
    OnDrawButtonBackground(pDC, &r, bPressed);

    if (bPressed) {
        CBrush shadow(GetSysColor(COLOR_3DSHADOW));
        pDC->FrameRect(&r, &shadow);
    } else {
        // LineTo leaves out its end point, so paths run one pixel past the last one wanted. In a
        // 10 by 6 button at 0,0 this covers row 0 up to column 9; the dark shadow later overwrites
        // column 9, so the order of the four calls decides the corners.
        Line(pDC, GetSysColor(COLOR_3DHIGHLIGHT), {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}});
        Line(pDC, GetSysColor(COLOR_3DLIGHT), {{r.left + 1, r.bottom - 1}, {r.left + 1, r.top + 1}, {r.right, r.top + 1}});
        Line(pDC, GetSysColor(COLOR_3DDKSHADOW), {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}});
        Line(pDC, GetSysColor(COLOR_3DSHADOW), {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top}});
    }

    if (text.IsEmpty()) return;
    CRect textRect(r);
    if (bPressed) textRect.OffsetRect(1, 1);
    pDC->DrawText(text, &textRect, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    // DT_CALCRECT has only measured the text. Half of the space left over centres it: text of 40
    // by 13 in a button of 80 by 24 moves by 20 and 5, on top of the pressed offset.
    textRect.OffsetRect((r.Width() - textRect.Width()) / 2, (r.Height() - textRect.Height()) / 2);
    if (bDisabled) {
        CRect shifted(textRect);
        shifted.OffsetRect(1, 1);
        pDC->SetTextColor(GetSysColor(COLOR_3DHIGHLIGHT));
        pDC->DrawText(text, &shifted, DT_WORDBREAK | DT_CENTER);
        pDC->SetTextColor(GetSysColor(COLOR_3DSHADOW));
        pDC->DrawText(text, &textRect, DT_WORDBREAK | DT_CENTER);
    } else {
        pDC->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        pDC->DrawText(text, &textRect, DT_WORDBREAK | DT_CENTER);
    }
}
