// Printing into PDF files: the page-break rule, the bands of every page, grid lines, merged
// blocks, the tall-row and empty-grid cases, the print dialog and the printer the grid keeps.
#include "pdf_pages.h"

#include "view/page_breaks.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <vector>

using namespace printtest;

namespace {

// Checks how a grid is split into pages and what those pages show, mostly by printing to a PDF and
// reading its text and pixels back. PrintTest sets up the windows and grid. BodyHeight runs a
// begin and end on a probe printer to learn the room for rows, from which tests derive row
// heights; PrintToPdf then answers the dialog through a modal hook and returns the file's path.
// The hook is shared state, so both PrintToPdf and TearDown clear it. The page-break function, the
// printer context and CPrintInfo are also tested directly.
TEST(PageBreaks, PagesTakeRowsWhileTheirHeightsFitTheBody)
{
    struct Case {
        std::vector<int> heights;
        long body;
        std::vector<int> starts; // first row of each page, rows counted from 1
        const char* what;
    };
    // In the second case 50 + 50 = 100 just fits and 30 more would make 130, so page 2 starts at
    // row 3. In the fifth, 150 does not fit after 20 and opens page 2, and nothing fits behind it,
    // so row 3 opens page 3.
    const Case cases[] = {
        {{40, 40, 40}, 100, {1, 3}, "the third row starts page 2"},
        {{50, 50, 30}, 100, {1, 3}, "an exact fit stays on the page"},
        {{50, 51, 30}, 100, {1, 2}, "one unit more moves the row on"},
        {{150, 20, 20}, 100, {1, 2}, "a first row taller than the body: a page of its own"},
        {{20, 150, 20}, 100, {1, 2, 3}, "a tall row between others: a page of its own"},
        {{}, 100, {1}, "no rows: one page"},
    };
    for (const Case& c : cases) {
        // One past the last row. Rows count from 1, hence row - 1 as the index below; with no
        // heights the range is empty and still yields one page.
        const int end = 1 + static_cast<int>(c.heights.size());
        const auto starts = ardeno::detail::PageStartRows(1, end, c.body, [&](int row) { return c.heights[row - 1]; });
        EXPECT_EQ(starts, c.starts) << c.what;
    }
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Host Title", WS_POPUP, CRect(0, 0, 500, 400), nullptr, 0));
        // The grid's own parent has no title: the header takes the host's.
        ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 2));
    }
    void TearDown() override { ardeno::SetModalHook({}); }

    // Each cell's text names its row and column, so searching a page's text tells which rows
    // landed there. The width of 120 and height of 20 are what tests use to work out where lines
    // must be.
    std::unique_ptr<PrintGrid> MakeGrid(int rows, int cols, int fixedRows)
    {
        auto grid = std::make_unique<PrintGrid>(rows, cols, fixedRows, 0);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(grid->Create(CRect(0, 0, 500, 400), &pane, 1));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                CString text;
                text.Format("R%dC%d", r, c);
                grid->SetItemText(r, c, text);
            }
        grid->SetColumnWidthAll(120);
        grid->SetRowHeightAll(20);
        return grid;
    }

    // The body height the grid's pages have (measured on a PDF printer).
    int BodyHeight(PrintGrid& grid)
    {
        ardeno::PrinterSetup setup;
        setup.outputFile = ScratchPath("probe.pdf").c_str();
        HDC printer = ardeno::CreatePrinterDC(setup);
        CDC* dc = ardeno::PrinterFromHandle(printer);
        CPrintInfo info;
        // This call lays the pages out for the given printer. No document is started, so nothing
        // is printed here.
        grid.OnBeginPrinting(dc, &info);
        // Has to be read while the printer context exists; PagePixel needs it later to turn device
        // units into image pixels.
        deviceDpi = dc->GetDeviceCaps(LOGPIXELSX);
        grid.OnEndPrinting(dc, &info);
        ardeno::DeletePrinterDC(printer);
        // The probe must not count, so that tests see only the callbacks of their own job.
        grid.begins = grid.ends = 0;
        // The measured layout can still be read after printing has ended.
        return grid.State().bodyHeight;
    }

    // Prints through the dialog, which a hook confirms with a PDF file.
    std::string PrintToPdf(CGridCtrl& grid, const char* name)
    {
        const std::string path = ScratchPath(name);
        // A file left by an earlier run could otherwise pass for the result of this job.
        std::filesystem::remove(path);
        ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
            ++requests;
            lastStyle = request.style;
            // Only a print dialog is confirmed; any other modal request is cancelled and gets no
            // path.
            if (request.kind != ardeno::ModalKind::Print) return IDCANCEL;
            request.path = path.c_str();
            return IDOK;
        });
        grid.Print(TRUE);
        // The hook refers to the local path, so it must be gone before this function returns.
        ardeno::SetModalHook({});
        return path;
    }

    CWnd host;
    CWnd pane;
    // Counts every modal request made during PrintToPdf, so a job without a dialog leaves it
    // unchanged.
    int requests = 0;
    UINT lastStyle = 0;
    // A starting value only; BodyHeight replaces it with the printer's real resolution.
    int deviceDpi = 1200;
};

