// One normal cell, in drawing order: merge and header hand-off, totals, colours, focus and
// selection marks, font, pictures by cell type, buttons, text and the memo mark.
#include <ardeno/gridctrl.h>

#include "calc/decimal_text.h"
#include "view/cell_drawing.h"
#include "view/view_state.h"

#include <cstdlib>
#include <exception>

using namespace ardeno::detail;

namespace {

// COLORREF keeps red in the lowest byte, so these read as blue, green, red: 0xFAFAE1 is red E1,
// green FA, blue FA, and the link colour 0xFF0000 is pure blue.
constexpr COLORREF kEditableCellColour = 0xFAFAE1;
constexpr COLORREF kReadOnlyCellColour = 0xC8F2FF;
constexpr COLORREF kSelectedCellColour = 0xEACAB6;
constexpr COLORREF kReadOnlyTextColour = 0x808080;
constexpr COLORREF kLinkTextColour = 0xFF0000;
// The picture is 16 wide and starts 17 from the cell's right edge, which leaves one pixel free
// beside it.
constexpr int kButtonRoom = 17;
// Decimals shown beyond this say nothing more about a double; the cap bounds the text that a
// stored attribute can make.
constexpr long kMaxShownDecimals = 100;

// Decides both whether room is kept at the right and whether the button picture is drawn, so a new
// type with a button belongs here.
bool HasDropDownButton(UINT type)
{
    switch (type) {
    case CT_USERDIALOGCOMBO:
    case CT_USERDIALOGCOMBO_EDIT:
    case CT_COMBO:
    case CT_EDITCOMBO:
    case CT_ROTATECOMBO:
    case CT_COLORCOMBO:
    case CT_FILEBUTTON:
    case CT_DIRECTORY: return true;
    default: return false;
    }
}

// The types left out show a colour, bars or an image instead; CT_BUTTON gets its caption from
// DrawButton, and drawing it here too would double it.
bool DrawsText(UINT type)
{
    return type != CT_COLORBUTTON && type != CT_SCADULE && type != CT_USERIMAGE && type != CT_BUTTON;
}

// The null brush leaves the inside untouched, so the frame can go over a cell that is already
// filled.
void FrameBlack(CDC* pDC, const CRect& rect)
{
    CGdiObject* oldPen = pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(&rect);
    if (oldPen) pDC->SelectObject(oldPen);
    if (oldBrush) pDC->SelectObject(oldBrush);
}

// A diagonal split cell: the text's two parts on either side of the diagonal.
void DrawDiagonalText(CDC* pDC, const CString& text, const CRect& rect, const CRect& whole, UINT lineType)
{
    const int colon = text.Find(':');
    const CString first = colon >= 0 ? text.Left(colon) : text;
    const CString second = colon >= 0 ? text.Mid(colon + 1) : CString();
    CRect upper(rect);
    upper.bottom = (rect.top + rect.bottom) / 2;
    CRect lower(rect);
    lower.top = upper.bottom;
    CGdiObject* oldPen = pDC->SelectStockObject(BLACK_PEN);
    if (lineType & 0x1) {
        pDC->MoveTo(whole.left, whole.bottom);
        pDC->LineTo(whole.right, whole.top);
        CRect a(upper), b(lower);
        pDC->DrawText(first, &a, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        pDC->DrawText(second, &b, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (lineType & 0x2) {
        pDC->MoveTo(whole.left, whole.top);
        pDC->LineTo(whole.right, whole.bottom);
        CRect a(lower), b(upper);
        pDC->DrawText(first, &a, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        pDC->DrawText(second, &b, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (oldPen) pDC->SelectObject(oldPen);
}

} // namespace

// Works on its own copy of the rectangle, which shrinks from step to step as the image, tree marks
// and check box take room from the left; the order of the steps therefore decides the layout. A
// merged cell that is not the first visible member reports TRUE without drawing, since that member
// draws the block.
BOOL CGridCtrl::DrawCell(CDC* pDC, int nRow, int nCol, CRect rect, int bEraseBk)
{
    if (!m_bAllowDraw || !pDC) return FALSE;
    if (FirstVisibleMergeMember(*this, nRow, nCol) != CCellID(nRow, nCol)) return TRUE;
    CGridCell* cell = GetCell(nRow, nCol);
    if (!cell) return FALSE;

    // Inner headers are drawn as fixed cells, highlighted when they are the nearest header
    // above or left of the focus cell.
    if (const long fixType = cell->GetFixType()) {
        const CCellID focus = GetFocusCell();
        // Stays 1 unless one of the searches below picks this header, and then DrawFixedCell shows
        // no focus.
        int suppressFocus = 1;
        if ((fixType & 0x1) && IsValid(focus)) {
            // Searches upwards from the focus and stops at the first column header. With headers
            // in rows 3 and 7 and the focus in row 10, the search ends at row 7, so row 3 stays
            // plain. The merge span lets a wide header react to a focus under any of its columns.
            for (int row = focus.row - 1; row >= nRow; --row) {
                const CGridCell* above = GetCell(row, nCol);
                if (!above || !(above->GetFixType() & 0x1)) continue;
                const CCellID head = GetCellMergeHead(nRow, nCol);
                const CCellID tail = GetCellMergeTail(nRow, nCol);
                if (row == nRow && focus.col >= head.col && focus.col <= tail.col) suppressFocus = 0;
                break;
            }
        }
        // The same search to the left for row headers, tested against the rows of the merged
        // block.
        if ((fixType & 0x2) && IsValid(focus)) {
            for (int col = focus.col - 1; col >= nCol; --col) {
                const CGridCell* left = GetCell(nRow, col);
                if (!left || !(left->GetFixType() & 0x2)) continue;
                const CCellID head = GetCellMergeHead(nRow, nCol);
                const CCellID tail = GetCellMergeTail(nRow, nCol);
                if (col == nCol && focus.row >= head.row && focus.row <= tail.row) suppressFocus = 0;
                break;
            }
        }
        return DrawFixedCell(pDC, nRow, nCol, rect, bEraseBk, suppressFocus);
    }

    const UINT type = cell->GetType();
    // A range test on the enumeration: a type inserted between these two would be treated as a
    // total as well. The refresh runs before GetItem so that the item is read after the text was
    // updated.
    if (type >= CT_COLSUBTOTAL && type <= CT_ROWTOTAL) {
        // The total is refreshed in the cell; only a changed text is written, and painting
        // records nothing for undo.
        const CString total = GetSubTotalString(nRow, nCol);
        if (cell->GetTextView() != total.View()) {
            cell->SetText(total.View());
            cell->SetDisplayTextToText();
        }
    }

    GV_ITEM item;
    item.mask = GVM_TEXT | GVM_IMAGE | GVM_STATE | GVM_BKCLR | GVM_FGCLR | GVM_FORMAT;
    item.row = nRow;
    item.col = nCol;
    if (!GetItem(&item)) return FALSE;
    const CRect whole(rect); // R0
    const bool printing = pDC->IsPrinting() != FALSE;
    const COLORREF background = item.crBkClr != CLR_DEFAULT ? item.crBkClr : m_crTextBkColour;
    COLORREF textColour = item.crFgClr != CLR_DEFAULT ? item.crFgClr : m_crTextColour;
    if (m_bGray) textColour = GetSysColor(COLOR_GRAYTEXT);
    // Saves the state that RestoreDC brings back at the end. A return added between the two would
    // leave the context with this cell's font and a saved state too many.
    const int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    const bool buttonView = m_nComboButtonView && m_bShowComboDownImage;
    IMAGEINFO imageInfo;
    const bool hasImage = item.iImage >= 0 && m_pView->imageList.GetImageInfo(item.iImage, &imageInfo);
    // Narrowing happens before the fill, so background and frames stop short of the button. The
    // colour combo is left out: it gets the button picture but keeps its full width.
    if (buttonView && ((HasDropDownButton(type) && type != CT_COLORCOMBO) || hasImage)) rect.right -= kButtonRoom;

    const bool readOnly = (item.state & GVS_READONLY) != 0;
    // A colour button shows its own background even when automatic cell colours are on; for other
    // types those colours replace the cell's background.
    const COLORREF fill = (type == CT_COLORBUTTON || !m_bCellColorAuto) ? background
                          : readOnly                                     ? kReadOnlyCellColour
                                                                         : kEditableCellColour;
    // The rectangle is inclusive, while FillSolidRect leaves out the right and bottom edge, hence
    // the added 1. It reads `rect` at the time of the call, so it must run before the margin is
    // taken off. For a colour button of 0 to 20 by 0 to 10 the filled area is 4 to 17 by 4 to 7;
    // in a very small cell nothing is left to fill.
    const auto fillCell = [&] {
        CRect area(rect);
        area.right += 1;
        area.bottom += 1;
        if (type == CT_COLORBUTTON) area.DeflateRect(4, 4);
        if (!area.IsRectEmpty()) pDC->FillSolidRect(&area, fill);
    };
    bool keepTextColour = false;
    // Focus wins over selection, so the focus cell keeps its normal fill inside a selected range.
    // On paper neither state shows.
    if ((item.state & GVS_FOCUSED) && !printing) {
        fillCell();
        if (m_bAlwaysDisplaySelection || CWnd::GetFocus() == this) FrameBlack(pDC, rect);
    } else if ((item.state & GVS_SELECTED) && !printing) {
        CRect area(rect);
        area.right += 1;
        area.bottom += 1;
        pDC->FillSolidRect(&area, kSelectedCellColour);
        // Selected cells skip the colour choice below, so their text takes the colour the context
        // already has.
        keepTextColour = true;
    } else {
        fillCell();
    }

    if (!keepTextColour) {
        // A link ignores the cell's own text colour and the grey of a disabled grid.
        if (type == CT_LINK) pDC->SetTextColor(readOnly ? kReadOnlyTextColour : kLinkTextColour);
        else pDC->SetTextColor(m_bCellColorAuto && readOnly ? kReadOnlyTextColour : textColour);
    }
    if ((item.state & GVS_MARKED) && !printing) FrameBlack(pDC, rect);

    // The underline is stored in the cell itself, so this branch runs at the first paint and is
    // skipped as long as the cell keeps that font.
    if (type == CT_LINK && !cell->GetFont().lfUnderline) {
        LOGFONT underlined = cell->GetFont();
        underlined.lfUnderline = 1;
        cell->SetFont(underlined);
    }
    CFont font;
    font.CreateFontIndirect(&cell->GetFont());
    pDC->SelectObject(&font);

    // Taken off after fills and frames, so the margin affects the contents alone.
    rect.DeflateRect(m_nMargin, 0);

    if (hasImage) {
        const int imageHeight = imageInfo.rcImage.bottom - imageInfo.rcImage.top;
        m_pView->imageList.Draw(pDC, item.iImage, CPoint(rect.left, rect.top + (rect.Height() - imageHeight) / 2), ILD_NORMAL);
        // Whatever follows starts after the image: left 3, margin 3 and a width of 16 give 22.
        rect.left += m_nMargin + (imageInfo.rcImage.right - imageInfo.rcImage.left);
    }

    const CGridCell::Extra* extra = cell->GetExtra();
    // A cell that has children and a parent gets two pictures, first its own expand mark, then the
    // branch to its parent.
    if (extra && !extra->children.empty()) {
        CopyPicture(pDC, extra->collapsed ? kBitmapTreeCollapsed : kBitmapTreeExpanded, rect.left,
                    rect.top + (rect.Height() - kPictureSize) / 2 + 2);
        rect.left += m_nMargin + kPictureSize;
    }
    if (const CGridCell* parent = cell->GetParentCell()) {
        const CGridCell::Extra* p = parent->GetExtra();
        // The children are held as row numbers, and the last entry decides which cell ends the
        // branch.
        const bool last = p && !p->children.empty() && p->children.back() == nRow;
        CopyPicture(pDC, last ? kBitmapTreeLastChild : kBitmapTreeChild, rect.left,
                    rect.top + (rect.Height() - kPictureSize) / 2 + 2);
        rect.left += m_nMargin + kPictureSize;
    }

    const long lParam = cell->GetLParam();
    if (type == CT_CHECKBOX) {
        // A bitmap id of -1 means the cell has no picture of its own for this state, and the
        // library's picture is used.
        const long own = lParam ? cell->GetCheckedBitmapId() : cell->GetUncheckedBitmapId();
        const UINT id = own != -1 ? static_cast<UINT>(own) : lParam ? kBitmapCheckOn : kBitmapCheckOff;
        DrawCheckPicture(pDC, id, item.szText.IsEmpty(), m_nMargin, rect);
    } else if (type == CT_RADIO) {
        DrawCheckPicture(pDC, lParam ? kBitmapRadioOn : kBitmapRadioOff, item.szText.IsEmpty(), m_nMargin, rect);
    }

    CRect full;
    // The contents rectangle has been narrowed by now, so the bars and the button picture need the
    // cell's rectangle afresh; without it they are left out.
    const bool hasFull = GetCellRect(nRow, nCol, &full, TRUE) != FALSE;
    if (type == CT_SCADULE && hasFull) {
        // Two bars of equal height, one above the other, with lengths in percent of the width. At
        // width 200 a value of 25 gives 50; at height 20 each bar is 8 high, from 2 to 10 and from
        // 10 to 18.
        const int width = full.right - full.left;
        const int half = (full.bottom - full.top) / 2 - 2;
        const UINT process = cell->GetWParam();
        const CRect upper(full.left, full.top + 2, full.left + static_cast<int>(static_cast<UINT>(width) * process / 100),
                          full.top + half + 2);
        const CRect lower(full.left, full.bottom - half - 2, full.left + static_cast<int>(width * lParam / 100),
                          full.bottom - 2);
        pDC->FillSolidRect(&upper, m_crProcessColour);
        pDC->FillSolidRect(&lower, m_crCompleteColour);
    }

    if (type == CT_USERIMAGE && m_pUserImageList) {
        const int image = static_cast<int>(cell->GetWParam());
        IMAGEINFO info;
        if (image >= 0 && m_pUserImageList->GetImageInfo(image, &info)) {
            const int w = info.rcImage.right - info.rcImage.left;
            const int h = info.rcImage.bottom - info.rcImage.top;
            m_pUserImageList->Draw(pDC, image, CPoint(rect.left + (rect.Width() - w) / 2, rect.top + (rect.Height() - h) / 2),
                                   ILD_NORMAL);
        }
    }

    // The picture of the current choice goes at the left, and the text moves right by its width.
    if (type == CT_ROTATECOMBO && item.pComboImageList) {
        const int index = static_cast<int>(GetComboIndex(nRow, nCol));
        IMAGEINFO info;
        if (index >= 0 && item.pComboImageList->GetImageInfo(index, &info)) {
            const int h = info.rcImage.bottom - info.rcImage.top;
            item.pComboImageList->Draw(pDC, index, CPoint(rect.left + 1, rect.top + (rect.Height() - h) / 2), ILD_NORMAL);
            rect.left += info.rcImage.right - info.rcImage.left;
        }
    }

    if (buttonView && (HasDropDownButton(type) || hasImage) && hasFull) {
        const UINT id = (type == CT_USERDIALOGCOMBO || type == CT_USERDIALOGCOMBO_EDIT) ? kBitmapUserDialog
                        : (type == CT_FILEBUTTON || type == CT_DIRECTORY)               ? kBitmapBrowse
                                                                                        : kBitmapComboDown;
        // The width stays 16 while the height follows the cell, so the button fills tall rows.
        StretchPicture(pDC, id, full.right - kButtonRoom, full.top, kPictureSize, full.bottom - full.top);
    }

    if (type == CT_BUTTON) DrawButton(pDC, item.szText, &rect, cell->GetPressed(), 0);

    if (DrawsText(type) && !rect.IsRectEmpty()) {
        CString text = item.szText;
        // Formulas are evaluated at each paint, on a local copy. If evaluation throws one of these
        // exceptions, the formula's source is shown and painting goes on to RestoreDC.
        if (!text.IsEmpty() && text.GetAt(0) == '=') {
            try {
                text = DoCompile(text);
            } catch (const CException&) {
                text = item.szText;
            } catch (const std::exception&) {
                text = item.szText;
            }
        }
        // A negative value means no fixed number of decimals. atof reads the leading number, so
        // "12.5kg" counts as 12.5 and a text without one as 0. This follows the formula step, so
        // results are formatted too.
        const long decimals = cell->GetDecimalPoint();
        if (decimals >= 0 && !text.IsEmpty())
            text = FormatWithDecimals(std::atof(text), std::min(decimals, kMaxShownDecimals));
        if (const UINT lineType = cell->GetLineType()) DrawDiagonalText(pDC, text, rect, whole, lineType);
        else DrawCellText(pDC, text, rect, item.format);
    }

    // Drawn last and in the untouched rectangle, so the mark sits in the cell's real corner, over
    // the button picture if there is one.
    if (!item.szMemo.IsEmpty()) DrawMemoMark(pDC, whole);

    pDC->RestoreDC(saved);
    // RestoreDC has just put the old font back; deleting this one while still selected would fail.
    font.DeleteObject();
    return TRUE;
}
