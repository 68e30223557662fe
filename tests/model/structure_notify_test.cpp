// Notifications the structure operations send to the grid's parent, and their order.
#include <ardeno/gridctrl.h>

#include "support/notify_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Notified : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateHost(500, 400, false));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 7, WS_CHILD | WS_VISIBLE));
    }
    // Declared before the grid, so it is destroyed after the grid whose parent it is.
    NotifyHost host;
    CGridCtrl grid{6, 5, 1, 1};
};

TEST_F(Notified, FocusMovesReportLeavingColumnRowAndArrival)
{
    // Gives the next move a cell to leave; the notes of this first move are then dropped.
    grid.SetFocusCell(1, 1);
    host.notes.clear();
    grid.SetFocusCell(2, 3);
    // Whole vectors are compared, so order matters as well as content. The first note names the
    // cell being left, the others the new one.
    EXPECT_EQ(host.notes, (std::vector<RecordedNotify>{
                              {-100, 1, 1, nullptr, 0}, {1128, 2, 3, nullptr, 0}, {1129, 2, 3, nullptr, 0}, {-101, 2, 3, nullptr, 0}}));
    host.notes.clear();
    grid.SetFocusCell(2, 4, FALSE);
    EXPECT_EQ(host.Codes(), (std::vector<int>{-100, -101})) << "without bNotify only leaving and arrival";
    host.notes.clear();
    grid.SetFocusCell(2, 4);
    EXPECT_TRUE(host.notes.empty()) << "the same cell again sends nothing";
    grid.SetSelectedRange(1, 1, 2, 2, FALSE, TRUE);
    ASSERT_FALSE(host.notes.empty());
    // The note carries the focus cell (2,4), not a corner of the selected range.
    EXPECT_EQ(host.notes.back(), (RecordedNotify{1133, 2, 4, nullptr, 0}));
}

TEST_F(Notified, CommandsAreBracketedByTheirCodes)
{
    struct Case {
        void (CGridCtrl::*command)();
        int first, last;
    };
    const Case cases[] = {
        {&CGridCtrl::OnInsertRow, 1074, 1124},
        {&CGridCtrl::OnInsertCol, 1075, 1125},
        {&CGridCtrl::OnDeleteRow, 1077, 1126},
        {&CGridCtrl::OnDeleteCol, 1078, 1127},
    };
    for (const Case& c : cases) {
        // Set again for each case, because the command before it has changed the grid's rows or
        // columns.
        grid.SetFocusCell(2, 2);
        host.notes.clear();
        (grid.*c.command)();
        ASSERT_FALSE(host.notes.empty());
        EXPECT_EQ(host.notes.front(), (RecordedNotify{c.first, 2, 2, nullptr, 0}));
        // The closing code only has to occur somewhere among the notes, whereas the opening code
        // must come first.
        const auto last = std::find_if(host.notes.begin(), host.notes.end(), [&](const RecordedNotify& n) { return n.code == c.last; });
        EXPECT_NE(last, host.notes.end()) << c.last;
    }
}

TEST_F(Notified, CheckAllNotifiesEachChangedCellUnlessQuiet)
{
    for (int type : {0, 1, 2, 3}) {
        // A new grid for each type, so that no checks carry over.
        CGridCtrl g(4, 2, 1, 1);
        ASSERT_TRUE(g.Create(CRect(0, 0, 200, 100), &host, 8, WS_CHILD | WS_VISIBLE));
        g.SetCellType(0, 1, CT_CHECKBOX);
        g.SetCellLParam(2, 1, 1); // already checked: type 1 leaves it alone
        g.SetTypeAutoCheckAllOnFixCheck(type);
        host.notes.clear();
        g.CheckAllFromFixedRow(0, 1);
        std::vector<int> rows;
        for (const auto& n : host.notes)
            if (n.code == 1130) rows.push_back(n.row);
        // Type 0 reports all three rows, type 1 skips row 2 because it is already checked, and
        // types 2 and 3 report none.
        const std::vector<int> expected = type == 0 ? std::vector<int>{1, 2, 3} : type == 1 ? std::vector<int>{1, 3} : std::vector<int>{};
        EXPECT_EQ(rows, expected) << type;
        g.DestroyWindow();
    }
}

} // namespace
