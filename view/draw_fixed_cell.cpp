// One fixed (header) cell: background, bold and raised headers on the focus row and column,
// the flat 3-D border, image, check box or radio header, text with sort marks and layouts, and
// the memo mark.
#include <ardeno/gridctrl.h>

#include "view/cell_drawing.h"
#include "view/view_state.h"

#include <ardeno/platform/codepage.h>

using namespace ardeno::detail;

namespace {

// " ▲" and " ▼" in the active code page.
const CString& SortMark(bool ascending)
{
    static const CString up(ardeno::CodePage::FromUtf8(" \u25B2"));
    static const CString down(ardeno::CodePage::FromUtf8(" \u25BC"));
    return ascending ? up : down;
}

// Draws two joined strokes, enough for half a border. LineTo leaves out its end point, so the
// pixel at `c` is not set.
void DrawLine(CDC* pDC, COLORREF colour, POINT a, POINT b, POINT c)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(a.x, a.y);
    pDC->LineTo(b.x, b.y);
    pDC->LineTo(c.x, c.y);
    pDC->SelectObject(old);
}

} // namespace

// Also draws inner headers on behalf of DrawCell, which passes bSuppressFocus as 0 just for the
// header nearest to the focus. The erase argument is unnamed because the background is filled
// regardless of it. Unlike DrawCell, a merged cell that is not the first visible member returns
// FALSE.
BOOL CGridCtrl::DrawFixedCell(CDC* pDC, int nRow, int nCol, CRect rect, int, int bSuppressFocus)
{
    if (!m_bAllowDraw || !pDC) return FALSE;
    if (FirstVisibleMergeMember(*this, nRow, nCol) != CCellID(nRow, nCol)) return FALSE;

    GV_ITEM item;
    item.mask = GVM_TEXT | GVM_IMAGE | GVM_BKCLR | GVM_FGCLR | GVM_FORMAT | GVM_FONT | GVM_PARAM;
    item.row = nRow;
    item.col = nCol;
    if (!GetItem(&item)) return FALSE;
    const CGridCell* cell = GetCell(nRow, nCol);
    const bool printing = pDC->IsPrinting() != FALSE;
    const CRect passedIn(rect);

    // Printed headers get no background, so the paper shows through.
    if (!printing) {
        CBrush brush(item.crBkClr != CLR_DEFAULT ? item.crBkClr : m_crFixedBkColour);
        pDC->FillRect(&rect, &brush);
    }
    const COLORREF textColour = m_bGray ? GetSysColor(COLOR_GRAYTEXT)
                                : item.crFgClr != CLR_DEFAULT ? item.crFgClr
                                                              : m_crFixedTextColour;
    // Set before SaveDC, so this colour stays in the context after RestoreDC, unlike the font and
    // background mode set later.
    pDC->SetTextColor(textColour);
    const int saved = pDC->SaveDC();

    // The block's cells from this one on: the first that lies on the focus row or column.
    const CCellID focus = GetFocusCell();
    LOGFONT font = item.lfFont;
    CCellID found(nRow, nCol);
    bool onFocusLine = false;
    // Follows the merge chain forwards, so a wide header reacts to a focus in a later column too.
    // For a header over columns 2 to 4 and a focus in column 3, the second step matches and
    // `found` holds column 3. The step count ends the walk even if the chain loops.
    if (!printing && !bSuppressFocus) {
        int row = nRow;
        int col = nCol;
        for (long steps = static_cast<long>(m_nRows) + m_nCols; steps > 0; --steps) {
            if (focus.row == row || focus.col == col) {
                onFocusLine = true;
                found = CCellID(row, col);
                break;
            }
            const CGridCell* member = GetCell(row, col);
            if (!member || !member->GetMergeNext()) break;
            if (member->GetMergedDown()) ++row;
            else ++col;
        }
    }
    // Changes the local copy of the font, so the stored one keeps its weight. Bold does not depend
    // on the keyboard focus, whereas the raised edge below does.
    if (onFocusLine) font.lfWeight = 600;
    CFont cellFont;
    cellFont.CreateFontIndirect(&font);
    pDC->SelectObject(&cellFont);

    const bool showsFocus = m_bAlwaysDisplaySelection || CWnd::GetFocus() == this;
    // The edge needs at least two scrolling rows for a match by row, or two scrolling columns for
    // a match by column: with 2 rows, 1 of them fixed, the row test fails because just one is
    // left.
    const bool raised = !printing && !bSuppressFocus && IsValid(focus) && showsFocus &&
                        ((focus.row == found.row && m_nRows - m_nFixedRows >= 2) ||
                         (focus.col == found.col && m_nCols - m_nFixedCols >= 2)) &&
                        onFocusLine;
    if (raised) {
        // DrawEdge leaves out the right and bottom edge, so the inclusive rectangle grows by 1
        // first. From 0 to 20 the contents then span 1 to 20, against 1 to 19 in the flat case.
        rect.right += 1;
        rect.bottom += 1;
        pDC->DrawEdge(&rect, EDGE_RAISED, BF_RECT);
        rect.DeflateRect(1, 1);
    } else {
        // The light stroke runs along the top and left, the dark one along the right and bottom,
        // which gives the flat header its relief.
        DrawLine(pDC, GetSysColor(COLOR_3DHIGHLIGHT), {rect.right, rect.top}, {rect.left, rect.top}, {rect.left, rect.bottom});
        DrawLine(pDC, GetSysColor(COLOR_3DDKSHADOW), {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom});
        rect.DeflateRect(1, 1);
    }

    pDC->SetBkMode(TRANSPARENT);
    rect.DeflateRect(m_nMargin, 0);

    IMAGEINFO info;
    if (item.iImage >= 0 && m_pView->imageList.GetImageInfo(item.iImage, &info)) {
        const int imageHeight = info.rcImage.bottom - info.rcImage.top;
        m_pView->imageList.Draw(pDC, item.iImage, CPoint(rect.left, rect.top + (rect.Height() - imageHeight) / 2), ILD_NORMAL);
        rect.left += m_nMargin + (info.rcImage.right - info.rcImage.left);
    }

    // A null cell counts as CT_EDIT, which keeps the check box branch from dereferencing it.
    const UINT type = cell ? cell->GetType() : CT_EDIT;
    if (type == CT_CHECKBOX) {
        const long own = item.lParam ? cell->GetCheckedBitmapId() : cell->GetUncheckedBitmapId();
        const UINT id = own != -1 ? static_cast<UINT>(own) : item.lParam ? kBitmapCheckOn : kBitmapCheckOff;
        DrawCheckPicture(pDC, id, item.szText.IsEmpty(), m_nMargin, rect);
    } else if (type == CT_RADIO) {
        DrawCheckPicture(pDC, item.lParam ? kBitmapRadioOn : kBitmapRadioOff, item.szText.IsEmpty(), m_nMargin, rect);
    }

    if (!rect.IsRectEmpty()) {
        CString text = item.szText;
        // Added to the local text, so the stored header text stays free of the mark, and before
        // the layout, so the mark is aligned together with the text.
        if (m_bListMode && nCol == GetSortColumn()) text += SortMark(GetSortAscending() != FALSE);
        DrawCellText(pDC, text, rect, item.format);
    }

    // Uses the rectangle as passed in, because border and margin have shrunk the working one.
    if (!item.szMemo.IsEmpty()) DrawMemoMark(pDC, passedIn);

    // Takes the font out of the context before it is deleted.
    pDC->RestoreDC(saved);
    cellFont.DeleteObject();
    return TRUE;
}