TEST_F(PrintTest, RowsFlowOverPagesByTheRuleWithTheFixedRowsOnEveryPage)
{
    auto grid = MakeGrid(4, 3, 1);
    const int body = BodyHeight(*grid);
    ASSERT_GT(body, 100);
    // Two rows take 8/10 of the body and a third would make 12/10, so rows 1 and 2 share page 1
    // and row 3 goes to page 2.
    for (int row = 1; row <= 3; ++row) grid->SetRowHeight(row, body * 4 / 10);
    const std::string pdf = PrintToPdf(*grid, "flow.pdf");
    EXPECT_EQ(lastStyle, 0x14000Cu);
    const QStringList pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("R1C0") && pages[0].contains("R2C0") && !pages[0].contains("R3C0")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("R3C0") && !pages[1].contains("R2C0"));
    for (const QString& page : pages) EXPECT_TRUE(page.contains("R0C0") && page.contains("R0C2"));
    EXPECT_EQ(grid->begins, 1);
    EXPECT_EQ(grid->pages, 2);
    EXPECT_EQ(grid->ends, 1);

    // An exact fit stays on the page; one unit more moves the row to the next.
    CPrintInfo info;
    // Lays the grid out again with its current row heights, without printing. It fills the info
    // declared outside, which the last checks of this test read.
    const auto countPages = [&] {
        ardeno::PrinterSetup setup;
        setup.outputFile = ScratchPath("count.pdf").c_str();
        HDC printer = ardeno::CreatePrinterDC(setup);
        grid->OnBeginPrinting(ardeno::PrinterFromHandle(printer), &info);
        grid->OnEndPrinting(ardeno::PrinterFromHandle(printer), &info);
        ardeno::DeletePrinterDC(printer);
        return info.GetMaxPage();
    };
    grid->SetRowHeight(1, body / 2);
    // The remainder, not a second half, makes the sum exact for an odd body too: 101 gives 50 +
    // 51.
    grid->SetRowHeight(2, body - body / 2);
    grid->SetRowHeight(3, body / 2);
    EXPECT_EQ(countPages(), 2u);
    EXPECT_EQ(grid->State().pageStarts, (std::vector<int>{1, 3}));
    // With a body of 101, row 2 is now 52: 50 + 52 is too much for page 1, and 52 + 50 is too much
    // for page 2, so each row gets its own page.
    grid->SetRowHeight(2, body - body / 2 + 1);
    EXPECT_EQ(countPages(), 3u);
    EXPECT_EQ(grid->State().pageStarts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(info.m_pPD->m_pd.nMaxPage, 3u);
    EXPECT_EQ(info.m_nCurPage, 1u);
}

TEST_F(PrintTest, HeaderShowsTheTitlesAndTheFooterThePageAndTheTime)
{
    auto grid = MakeGrid(6, 2, 1);
    const int body = BodyHeight(*grid);
    for (int row = 1; row <= 5; ++row) grid->SetRowHeight(row, body); // one row a page
    const QStringList pages = PageTexts(PrintToPdf(*grid, "bands.pdf"));
    ASSERT_EQ(pages.size(), 5);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900. Only the year is compared, as the minute or second may have moved
    // on since printing.
    const QString year = QString::number(1900 + local.tm_year);
    for (int p = 0; p < 5; ++p) {
        EXPECT_TRUE(pages[p].contains(QString("Page %1 of 5").arg(p + 1))) << pages[p].toStdString();
        EXPECT_TRUE(pages[p].contains("Host Title"));
        EXPECT_TRUE(pages[p].contains(QString::fromUtf8(AfxGetAppName())));
        EXPECT_TRUE(pages[p].contains(year));
    }
    // The page text is at the left of the footer line, the time at its right.
    const QString footer = pages[1].split('\n', Qt::SkipEmptyParts).filter("Page 2 of 5").value(0);
    // If no line held the page text, footer would be empty, both searches would give -1 and the
    // check would fail.
    EXPECT_LT(footer.indexOf("Page 2 of 5"), footer.indexOf(year));
}

