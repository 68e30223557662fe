// Normal cells by cell type: colours, focus and selection marks, pictures, progress bars,
// buttons, formulas, decimals, diagonal cells and the memo mark, read back from painted images.
#include "paint_fixture.h"

#include "view/cell_drawing.h"

using namespace painttest;

namespace {

// Paints small grids into pictures and reads single pixels or amounts of ink back to see how a
// cell type or state looks. Make builds a grid, the test sets up one or two cells, Paint returns
// the picture, and Rect or Inside gives the area to probe. Tests that loop over cases call
// TearDown themselves, so that the next Make starts from a new grid. The framework calls TearDown
// again after the test body, so it has to bear being called twice.
TEST_F(PaintTest, CellBackgroundFollowsAutomaticColourAndReadOnlyState)
{
    struct Case {
        const char* name;
        BOOL automatic;
        bool readOnly;
        COLORREF expected;
    };
    const Case cases[] = {
        {"automatic, editable", TRUE, false, kCellColour},
        {"automatic, read-only", TRUE, true, kReadOnlyColour},
        {"own colour", FALSE, false, RGB(0, 200, 0)},
        {"own colour, read-only", FALSE, true, RGB(0, 200, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(3, 3);
        // The cell has its own colour in each case, so the cases show when it is used: automatic
        // colouring overrides it, and without automatic colouring it wins over the read-only state
        // too.
        grid->SetItemBkColour(1, 1, RGB(0, 200, 0));
        if (c.readOnly) grid->SetItemState(1, 1, GVS_READONLY);
        grid->SetCellColorAuto(c.automatic);
        const auto picture = Paint();
        const CRect r = Rect(1, 1);
        // The cell has no text, so a pixel near its corner shows the plain background.
        EXPECT_EQ(picture->At(r.left + 3, r.top + 3), c.expected);
        TearDown();
    }
}

TEST_F(PaintTest, ColourButtonShowsItsColourAsASwatchInsetByFour)
{
    Make(3, 3);
    grid->SetCellType(1, 1, CT_COLORBUTTON);
    grid->SetItemBkColour(1, 1, RGB(200, 0, 0));
    grid->SetItemText(1, 1, "colour");
    const auto picture = Paint();
    const CRect r = Rect(1, 1);
    EXPECT_EQ(picture->At(r.left + 3, r.top + 3), kCellColour); // outside the swatch: background
    EXPECT_EQ(picture->At(r.left + 4, r.top + 4), RGB(200, 0, 0));
    // The swatch's last pixel. Rect's right and bottom lie on the grid lines, so three background
    // pixels and the line make up the four on this side.
    EXPECT_EQ(picture->At(r.right - 4, r.bottom - 4), RGB(200, 0, 0));
    EXPECT_EQ(picture->At(r.right - 3, r.bottom - 3), kCellColour);
    // The text "colour" is set, but the type does not draw it. The swatch itself does not count as
    // ink.
    EXPECT_EQ(picture->Ink(Inside(1, 1)), 0); // no text
}

TEST_F(PaintTest, SelectedCellIsFilledAndKeepsTheContextTextColour)
{
    Make(3, 3);
    // A link cell has a text colour of its own, which makes it visible whether the selection
    // overrides it.
    grid->SetCellType(1, 1, CT_LINK);
    grid->SetItemText(1, 1, "WWWW");
    grid->SetSelectedRange(1, 1, 1, 2);
    const auto picture = Paint();
    const CRect r = Rect(1, 1);
    // Close to the bottom right corner, away from the text, where the fill shows.
    EXPECT_EQ(picture->At(r.right - 2, r.bottom - 2), kSelectedColour);
    // The link's blue is not used: the text is dark in every channel.
    int blue = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = picture->At(x, y);
            // Counts clearly blue pixels; the limits leave room for smoothed glyph edges.
            if (GetBValue(c) > 200 && GetRValue(c) < 100 && GetGValue(c) < 100) ++blue;
        }
    EXPECT_EQ(blue, 0);
    // Without this an empty cell would pass the check for blue.
    EXPECT_GT(picture->Ink(Inside(1, 1)), 0);
}

TEST_F(PaintTest, FocusFrameNeedsKeyboardFocusUnlessSelectionIsAlwaysShown)
{
    for (BOOL always : {TRUE, FALSE}) {
        SCOPED_TRACE(always);
        Make(3, 3);
        grid->SetFocusCell(1, 1);
        grid->SetAlwaysDisplaySelection(always);
        // Moves the keyboard focus away from the grid in both runs, so the setting alone decides
        // whether the frame appears.
        host.SetFocus();
        ASSERT_NE(CWnd::GetFocus(), grid.get());
        const auto picture = Paint();
        const CRect r = Rect(1, 1);
        // The frame runs on the outermost pixels of the cell. The left and the top edge are probed
        // five pixels from the corner.
        EXPECT_EQ(picture->At(r.left, r.top + 5), always ? kBlack : kCellColour);
        EXPECT_EQ(picture->At(r.left + 5, r.top), always ? kBlack : kCellColour);
        TearDown();
    }
}

TEST_F(PaintTest, ProgressBarsSpanTheirPercentOfTheCell)
{
    Make(3, 3);
    grid->SetCellType(1, 1, CT_SCADULE);
    // The first parameter is the percent of the upper bar, drawn in the process colour; the second
    // is that of the lower bar, in the complete colour.
    grid->SetCellWParam(1, 1, 50);
    grid->SetCellLParam(1, 1, 100);
    const auto picture = Paint();
    const CRect r = Rect(1, 1);
    const int width = r.right - r.left;
    // Each bar has half the height less two pixels. With a cell 20 high that is 8, so the upper
    // bar is probed at top + 6 and the lower one at bottom - 6, in the middle of each.
    const int half = (r.bottom - r.top) / 2 - 2;
    const COLORREF process = grid->GetProcessColor();
    const COLORREF complete = grid->GetCompleteColor();
    const int upperY = r.top + 2 + half / 2;
    const int lowerY = r.bottom - 2 - half / 2;
    EXPECT_EQ(picture->At(r.left + 1, upperY), process);
    // One pixel before and one after the half-way point, so that rounding of an odd width does not
    // matter.
    EXPECT_EQ(picture->At(r.left + width / 2 - 1, upperY), process);
    EXPECT_NE(picture->At(r.left + width / 2 + 1, upperY), process);
    EXPECT_EQ(picture->At(r.left + 1, lowerY), complete);
    EXPECT_EQ(picture->At(r.right - 1, lowerY), complete);
}

TEST_F(PaintTest, CheckAndRadioPicturesAreCentredWithoutTextAndLeftWithText)
{
    struct Case {
        UINT type;
        const char* text;
        bool centred;
    };
    const Case cases[] = {{CT_CHECKBOX, "", true}, {CT_CHECKBOX, "on", false}, {CT_RADIO, "", true}, {CT_RADIO, "on", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.type == CT_RADIO ? " radio" : " check"));
        Make(3, 3);
        grid->SetCellType(1, 1, c.type);
        grid->SetItemText(1, 1, c.text);
        const auto picture = Paint();
        const CRect r = Rect(1, 1);
        const int left = r.left + grid->GetMargin();
        const int right = r.right - grid->GetMargin();
        // The pictures are 16 pixels wide. With 50 pixels between the margins a centred one starts
        // (50 - 16) / 2 = 17 pixels after the left margin.
        const int x = c.centred ? left + (right - left - 16) / 2 : left;
        // Centred over the height as well, then two pixels lower.
        const int y = r.top + (r.bottom - r.top - 16) / 2 + 2;
        // Both empty pictures have a grey outline: the box's corner, the circle's left edge.
        const int probeY = c.type == CT_CHECKBOX ? y : y + 5;
        EXPECT_EQ(picture->At(x, probeY), RGB(128, 128, 128));
        // Grey at x and not at x - 1 fixes the left edge of the picture to the pixel.
        EXPECT_NE(picture->At(x - 1, probeY), RGB(128, 128, 128));
        TearDown();
    }
}

TEST_F(PaintTest, FormulaAndDecimalCellsShowTheirValues)
{
    struct Case {
        const char* stored;
        long decimals;
        const char* shown;
    };
    // A formula shows its result, text that is no number shows as zero, and decimals are applied
    // after the calculation: =2*3 with 2 gives 6.00. With -1 the value stays as it is.
    const Case cases[] = {{"=1+2", -1, "3"}, {"abc", 2, "0.00"}, {"2.345", 1, "2.3"}, {"=2*3", 2, "6.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Make(3, 3);
        grid->SetItemText(1, 1, c.stored);
        grid->SetDecimalPoint(1, 1, c.decimals);
        // The neighbour holds the expected text as an ordinary cell, so the comparison needs no
        // knowledge of fonts or glyphs.
        grid->SetItemText(1, 2, c.shown);
        const auto picture = Paint();
        const CRect a = Inside(1, 1);
        const CRect b = Inside(1, 2);
        // Two blank cells would be equal too, so the reference must have ink.
        ASSERT_GT(picture->Ink(b), 0);
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                ASSERT_EQ(picture->At(a.left + x, a.top + y), picture->At(b.left + x, b.top + y)) << x << "," << y;
        // Painting leaves the stored text alone; the formula is not replaced by its result.
        EXPECT_EQ(grid->GetItemText(1, 1), c.stored);
        TearDown();
    }
}

TEST_F(PaintTest, DiagonalCellsSplitTheirTextAcrossTheLine)
{
    for (UINT lineType : {1u, 2u}) {
        SCOPED_TRACE(lineType);
        Make(3, 3);
        // A higher row gives each part of the text room above or below the middle.
        grid->SetRowHeight(1, 40);
        // The colon separates the two parts: "A" goes to the left and "B" to the right.
        grid->SetItemText(1, 1, "A:B");
        grid->SetCellLineType(1, 1, lineType);
        const auto picture = Paint();
        const CRect r = Rect(1, 1);
        const int midX = (r.left + r.right) / 2;
        const int midY = (r.top + r.bottom) / 2;
        // The line passes through the middle of the cell.
        EXPECT_GT(picture->Ink(CRect(midX - 2, midY - 2, midX + 3, midY + 3)), 0);
        // First part left, second right; which half depends on the direction of the line.
        const CRect topLeft(r.left + 1, r.top + 1, r.left + 15, midY - 1);
        // The four probes are strips 14 pixels wide along the left and right edges, above and
        // below the middle.
        const CRect bottomLeft(r.left + 1, midY + 1, r.left + 15, r.bottom);
        const CRect topRight(r.right - 15, r.top + 1, r.right, midY - 1);
        const CRect bottomRight(r.right - 15, midY + 1, r.right, r.bottom);
        // Line type 1 expects the first part at the top and the second at the bottom; type 2 has
        // them the other way round.
        if (lineType == 1) {
            EXPECT_GT(picture->Ink(topLeft), 0);
            EXPECT_GT(picture->Ink(bottomRight), 0);
        } else {
            EXPECT_GT(picture->Ink(bottomLeft), 0);
            EXPECT_GT(picture->Ink(topRight), 0);
        }
        TearDown();
    }
}

TEST_F(PaintTest, MemoMarkIsARedTriangleInTheTopRightCorner)
{
    Make(3, 3);
    grid->SetMemo(1, 1, "note");
    // Row 0 is a header, so the mark is checked on a fixed and on a normal cell.
    grid->SetMemo(0, 1, "header note");
    const auto picture = Paint();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const CRect r = Rect(row, 1);
        EXPECT_EQ(picture->At(r.right - 1, r.top + 1), kRed);
        EXPECT_NE(picture->At(r.right - 5, r.top + 4), kRed); // below the hypotenuse
        // The mark keeps to the right corner and does not run along the top edge.
        EXPECT_NE(picture->At(r.left + 3, r.top + 1), kRed);
    }
}

TEST_F(PaintTest, DropDownPictureSitsAtTheRightAndNarrowsTheTextOfMostListTypes)
{
    struct Case {
        UINT type;
        bool narrows;
    };
    const Case cases[] = {{CT_COMBO, true}, {CT_FILEBUTTON, true}, {CT_COLORCOMBO, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Make(3, 3);
        // The same cell with and without right-aligned text: the picture differs only where
        // the text runs under it.
        for (int col : {1, 2}) {
            grid->SetCellType(1, col, c.type);
            // Aligned to the right, the text ends under the picture unless the cell's text area is
            // made narrower.
            grid->SetItemFormat(1, col, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        // Only column 1 gets text; column 2 is the reference without it.
        grid->SetItemText(1, 1, "88");
        const auto picture = Paint();
        const CRect a = Rect(1, 1);
        const CRect b = Rect(1, 2);
        // The button face's highlight edge at the picture's left.
        EXPECT_EQ(picture->At(a.right - 17, a.top + 5), RGB(255, 255, 255));
        int differing = 0;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = 0; x < 16; ++x)
                if (picture->At(a.right - 17 + x, y) != picture->At(b.right - 17 + x, y)) ++differing;
        // No differing pixel in the 16 columns of the picture means the text stopped before it.
        // For the colour list the text must reach under it, so some pixels have to differ.
        EXPECT_EQ(differing == 0, c.narrows);
        TearDown();
    }
}

} // namespace
