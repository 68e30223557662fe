// Inner header cells, tree glyphs, drawing on a printer context and the system colour cache.
#include "paint_fixture.h"

using namespace painttest;

namespace {

constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A context that reports printing, drawing into a white bitmap.
class PrinterDC : public CDC {
public:
    PrinterDC() { m_bPrinting = TRUE; }
};

struct PrinterPicture {
    PrinterPicture(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, kWhite);
    }
    ~PrinterPicture() { dc.SelectObject(old); }
    PrinterDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(PaintTest, InnerHeaderIsRaisedOnlyWhenItIsTheNearestHeaderAboveTheFocus)
{
    Make(7, 5);
    grid->SetCellFixType(2, 2, 1);
    grid->SetCellFixType(4, 2, 1);
    grid->SetCellFixType(3, 1, 1);
    grid->SetMergeCol(3, 1, 2); // a header over columns 1 and 2, walked up its own column 1
    grid->SetFocusCell(5, 2);
    const auto picture = Paint();
    // The raised edge's outer light line replaces the flat look's white corner.
    EXPECT_NE(picture->At(Rect(4, 2).left, Rect(4, 2).top), kWhite); // nearest in column 2: raised
    EXPECT_EQ(picture->At(Rect(2, 2).left, Rect(2, 2).top), kWhite); // farther: flat
    EXPECT_NE(picture->At(Rect(3, 1).left, Rect(3, 1).top), kWhite); // nearest in column 1, spans 2
    // Inner headers have the fixed background.
    EXPECT_EQ(picture->At(Rect(2, 2).left + 5, Rect(2, 2).top + 5), grid->GetFixedBkColor());

    grid->SetFocusCell(5, 3); // outside the merged header's columns
    const auto second = Paint();
    EXPECT_EQ(second->At(Rect(3, 1).left, Rect(3, 1).top), kWhite);
    EXPECT_EQ(second->At(Rect(4, 2).left, Rect(4, 2).top), kWhite);
}

TEST_F(PaintTest, TreeRowsShowPlusMinusAndBranchGlyphs)
{
    Make(6, 3);
    grid->AddChild(1, 1, 2, 1);
    grid->AddChild(1, 1, 3, 1);
    grid->AddChild(4, 1, 5, 1);
    grid->Clapse(4, 1, TRUE);
    grid->SetRowHeight(5, kHeight); // keep the collapsed child visible for the picture
    const auto picture = Paint();
    const auto origin = [&](int row) {
        const CRect r = Rect(row, 1);
        return CPoint(r.left + grid->GetMargin(), r.top + (r.bottom - r.top - 16) / 2 + 2);
    };
    struct Case {
        int row;
        CPoint probe; // inside the 16 x 16 glyph
        COLORREF expected;
        const char* what;
    };
    const Case cases[] = {
        {1, {1, 5}, kShadow, "expanded parent: circle"},
        {1, {5, 7}, kBlack, "expanded parent: minus bar"},
        {1, {7, 5}, kWhite, "expanded parent: no vertical bar"},
        {4, {7, 5}, kBlack, "collapsed parent: plus"},
        {2, {7, 12}, kShadow, "middle child: line goes on down"},
        {3, {7, 12}, RGB(225, 250, 250), "last child: line ends"},
        {3, {9, 8}, kShadow, "last child: branch"},
    };
    for (const Case& c : cases) {
        const CPoint o = origin(c.row);
        EXPECT_EQ(picture->At(o.x + c.probe.x, o.y + c.probe.y), c.expected) << c.what;
    }
}

TEST_F(PaintTest, PrinterContextGetsNoFillsFocusLooksOrButtons)
{
    Make(4, 4);
    grid->SetFocusCell(1, 1);
    grid->SetSelectedRange(1, 1, 2, 2);
    grid->SetCellType(2, 2, CT_BUTTON);
    grid->SetItemText(2, 2, "");
    PrinterPicture printer(320, 200);
    const CRect header = Rect(0, 1);
    EXPECT_TRUE(grid->DrawFixedCell(&printer.dc, 0, 1, header, 0, 0));
    EXPECT_EQ(printer.dc.GetPixel(header.left + 5, header.top + 5), kWhite); // no fill
    EXPECT_NE(printer.dc.GetPixel(header.right - 1, header.top + 5), kShadow); // no raised edge
    Picture screen(320, 200);
    grid->DrawFixedCell(&screen.dc, 0, 1, header, 0, 0);
    EXPECT_EQ(screen.At(header.right - 1, header.top + 5), kShadow);

    // A selected cell prints with the cell colour, not the selection's, and without a frame.
    const CRect selected = Rect(1, 2);
    grid->DrawCell(&printer.dc, 1, 2, selected, 0);
    EXPECT_EQ(printer.dc.GetPixel(selected.left + 5, selected.top + 5), kCellColour);
    const CRect focus = Rect(1, 1);
    grid->DrawCell(&printer.dc, 1, 1, focus, 0);
    EXPECT_EQ(printer.dc.GetPixel(focus.left, focus.top + 5), kCellColour);

    // Buttons print nothing at all.
    RECT r{200, 150, 260, 170};
    grid->DrawButton(&printer.dc, "Run", &r, FALSE, FALSE);
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2) ASSERT_EQ(printer.dc.GetPixel(x, y), kWhite);

    // The off-screen context draws straight onto a printer.
    {
        CQvMemDC mem(&printer.dc);
        EXPECT_FALSE(mem.IsMemDC());
        mem.FillSolidRect(0, 0, 4, 4, kRed);
    }
    EXPECT_EQ(printer.dc.GetPixel(1, 1), kRed);
}

class ColourProbe : public CGridCtrl {
public:
    void AgeCache(COLORREF windowText, COLORREF face)
    {
        m_crWindowText = windowText;
        m_cr3DFace = face;
    }
};

TEST(SystemColours, ColoursTakenFromTheCacheFollowTheSystemOthersStay)
{
    ColourProbe grid;
    // As if the system colours had been 0x123456 (window text) and 0x654321 (face) before.
    grid.AgeCache(0x123456, 0x654321);
    grid.SetTextColor(0x123456);
    grid.SetFixedTextColor(0x00AA00); // the host's own colour
    grid.SetFixedBkColor(0x654321);
    grid.OnSysColorChange();
    EXPECT_EQ(grid.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(grid.GetFixedTextColor(), 0x00AA00u);
    EXPECT_EQ(grid.GetFixedBkColor(), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(grid.GetBkColor(), GetSysColor(COLOR_3DSHADOW));
    // The cache now holds the current colours: a second change moves nothing.
    grid.SetTextColor(0x123456);
    grid.OnSysColorChange();
    EXPECT_EQ(grid.GetTextColor(), 0x123456u);
}

} // namespace