TEST_F(PrintTest, GridLinesFollowTheLineMode)
{
    auto grid = MakeGrid(3, 3, 1);
    // Called for what it leaves behind, deviceDpi and the character size in the grid's state; the
    // height itself is not needed.
    BodyHeight(*grid);
    const auto& s = grid->State();
    // Rows start below a band of three character heights and the fixed rows.
    const int bodyTop = 3 * s.charSize.cy + grid->GetFixedRowHeight();
    // The bottom of row 1 and the right edge of the last column, away from the texts.
    const double rowBottom = bodyTop + 20 - 1;
    // Three columns of 120 end at 359, the last unit that belongs to the grid.
    const double lastRight = 3 * 120 - 1;
    struct Case {
        int mode;
        bool horizontal;
        bool vertical;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        grid->SetGridLines(c.mode);
        const QImage page = RenderPage(PrintToPdf(*grid, "lines.pdf"), 1);
        ASSERT_FALSE(page.isNull());
        // A horizontal line is searched for up and down, 30 units in from the right edge so that
        // the vertical line there cannot be taken for it.
        EXPECT_EQ(InkNear(page, PagePixel(s, deviceDpi, lastRight - 30, rowBottom), true), c.horizontal) << c.mode;
        // Ten units below the end of row 1 is the middle of row 2, clear of both horizontal lines.
        EXPECT_EQ(InkNear(page, PagePixel(s, deviceDpi, lastRight, rowBottom + 10), false), c.vertical) << c.mode;
    }
}

TEST_F(PrintTest, MergedBlockScrolledOutOfViewPrintsWhole)
{
    auto grid = MakeGrid(60, 3, 1);
    grid->SetMergeRow(1, 3, 0, TRUE);
    grid->SetItemText(1, 0, "BLOCK");
    // The other two cells of the block are emptied, so a count of one shows that the block's text
    // is drawn once.
    grid->SetItemText(2, 0, "");
    grid->SetItemText(3, 0, "");
    // 40 rows of 20 units move rows 1 to 3 out of the window; the next line makes sure of it
    // before printing.
    grid->SetScrollPos32(SB_VERT, 40 * 20);
    ASSERT_FALSE(grid->IsCellVisible(1, 0));
    BodyHeight(*grid);
    const std::string pdf = PrintToPdf(*grid, "merged.pdf");
    const QStringList pages = PageTexts(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages[0].count("BLOCK"), 1);
    const QImage page = RenderPage(pdf, 1);
    const auto& s = grid->State();
    const int bodyTop = 3 * s.charSize.cy + grid->GetFixedRowHeight();
    // No line between the block's rows; the column beside it has one.
    const double between = bodyTop + 20 - 1;
    // 100 lies in the merged first column and 220 in the second. Both are probed at the same
    // height, so the second shows that the line is drawn where no block covers it.
    EXPECT_FALSE(InkNear(page, PagePixel(s, deviceDpi, 120 - 20, between), true));
    EXPECT_TRUE(InkNear(page, PagePixel(s, deviceDpi, 240 - 20, between), true));
    EXPECT_TRUE(InkNear(page, PagePixel(s, deviceDpi, 120 - 20, bodyTop + 3 * 20 - 1), true)); // the block's bottom
}

