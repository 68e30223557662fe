// Behaviour that needs the grid's window: notifications to the host and the matrix assignments.
#include <ardeno/gridctrl.h>

#include "temp_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>
#include <vector>

namespace {

// Records the code, row and column of each notification in order of arrival, then passes it on to
// CWnd. The list is not cleared between steps, so a check that a code is absent has to come before
// the step that sends it.
class Host : public CWnd {
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* nm = reinterpret_cast<const NM_GRIDCELL*>(lParam);
        codes.emplace_back(static_cast<int>(nm->hdr.code), nm->iRow, nm->iColumn);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    std::vector<std::tuple<int, int, int>> codes;
};

class WindowedGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &host, 100));
    }
    // Destroys the child window before its parent, while both handles are still the fixture's to
    // close.
    void TearDown() override
    {
        grid.DestroyWindow();
        host.DestroyWindow();
    }

    // Looks at the first recorded notification with this code and passes if it names row 0 and
    // column 0. A later one with the same code is not considered.
    bool Saw(int code) const
    {
        for (const auto& c : host.codes)
            if (std::get<0>(c) == code) return std::get<1>(c) == 0 && std::get<2>(c) == 0;
        return false;
    }

    Host host;
    // Declared after the host, so it is destroyed first. It starts with 2 rows and 2 columns.
    CGridCtrl grid{2, 2};
};

TEST_F(WindowedGrid, SaveAndLoadNotifyTheHost)
{
    grid.SetItemText(0, 0, "a");
    const std::string path = ScratchPath("notify.gri");
    ASSERT_TRUE(grid.Save(path.c_str()));
    EXPECT_TRUE(Saw(1134));
    // Has to stand before Load, which sends 1135.
    EXPECT_FALSE(Saw(1135));
    ASSERT_TRUE(grid.Load(path.c_str()));
    EXPECT_TRUE(Saw(1135));
    EXPECT_EQ(grid.GetItemText(0, 0), "a");
}

TEST_F(WindowedGrid, LoadFitsTheColumnsToTheirTexts)
{
    const std::string path = ScratchPath("fit.gri");
    WriteBytes(path, "i,a much longer heading text\r\n1,2\r\n");
    ASSERT_TRUE(grid.Load(path.c_str()));
    // Column 1 holds the long heading and column 0 just "i" and "1", so equal widths would mean
    // that the texts were not measured.
    EXPECT_GT(grid.GetColumnWidth(1), grid.GetColumnWidth(0));
    EXPECT_GT(grid.GetColumnWidth(0), 0);
}

TEST_F(WindowedGrid, TitlesSwitchRedrawingBackOn)
{
    TESSELTITLE titles[2] = {};
    std::snprintf(titles[0].title, sizeof titles[0].title, "%s", "A");
    std::snprintf(titles[1].title, sizeof titles[1].title, "%s", "B");
    titles[0].width = titles[1].width = 50;
    // Switched off beforehand, so that GetRedraw below shows the effect of InputTesselTitle and
    // not the state the grid started in.
    grid.SetRedraw(FALSE);
    EXPECT_TRUE(grid.InputTesselTitle(titles, 2, FALSE, TRUE));
    EXPECT_TRUE(grid.GetRedraw());
    EXPECT_EQ(grid.GetItemText(0, 1), "B");
    EXPECT_EQ(grid.GetColumnWidth(1), 50);
}

TEST_F(WindowedGrid, MatricesFillTheGridAndKeepFormatsOfEqualTexts)
{
    grid.SetItemText(0, 0, "same");
    // A format unlike the 0x25 that the changed cell (2, 1) ends with. Cell (0, 0) gets the text
    // it already has and must keep 0x20.
    grid.SetItemFormat(0, 0, 0x20);
    CTsMatrixStr m(3, 2, "v");
    m(0, 0) = "same";
    // Emptied after the setup edits, so the count of 0 below shows that the assignment itself adds
    // no history entry.
    grid.ClearHistory();
    grid = m;
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetItemText(2, 1), "v");
    EXPECT_EQ(grid.GetItemFormat(0, 0), 0x20u);
    EXPECT_EQ(grid.GetItemFormat(2, 1), 0x25u);
    EXPECT_EQ(grid.GetHistoryCount(), 0);

    // Going from 3 by 2 to 1 by 3 drops rows and adds a column in one assignment.
    CMatrixStr plain(1, 3);
    plain(0, 2) = "p";
    grid = plain;
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetItemText(0, 2), "p");

    CMatrixString framework(2, 1);
    framework(1, 0) = "f";
    grid = framework;
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.GetItemText(1, 0), "f");
}

} // namespace
