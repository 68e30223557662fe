// A grid window on the offscreen platform, painted through its own OnDraw into a memory
// context whose pixels the tests read.
#pragma once

#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace painttest {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kCellColour = 0xFAFAE1;
constexpr COLORREF kReadOnlyColour = 0xC8F2FF;
constexpr COLORREF kSelectedColour = 0xEACAB6;
constexpr COLORREF kGridLine = 0xC0C0C0;
constexpr int kWidth = 60;  // every column
constexpr int kHeight = 20; // every row

// The picture of one paint.
class Picture {
public:
    Picture(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
    }
    ~Picture() { dc.SelectObject(old); }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    // Pixels of the (exclusive) rectangle that are dark: text and line ink.
    int Ink(const RECT& r, int darkness = 96) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = At(x, y);
                if (GetRValue(c) < darkness && GetGValue(c) < darkness && GetBValue(c) < darkness) ++count;
            }
        return count;
    }
    // The bounding box of the dark pixels; empty when there are none.
    CRect InkBox(const RECT& r, int darkness = 96) const
    {
        CRect box(r.right, r.bottom, r.left - 1, r.top - 1);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = At(x, y);
                if (GetRValue(c) < darkness && GetGValue(c) < darkness && GetBValue(c) < darkness) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x);
                    box.bottom = std::max<LONG>(box.bottom, y);
                }
            }
        return box;
    }
    mutable CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

class PaintTest : public ::testing::Test {
protected:
    // A grid of `rows` x `cols` (with one fixed row and column) in a window of 320 x 200.
    void Make(int rows, int cols, int fixedRows = 1, int fixedCols = 1)
    {
        grid = std::make_unique<CGridCtrl>(rows, cols, fixedRows, fixedCols);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(grid->Create(CRect(0, 0, 320, 200), &host, 100, WS_CHILD | WS_VISIBLE));
        for (int r = 0; r < rows; ++r) grid->SetRowHeight(r, kHeight);
        for (int c = 0; c < cols; ++c) grid->SetColumnWidth(c, kWidth);
        grid->ResetScrollBars();
    }
    void TearDown() override
    {
        if (grid) grid->DestroyWindow();
        grid.reset();
        host.DestroyWindow();
    }
    std::unique_ptr<Picture> Paint()
    {
        auto picture = std::make_unique<Picture>(320, 200);
        grid->OnDraw(&picture->dc);
        return picture;
    }
    // The cell's merged rectangle (inclusive edges).
    CRect Rect(int row, int col)
    {
        CRect r;
        EXPECT_TRUE(grid->GetCellRect(row, col, &r, TRUE));
        return r;
    }
    // The inside of a cell in the exclusive convention, without its grid lines.
    CRect Inside(int row, int col)
    {
        const CRect r = Rect(row, col);
        return CRect(r.left + 1, r.top + 1, r.right, r.bottom);
    }

    CWnd host;
    std::unique_ptr<CGridCtrl> grid;
};

} // namespace painttest
