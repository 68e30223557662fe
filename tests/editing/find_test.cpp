#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

namespace {

// One fixed row and column; row 1 holds a, b, ab; row 0 holds the header "only here".
class Find : public testing::Test {
protected:
    Find() : grid(4, 4, 1, 1)
    {
        grid.SetItemTextOnly(0, 2, "only here");
        grid.SetItemTextOnly(1, 1, "a");
        grid.SetItemTextOnly(1, 2, "b");
        grid.SetItemTextOnly(1, 3, "ab");
        grid.SetItemTextOnly(3, 0, "side");
    }
    CGridCtrl grid;
};

TEST_F(Find, FirstMatchRowByRowFromTheStart)
{
    struct Case {
        const char* text;
        long fromFocus;
        int includeFixed;
        BOOL found;
        CCellID focus;
    };
    const Case cases[] = {
        {"b", 0, 0, TRUE, CCellID(1, 2)},
        {"B", 0, 0, FALSE, CCellID(-1, -1)},          // case-sensitive
        {"ab", 0, 0, TRUE, CCellID(1, 3)},
        {"", 0, 0, TRUE, CCellID(1, 1)},              // an empty text matches the first cell
        {"only", 0, 0, FALSE, CCellID(-1, -1)},       // fixed cells are left out
        {"only", 0, 1, TRUE, CCellID(1, 2)},          // a fixed match focuses the nearest normal cell
        {"side", 0, 1, TRUE, CCellID(3, 1)},
        {"only", 1, 0, TRUE, CCellID(1, 2)},          // no focus: row 0 is searched from column 1
        {"side", 1, 0, FALSE, CCellID(-1, -1)},
        {"side", 1, 1, TRUE, CCellID(3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.fromFocus << " " << c.includeFixed);
        grid.ResetSelectedRange();
        EXPECT_EQ(grid.FindString(c.text, c.fromFocus, c.includeFixed), c.found);
        if (c.found) {
            EXPECT_EQ(grid.GetFocusCell(), c.focus);
        }
    }
}

TEST_F(Find, FromTheFocusTestsTheFocusCellFirstAndNeverWraps)
{
    grid.SetFocusCell(1, 3);
    EXPECT_TRUE(grid.FindString("ab", 1, 0));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    EXPECT_TRUE(grid.FindString("b", 1, 0)) << "the focus cell ab contains b";
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    grid.SetFocusCell(2, 1);
    EXPECT_FALSE(grid.FindString("a", 1, 0)) << "no wrap-around to the top";
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
}

} // namespace
