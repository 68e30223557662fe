// The whole-grid paint: backgrounds, fixed cells and their focus looks, sort marks and text
// layouts, grid lines around merged blocks, the selection frame, the redraw switch and the
// running-thread gate.
#include "paint_fixture.h"

#include <ardeno/platform/codepage.h>

#include <array>
#include <set>

using namespace painttest;

namespace {

// Paints whole grids, or lets the window paint itself, and probes headers, lines, merged blocks
// and the selection frame at computed pixels. Most tests read the picture returned by Paint; those
// about the redraw switch of single cells, buffering and the running thread read the window
// itself, and pump messages so that pending paints happen at a known moment. Looks are often
// tested by comparing two pictures of the same grid, before and after one change, because glyph
// shapes depend on the machine's fonts.
TEST_F(PaintTest, RedrawSwitchOffPaintsOnlyTheThreeBackgrounds)
{
    Make(4, 3);
    grid->SetItemText(1, 1, "text");
    grid->SetItemText(0, 1, "head");
    grid->SetRedraw(FALSE);
    const auto picture = Paint();
    std::set<COLORREF> colours;
    // Collects the colour of each pixel. One stray pixel of text or grid line would add a further
    // colour to the set.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) colours.insert(picture->At(x, y));
    EXPECT_EQ(colours, (std::set<COLORREF>{grid->GetFixedBkColor(), grid->GetTextBkColor(), grid->GetBkColor()}));
    // The cells end at 3 x 60 and 4 x 20 pixels; the rest is the background colour.
    EXPECT_EQ(picture->At(181, 10), grid->GetBkColor());
    EXPECT_EQ(picture->At(10, 81), grid->GetBkColor());
    EXPECT_EQ(picture->At(70, 30), grid->GetTextBkColor());
    EXPECT_EQ(picture->At(30, 30), grid->GetFixedBkColor());
}

TEST_F(PaintTest, RunningThreadLeavesTheWindowUnpaintedUntilItIsCleared)
{
    Make(4, 3);
    // Lets the first paint of the new window finish, so that it cannot cover the green mark made
    // below.
    ardeno::PumpMessages(50);
    const CRect inside = Inside(1, 1);
    const auto marked = [&] {
        CClientDC dc(grid.get());
        return dc.GetPixel(inside.left + 2, inside.top + 2);
    };
    {
        CClientDC dc(grid.get());
        dc.FillSolidRect(&inside, RGB(0, 255, 0));
    }
    grid->SetRunningThread(TRUE);
    // Asks for a paint that the running-thread flag must hold back; the green pixel then survives
    // the pumping.
    grid->Invalidate();
    ardeno::PumpMessages(50);
    EXPECT_EQ(marked(), RGB(0, 255, 0));
    // There is no Invalidate here: clearing the flag has to bring about the missed paint by
    // itself.
    grid->SetRunningThread(FALSE);
    ardeno::PumpMessages(50);
    EXPECT_EQ(marked(), kCellColour);
}

TEST_F(PaintTest, DoubleBufferingAndDirectPaintingGiveTheSamePicture)
{
    Make(4, 3);
    grid->SetItemText(1, 1, "same");
    grid->SetFocusCell(2, 2);
    std::vector<COLORREF> pictures[2];
    for (BOOL buffered : {TRUE, FALSE}) {
        grid->SetDoubleBuffering(buffered);
        grid->Invalidate();
        ardeno::PumpMessages(50);
        CClientDC dc(grid.get());
        // Every third pixel in both directions, 34 rows of 67, is enough to compare. Both runs go
        // through the points in the same order, so equal vectors mean equal pictures at those
        // points.
        for (int y = 0; y < 100; y += 3)
            for (int x = 0; x < 200; x += 3) pictures[buffered ? 0 : 1].push_back(dc.GetPixel(x, y));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(PaintTest, HeadersOnTheFocusLinesAreRaisedOnlyWithTwoNonFixedLines)
{
    // Flat headers have a white top-left corner; the raised edge starts with the light grey.
    struct Case {
        int rows;
        int cols;
        bool rowHeaderRaised;
        bool colHeaderRaised;
    };
    // The counts include one fixed row and one fixed column. In the 2 x 4 grid a single normal row
    // is left, so the row header stays flat while the column header is raised; 4 x 2 is the
    // reverse.
    const Case cases[] = {{4, 4, true, true}, {2, 4, false, true}, {4, 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
        Make(c.rows, c.cols);
        grid->SetFocusCell(1, 1);
        const auto picture = Paint();
        const CRect rowHeader = Rect(1, 0);
        const CRect colHeader = Rect(0, 1);
        // The last column's header, which is off the focus column when there are more than two
        // columns. With two it would be the focus header itself, so the check below is skipped.
        const CRect other = Rect(0, c.cols - 1 > 1 ? c.cols - 1 : 1);
        const COLORREF white = RGB(255, 255, 255);
        EXPECT_EQ(picture->At(rowHeader.left, rowHeader.top) != white, c.rowHeaderRaised);
        EXPECT_EQ(picture->At(colHeader.left, colHeader.top) != white, c.colHeaderRaised);
        if (c.cols > 2) {
            EXPECT_EQ(picture->At(other.left, other.top), white);
        }
        TearDown();
    }
}

TEST_F(PaintTest, FocusHeadersAreBoldEvenWithoutRaisedEdges)
{
    // One normal row and one normal column, the case in which neither header is raised.
    Make(2, 2);
    grid->SetItemText(0, 1, "HEAD");
    // Painted before a focus cell is set, as the measure for the normal weight.
    const auto plain = Paint();
    const int plainInk = plain->Ink(Inside(0, 1));
    grid->SetFocusCell(1, 1);
    const auto bold = Paint();
    EXPECT_GT(bold->Ink(Inside(0, 1)), plainInk);
}

TEST_F(PaintTest, ListModeHeadersOfTheSortColumnCarryTheSortMark)
{
    Make(4, 3);
    // Text on the left leaves the right part of the header free for the mark.
    grid->SetItemFormat(0, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    grid->SetItemText(0, 1, "AB");
    grid->SetItemText(1, 1, "b");
    grid->SetItemText(2, 1, "a");
    const CRect head = Inside(0, 1);
    const auto unsorted = Paint();
    // The extent of the text alone. The mark has to show up to the right of it.
    const CRect plainInk = unsorted->InkBox(head);
    grid->SetListMode(TRUE);
    CCellID header(0, 1);
    // The first click on the header sorts by its column in ascending order; the second one further
    // down turns the order round.
    grid->OnFixedRowClick(header);
    ASSERT_EQ(grid->GetSortColumn(), 1);
    const auto ascending = Paint();
    const CRect upInk = ascending->InkBox(head);
    EXPECT_GT(upInk.right, plainInk.right + 4);
    // The marks differ: the rising triangle carries its ink at the bottom, the falling one on top.
    grid->OnFixedRowClick(header);
    ASSERT_FALSE(grid->GetSortAscending());
    const auto descending = Paint();
    // Starts two pixels after the plain text, so that the letters do not count as part of the
    // mark.
    const CRect mark(plainInk.right + 2, head.top, head.right, head.bottom);
    // The halves are taken from the ascending mark and used for both pictures, which makes the two
    // directions comparable.
    const CRect markInk = ascending->InkBox(mark);
    const int middle = (markInk.top + markInk.bottom) / 2;
    const CRect upperHalf(mark.left, mark.top, mark.right, middle);
    const CRect lowerHalf(mark.left, middle + 1, mark.right, mark.bottom);
    EXPECT_GT(ascending->Ink(lowerHalf), ascending->Ink(upperHalf));
    EXPECT_GT(descending->Ink(upperHalf), descending->Ink(lowerHalf));
    grid->SetListMode(FALSE);
    // Leaving list mode takes the mark away, and the header's ink is back to its first extent.
    const auto offList = Paint();
    EXPECT_EQ(offList->InkBox(head), plainInk);
}

TEST_F(PaintTest, WordBreakHeaderIsABlockOfBytesTimesLineHeightOverTwo)
{
    // In code page 949 each of the two syllables takes two bytes, which gives the four bytes
    // asserted below.
    ardeno::SetAnsiCodePage(949);
    Make(3, 3);
    // Too narrow for both characters side by side, so the text has to break.
    grid->SetColumnWidth(1, 24);
    grid->SetRowHeight(0, 80);
    grid->SetItemFormat(0, 1, DT_CENTER | DT_WORDBREAK);
    const std::string text = ardeno::CodePage::FromUtf8("가나");
    ASSERT_EQ(text.size(), 4u);
    grid->SetItemText(0, 1, text.c_str());
    const auto picture = Paint();
    const CRect r = Rect(0, 1);
    const CRect ink = picture->InkBox(Inside(0, 1));
    TEXTMETRIC tm{};
    {
        CClientDC dc(grid.get());
        CFont font;
        // Measured with the cell's own font, since the expected block is counted in its line
        // heights.
        font.CreateFontIndirect(grid->GetItemFont(0, 1));
        dc.SelectObject(&font);
        dc.GetTextMetrics(&tm);
    }
    // The block height is 4 bytes x line height / 2, or two lines. With a line height of 12 it
    // reaches from 12 above the middle to 12 below.
    const int middle = (r.top + r.bottom) / 2;
    // Two characters, one per line, in a block of two lines centred on the cell's middle.
    EXPECT_GE(ink.top, middle - tm.tmHeight - 1);
    EXPECT_LE(ink.bottom, middle + tm.tmHeight + 1);
    // More ink than one line is high shows that the text really broke.
    EXPECT_GT(ink.Height(), tm.tmHeight);
}

TEST_F(PaintTest, MultiLineHeaderIsACentredBlockOfItsLines)
{
    Make(3, 3);
    grid->SetRowHeight(0, 90);
    // The format also names DT_LEFT and DT_SINGLELINE, yet the block is expected on several lines
    // and centred.
    grid->SetItemFormat(0, 1, 0x1000000 | DT_LEFT | DT_SINGLELINE);
    grid->SetItemText(0, 1, "I\nI\nI//note");
    const auto picture = Paint();
    const CRect r = Rect(0, 1);
    const CRect ink = picture->InkBox(Inside(0, 1));
    TEXTMETRIC tm{};
    {
        CClientDC dc(grid.get());
        CFont font;
        font.CreateFontIndirect(grid->GetItemFont(0, 1));
        dc.SelectObject(&font);
        dc.GetTextMetrics(&tm);
    }
    const int middle = (r.top + r.bottom) / 2;
    // Three lines high (the note after "//" does not count), centred both ways.
    EXPECT_GT(ink.Height(), 2 * tm.tmHeight);
    // Half of three lines above the middle, with a pixel of tolerance. A fourth line for the note
    // would start higher.
    EXPECT_GE(ink.top, middle - 3 * tm.tmHeight / 2 - 1);
    EXPECT_LT(std::abs((ink.left + ink.right) / 2 - (r.left + r.right) / 2), 6);
}

TEST_F(PaintTest, EmptyAndAllFixedGridsPaintOnlyBackgroundsAndHeaders)
{
    // Rows, columns, fixed rows and fixed columns: a grid without cells, one with nothing but
    // fixed cells, and a lone header row.
    for (auto [rows, cols, fixedRows, fixedCols] : {std::array{0, 0, 0, 0}, std::array{2, 2, 2, 2}, std::array{1, 3, 1, 0}}) {
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        Make(rows, cols, fixedRows, fixedCols);
        grid->SetFocusCell(0, 0);
        // For the empty grid the range ends at -1, -1, and cell 0, 0 does not exist either;
        // painting has to cope with both.
        grid->SetSelectedRange(0, 0, rows - 1, cols - 1);
        const auto picture = Paint();
        EXPECT_EQ(picture->At(319, 199), grid->GetBkColor());
        TearDown();
    }
}

TEST_F(PaintTest, GridLinesDoNotCrossMergedBlocks)
{
    Make(4, 4);
    grid->SetMergeCol(1, 1, 2); // row 1: columns 1 and 2
    grid->SetMergeRow(2, 3, 3); // column 3: rows 2 and 3
    const auto picture = Paint();
    // Taken from row 2, where the columns are not merged. The rectangle of a merged cell covers
    // its whole block and would give a different edge.
    const int betweenCols = Rect(2, 1).right; // x of the line between columns 1 and 2
    // The same x in two rows: no line inside the block in row 1, but the usual line in row 2.
    EXPECT_NE(picture->At(betweenCols, Rect(1, 1).top + 5), kGridLine);
    EXPECT_EQ(picture->At(betweenCols, Rect(2, 1).top + 5), kGridLine);
    // Taken from column 2 for the same reason, as column 3 is merged over these rows.
    const int betweenRows = Rect(2, 2).bottom; // y of the line between rows 2 and 3
    EXPECT_NE(picture->At(Rect(2, 3).left + 5, betweenRows), kGridLine);
    EXPECT_EQ(picture->At(Rect(2, 2).left + 5, betweenRows), kGridLine);
}

TEST_F(PaintTest, SelectionFrameOnlyAroundFullRectanglesOfTwoOrMoreCells)
{
    struct Case {
        const char* name;
        CCellRange range;
        BOOL listMode;
        bool framed;
    };
    const Case cases[] = {
        {"two by two", CCellRange(1, 1, 2, 2), FALSE, true},
        {"one row", CCellRange(2, 1, 2, 3), FALSE, true},
        {"single cell", CCellRange(1, 1, 1, 1), FALSE, false},
        {"list mode", CCellRange(1, 1, 2, 2), TRUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(5, 5);
        // List mode is switched on before the range is set, so the selection is made under the
        // mode being tested.
        grid->SetListMode(c.listMode);
        grid->SetSelectedRange(c.range);
        const auto picture = Paint();
        const CRect first = Rect(c.range.GetMinRow(), c.range.GetMinCol());
        const CRect last = Rect(c.range.GetMaxRow(), c.range.GetMaxCol());
        // The 2-pixel pen lies over the first row and column inside the range's top-left.
        const int midX = (first.left + last.right) / 2;
        // Each edge is probed half-way along. The cells have no text, so black there can come from
        // the frame alone.
        EXPECT_EQ(picture->At(midX, first.top + 1) == kBlack, c.framed);
        EXPECT_EQ(picture->At(first.left + 1, (first.top + last.bottom) / 2) == kBlack, c.framed);
        TearDown();
    }
}

TEST_F(PaintTest, MergedBlockIsDrawnByItsFirstVisibleMemberAfterScrolling)
{
    Make(30, 3);
    grid->SetMergeRow(1, 6, 1);
    // The member that becomes the first visible one draws its own item over the whole rest of
    // the block: its text, laid at the bottom, lands in the block's last row.
    grid->SetItemText(3, 1, "MERGED");
    grid->SetItemFormat(3, 1, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    // Scrolls by two rows, so rows 1 and 2 of the block are hidden and row 3 becomes the first
    // visible one.
    grid->SetScrollPos32(SB_VERT, 2 * kHeight, FALSE);
    ASSERT_EQ(grid->GetTopleftNonFixedCell().row, 3);
    const auto picture = Paint();
    const CRect r = Rect(3, 1);
    // The rectangle of row 3 reaches to the end of row 6, four rows in all.
    EXPECT_EQ(r.bottom, Rect(6, 1).bottom);
    // The text belongs in the fourth of these rows, which starts three row heights down; the three
    // above it must stay empty.
    EXPECT_GT(picture->Ink(CRect(r.left + 1, r.top + 3 * kHeight, r.right, r.bottom)), 0);
    EXPECT_EQ(picture->Ink(CRect(r.left + 1, r.top + 1, r.right, r.top + 3 * kHeight)), 0);
    // No horizontal line inside the block.
    EXPECT_NE(picture->At(r.left + 5, Rect(4, 2).bottom), kGridLine);
    EXPECT_EQ(picture->At(Rect(4, 2).left + 5, Rect(4, 2).bottom), kGridLine);
}

TEST_F(PaintTest, RedrawCellPaintsOneCellWithItsLinesOnTheWindow)
{
    Make(4, 3);
    grid->SetItemText(1, 1, "x");
    // Gets the pending paint out of the way. It could otherwise cover the green and make
    // RedrawCell look as if it had worked.
    ardeno::PumpMessages(50);
    const CRect r = Rect(1, 1);
    {
        CClientDC dc(grid.get());
        // One pixel wider and higher than the cell, to cover its right and bottom grid lines as
        // well.
        dc.FillSolidRect(r.left, r.top, r.Width() + 1, r.Height() + 1, RGB(0, 255, 0));
    }
    EXPECT_TRUE(grid->RedrawCell(1, 1));
    CClientDC dc(grid.get());
    EXPECT_EQ(dc.GetPixel(r.left + 3, r.top + 3), kCellColour);
    EXPECT_EQ(dc.GetPixel(r.left + 3, r.bottom), kGridLine);
    EXPECT_EQ(dc.GetPixel(r.right, r.top + 3), kGridLine);
    // A cell outside the grid is refused.
    EXPECT_FALSE(grid->RedrawCell(10, 10));
    // With the redraw switch off, both calls report failure for a cell that is valid; switching it
    // on again restores them.
    grid->SetRedraw(FALSE);
    EXPECT_FALSE(grid->RedrawCell(1, 1));
    EXPECT_FALSE(grid->InvalidateCellRect(CCellID(1, 1)));
    grid->SetRedraw(TRUE);
    EXPECT_TRUE(grid->InvalidateCellRect(CCellID(1, 1)));
    EXPECT_TRUE(grid->RedrawRow(1));
}

TEST_F(PaintTest, CellBitmapIsCentredOverTheCell)
{
    Make(4, 3);
    // Created with new because the cell takes the bitmap over and deletes it later. A local object
    // would be destroyed twice.
    auto* bitmap = new CBitmap;
    ASSERT_TRUE(bitmap->CreateCompatibleBitmap(nullptr, 10, 6)); // black
    ASSERT_TRUE(grid->AddBitmap(1, 1, bitmap));
    const auto picture = Paint();
    const CRect r = Rect(1, 1);
    // Half of the space left beside a bitmap 10 wide and 6 high. In an area 60 wide it starts 25
    // pixels in.
    const int x = r.left + (r.right - r.left - 10) / 2;
    const int y = r.top + (r.bottom - r.top - 6) / 2;
    EXPECT_EQ(picture->At(x, y), kBlack);
    // The last pixel of the bitmap. Together with the two probes just outside, it fixes both
    // position and width.
    EXPECT_EQ(picture->At(x + 9, y + 5), kBlack);
    EXPECT_NE(picture->At(x - 1, y), kBlack);
    EXPECT_NE(picture->At(x + 10, y + 5), kBlack);
    EXPECT_TRUE(grid->RemoveBitmap(1, 1)); // the cell deletes the bitmap and its picture
}

} // namespace
