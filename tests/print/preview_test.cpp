// The print preview: one frame at a time with menu 16991, made the application's main window,
// paging through the grid's printing callbacks, printing from its menu, and ending back in the
// window that was the main window before.
#include "pdf_pages.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace printtest;

namespace {

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mainWnd.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        AfxGetApp()->m_pMainWnd = &mainWnd;
        grid = std::make_unique<PrintGrid>(90, 3, 1, 0);
        ASSERT_TRUE(grid->Create(CRect(0, 0, 600, 400), &mainWnd, 1));
        for (int r = 0; r < 90; ++r) grid->SetItemText(r, 0, r == 0 ? "Heading" : "row");
    }
    void TearDown() override
    {
        ardeno::SetModalHook({});
        grid.reset();
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    CViewPrintPreview* OpenPreview()
    {
        grid->PrintPreview();
        ardeno::PumpMessages(50);
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        return frame ? dynamic_cast<CViewPrintPreview*>(frame->GetActiveView()) : nullptr;
    }

    CWnd mainWnd;
    std::unique_ptr<PrintGrid> grid;
};

TEST_F(PreviewTest, OneFrameWithTheMenuShowsTheGridsPages)
{
    const int templates = AfxGetApp()->GetDocTemplateCount();
    CViewPrintPreview* view = OpenPreview();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(grid->IsPrintPreviewOpen());
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(AfxGetMainWnd(), &mainWnd);
    EXPECT_EQ(view->m_pCtrl, grid.get());
    EXPECT_EQ(view->m_pOldFrame, &mainWnd);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, ardeno::Tr("미리보기"));

    // Menu 16991.
    CMenu* menu = frame->GetMenu();
    ASSERT_EQ(menu->GetMenuItemCount(), 3);
    EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemID(0), ID_FILE_PRINT);
    EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemID(1), 0u);
    EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemID(2), ID_APP_EXIT);
    EXPECT_EQ(menu->GetSubMenu(1)->GetMenuItemID(4), 22771u);
    CString text;
    menu->GetSubMenu(1)->GetMenuString(4, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Select All\tCtrl-A");
    EXPECT_EQ(menu->GetSubMenu(2)->GetMenuItemID(0), ID_APP_ABOUT);

    // The pages are the grid's, drawn by its callbacks.
    CPreviewView* pane = view->GetPreview();
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(grid->begins, 1);
    EXPECT_EQ(grid->begins, grid->ends);
    EXPECT_GT(grid->State().PageCount(), 1);
    EXPECT_EQ(pane->GetPageCount(), grid->State().PageCount());
    pane->SetCurrentPage(2);
    EXPECT_EQ(pane->GetCurrentPage(), 2);
    pane->SetCurrentPage(99);
    EXPECT_EQ(pane->GetCurrentPage(), pane->GetPageCount());

    // A second call opens no second frame.
    grid->PrintPreview();
    EXPECT_EQ(AfxGetMainWnd(), frame);
    EXPECT_EQ(AfxGetApp()->GetDocTemplateCount(), templates + 1);

    // File, Print prints the same pages.
    const std::string pdf = ScratchPath("preview.pdf");
    std::filesystem::remove(pdf);
    ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
        request.path = pdf.c_str();
        return IDOK;
    });
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(PageTexts(pdf).size(), pane->GetPageCount());

    // Exit ends the preview: the main window is back, the frame gone.
    frame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    ardeno::PumpMessages(20);
    EXPECT_FALSE(grid->IsPrintPreviewOpen());
    EXPECT_EQ(AfxGetMainWnd(), &mainWnd);
    EXPECT_TRUE(mainWnd.IsWindowVisible());

    // A new preview comes from the same template.
    ASSERT_NE(OpenPreview(), nullptr);
    EXPECT_EQ(AfxGetApp()->GetDocTemplateCount(), templates + 1);
    EXPECT_TRUE(grid->IsPrintPreviewOpen());
}

TEST_F(PreviewTest, PreviewClosesWithItsGrid)
{
    ASSERT_NE(OpenPreview(), nullptr);
    grid.reset();
    ardeno::PumpMessages(20);
    EXPECT_EQ(AfxGetMainWnd(), &mainWnd);
}

TEST_F(PreviewTest, ClosingTheFrameEndsThePreview)
{
    CViewPrintPreview* view = OpenPreview();
    ASSERT_NE(view, nullptr);
    view->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    ardeno::PumpMessages(20);
    EXPECT_FALSE(grid->IsPrintPreviewOpen());
    EXPECT_EQ(AfxGetMainWnd(), &mainWnd);
}

} // namespace
