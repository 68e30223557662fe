// A paint shares formula values between its cells, yet shows and prints what evaluating every
// cell afresh gives; the next paint sees every change made since, the host's own data included.
#include "paint_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace painttest;

// The host supplies the text of column B's first data cell.
class HostGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    CString GetItemText(int nRow, int nCol) override
    {
        if (nRow == 1 && nCol == 1) return CString(hostText.c_str());
        return CGridCtrl::GetItemText(nRow, nCol);
    }
    std::string hostText = "1";
};

class FormulaPaint : public PaintTest {
protected:
    // Column B: a chain down from the host's cell; column C adds B to itself (two paths to
    // every cell above), column D refers to a cell in progress (a cycle).
    static void Fill(CGridCtrl& g)
    {
        for (int r = 2; r < 8; ++r) {
            g.SetItemText(r, 1, ("=B" + std::to_string(r) + "+1").c_str());
            g.SetItemText(r, 2, ("=B" + std::to_string(r + 1) + "+B" + std::to_string(r)).c_str());
        }
        g.SetItemText(1, 3, "=D3+1");
        g.SetItemText(2, 3, "=D2*2+B3");
    }
    std::vector<COLORREF> Pixels(CGridCtrl& g, std::string& output)
    {
        Picture picture(320, 200);
        testing::internal::CaptureStdout();
        g.OnDraw(&picture.dc);
        output = testing::internal::GetCapturedStdout();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) pixels.push_back(picture.At(x, y));
        return pixels;
    }
    // A second grid in its own window, made afresh with the host text given.
    std::vector<COLORREF> FreshPixels(const std::string& hostText, std::string& output)
    {
        CWnd otherHost;
        EXPECT_TRUE(otherHost.CreateEx(0, nullptr, "fresh", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        HostGrid fresh(10, 5, 1, 1);
        EXPECT_TRUE(fresh.Create(CRect(0, 0, 320, 200), &otherHost, 101, WS_CHILD | WS_VISIBLE));
        for (int r = 0; r < 10; ++r) fresh.SetRowHeight(r, kHeight);
        for (int c = 0; c < 5; ++c) fresh.SetColumnWidth(c, kWidth);
        fresh.ResetScrollBars();
        Fill(fresh);
        fresh.hostText = hostText;
        auto pixels = Pixels(fresh, output);
        fresh.DestroyWindow();
        otherHost.DestroyWindow();
        return pixels;
    }
};

TEST_F(FormulaPaint, EachPaintShowsWhatAFreshGridShows)
{
    auto owned = std::make_unique<HostGrid>(10, 5, 1, 1);
    HostGrid& g = *owned;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(g.Create(CRect(0, 0, 320, 200), &host, 100, WS_CHILD | WS_VISIBLE));
    for (int r = 0; r < 10; ++r) g.SetRowHeight(r, kHeight);
    for (int c = 0; c < 5; ++c) g.SetColumnWidth(c, kWidth);
    g.ResetScrollBars();
    Fill(g);

    std::string output, freshOutput;
    EXPECT_EQ(Pixels(g, output), FreshPixels("1", freshOutput));
    EXPECT_EQ(output, freshOutput);
    EXPECT_FALSE(output.empty());
    // The paint prints what evaluating each shown formula afresh prints, cell after cell.
    std::string afresh;
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 5; ++c) {
            const CString text = g.GetItemText(r, c);
            if (!text.IsEmpty() && text.GetAt(0) == '=') {
                testing::internal::CaptureStdout();
                g.DoCompile(text);
                afresh += testing::internal::GetCapturedStdout();
            }
        }
    EXPECT_EQ(output, afresh);

    // The host's data changes between two paints, without the grid being told.
    g.hostText = "40";
    EXPECT_EQ(Pixels(g, output), FreshPixels("40", freshOutput));
    EXPECT_EQ(output, freshOutput);
    // A cell written between paints.
    g.SetItemText(4, 1, "7");
    std::string writtenOutput;
    const auto written = Pixels(g, writtenOutput);
    FormulaPaint::Fill(g);
    g.SetItemText(4, 1, "=B4+1");
    EXPECT_NE(written, Pixels(g, output));
    EXPECT_EQ(Pixels(g, output), FreshPixels("40", freshOutput));

    g.DestroyWindow();
    owned.reset();
}

} // namespace