TEST_F(PrintTest, RowTallerThanTheBodyGetsAPageOfItsOwn)
{
    auto grid = MakeGrid(4, 2, 1);
    const int body = BodyHeight(*grid);
    // No page can hold this row, so it is cut to a page of its own, with row 1 before it and row 3
    // after it.
    grid->SetRowHeight(2, 3 * body);
    const QStringList pages = PageTexts(PrintToPdf(*grid, "tall.pdf"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("R1C0") && !pages[0].contains("R2C0"));
    EXPECT_TRUE(pages[1].contains("Page 2 of 3")); // the footer is not covered by the clipped row
    EXPECT_TRUE(pages[2].contains("R3C0"));

    grid->SetRowHeight(1, 2 * body); // the first row itself
    // Rows 2 and 3 are small again and share page 2, after row 1 has taken page 1 alone.
    grid->SetRowHeight(2, 20);
    const QStringList first = PageTexts(PrintToPdf(*grid, "tall_first.pdf"));
    ASSERT_EQ(first.size(), 2);
    EXPECT_TRUE(first[0].contains("R1C0"));
}

TEST_F(PrintTest, GridWithoutNonFixedRowsPrintsOnePageWithItsBands)
{
    auto grid = MakeGrid(2, 2, 2);
    const QStringList pages = PageTexts(PrintToPdf(*grid, "empty.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("R0C0") && pages[0].contains("R1C1") && pages[0].contains("Page 1 of 1"));
    EXPECT_TRUE(pages[0].contains("Host Title"));
}

TEST_F(PrintTest, ConfirmedDialogChoosesThePrinterThatLaterJobsUse)
{
    auto grid = MakeGrid(3, 2, 1);
    int asked = 0;
    ardeno::SetModalHook([&](ardeno::ModalRequest&) {
        ++asked;
        return IDCANCEL;
    });
    grid->Print(FALSE); // no printer yet: nothing, and nobody is asked
    EXPECT_EQ(asked, 0);
    grid->Print(TRUE); // cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid->begins, 0);

    const std::string pdf = PrintToPdf(*grid, "kept.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The file must go, so that finding it again proves that the second job wrote it.
    std::filesystem::remove(pdf);
    grid->SetItemText(1, 0, "AGAIN");
    grid->Print(FALSE);
    // Still the one dialog from the first job: the grid kept that printer together with its output
    // file.
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(PageTexts(pdf).value(0).contains("AGAIN"));
}

TEST_F(PrintTest, JobThatCannotStartEndsPrintingAndLeavesNoFile)
{
    auto grid = MakeGrid(3, 2, 1);
    // ScratchPath creates only the scratch folder itself, so this file's folder does not exist and
    // the file cannot be opened.
    const std::string pdf = ScratchPath("no-such-folder/x.pdf");
    std::filesystem::remove_all(ScratchPath("no-such-folder"));
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        request.path = pdf.c_str();
        return IDOK;
    });
    grid->Print(TRUE);
    // Printing begins before the document is started, so a failed start must still be matched by
    // one end, with no page in between.
    EXPECT_EQ(grid->begins, 1);
    EXPECT_EQ(grid->pages, 0);
    EXPECT_EQ(grid->ends, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PrinterContext, DocumentCallsKeepTheirOrder)
{
    CDC memory;
    // A memory context is no printer, and the document calls on it must fail.
    memory.CreateCompatibleDC(nullptr);
    EXPECT_LE(memory.StartDoc("x"), 0);
    EXPECT_EQ(memory.StartPage(), SP_ERROR);
    EXPECT_EQ(memory.EndDoc(), SP_ERROR);

    ardeno::PrinterSetup setup;
    setup.outputFile = ScratchPath("calls.pdf").c_str();
    setup.paper = ardeno::PaperSize::Letter;
    setup.landscape = true;
    HDC handle = ardeno::CreatePrinterDC(setup);
    CDC* printer = ardeno::PrinterFromHandle(handle);
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->IsPrinting());
    EXPECT_GT(printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES)); // landscape
    EXPECT_EQ(printer->StartPage(), SP_ERROR); // no job yet
    EXPECT_GT(printer->StartDoc("calls"), 0);
    EXPECT_LE(printer->StartDoc("again"), 0);
    EXPECT_EQ(printer->EndPage(), SP_ERROR); // no page open
    EXPECT_GT(printer->StartPage(), 0);
    printer->TextOut(100, 100, "one");
    EXPECT_GT(printer->EndPage(), 0);
    EXPECT_GT(printer->StartPage(), 0);
    EXPECT_GT(printer->EndPage(), 0);
    EXPECT_GT(printer->EndDoc(), 0);
    // The second page is blank but still counts: PageTexts drops only the empty piece behind the
    // last form feed.
    EXPECT_EQ(PageTexts(ScratchPath("calls.pdf")).size(), 2);

    // The context can start another document after EndDoc. It writes to the same file, so aborting
    // leaves the earlier document gone as well.
    EXPECT_GT(printer->StartDoc("dropped"), 0);
    EXPECT_GT(printer->AbortDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(ScratchPath("calls.pdf"))); // the half document goes
    ardeno::DeletePrinterDC(handle);
    // A handle that has been deleted, or a pointer that never was a printer, is answered with
    // null.
    EXPECT_EQ(ardeno::PrinterFromHandle(handle), nullptr);
    int notAPrinter = 0;
    EXPECT_EQ(ardeno::PrinterFromHandle(&notAPrinter), nullptr);
}

TEST(PrintInfo, PageRangeLivesInItsDialog)
{
    CPrintInfo info;
    EXPECT_EQ(info.GetMinPage(), 1u);
    EXPECT_EQ(info.GetMaxPage(), 0xFFFFu);
    info.SetMaxPage(7);
    // The maximum is stored in the dialog data that the info points to, and not in a second copy.
    EXPECT_EQ(info.m_pPD->m_pd.nMaxPage, 7u);
    EXPECT_EQ(info.m_nCurPage, 1u);

    // Null arguments change nothing.
    PrintGrid grid(3, 2, 1, 0);
    // Had any of these calls laid out the grid's two rows, the maximum of 7 set above would have
    // been replaced.
    grid.OnBeginPrinting(nullptr, &info);
    grid.OnPrint(nullptr, &info);
    CDC memory;
    grid.OnBeginPrinting(&memory, nullptr);
    EXPECT_EQ(info.GetMaxPage(), 7u);
}

} // namespace
