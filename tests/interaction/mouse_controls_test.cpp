// Clicks on the controls cells carry: check boxes and radio buttons (also a whole column from a
// header), push buttons, links, tree toggles, the drop-down and browse strip, inner headers, and
// the double click that opens an editor; the cursors shown over them.
#include "mouse_fixture.h"

#include <ardeno/platform/links.h>

namespace {

class Controls : public InputGrid {
protected:
    void SetUp() override
    {
        InputGrid::SetUp();
        for (int r = 0; r < 8; ++r) grid.SetCellType(r, 2, CT_CHECKBOX);
        grid.SetCellFixType(0, 2, 1);
    }
    std::vector<long> Checks(int first, int last)
    {
        std::vector<long> values;
        for (int r = first; r <= last; ++r) values.push_back(grid.GetCellLParam(r, 2));
        return values;
    }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& note : host.notes) n += note.code == code;
        return n;
    }
};

TEST_F(Controls, ClickTogglesACheckBoxAndNotifies)
{
    Click(At(3, 2));
    EXPECT_EQ(grid.GetCellLParam(3, 2), 1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_TRUE(Notified(1130));
    EXPECT_TRUE(Notified(1174));
    Click(At(3, 2));
    EXPECT_EQ(grid.GetCellLParam(3, 2), 0);

    // A read-only box is left alone; a header-like one (fixType) is not.
    grid.SetItemState(4, 2, GVS_READONLY);
    Click(At(4, 2));
    EXPECT_EQ(grid.GetCellLParam(4, 2), 0);
    grid.SetCellFixType(4, 2, 2);
    Click(At(4, 2));
    EXPECT_EQ(grid.GetCellLParam(4, 2), 1);
}

TEST_F(Controls, ShiftClickTogglesTheRowsUpToTheClickButNotTheAnchor)
{
    Click(At(2, 2)); // anchor, now checked
    host.notes.clear();
    Click(At(5, 2), MK_SHIFT);
    EXPECT_EQ(Checks(2, 6), (std::vector<long>{1, 1, 1, 1, 0}));
    EXPECT_EQ(Count(1130), 3);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 2));

    // Upwards: the click row and the rows between change.
    Click(At(3, 2), MK_SHIFT);
    EXPECT_EQ(Checks(2, 6), (std::vector<long>{1, 0, 0, 1, 0}));
}

// A header box sets the column below it by the auto-check type, then toggles itself.
TEST_F(Controls, HeaderCheckBoxSetsTheColumnForEachAutoCheckType)
{
    const struct {
        int type;
        std::vector<long> after; // rows 1 to 4, which start 1, 0, 1, 0; row 3 is read-only
        int notes;               // 1130 for the body rows that changed and for the header
    } cases[] = {
        {0, {0, 1, 1, 1}, 18 + 1}, // every editable box inverted
        {1, {1, 1, 1, 1}, 9 + 1},  // every box set to the opposite of the header
        {2, {0, 1, 1, 1}, 1},
        {3, {1, 1, 1, 1}, 1},
        {4, {1, 0, 1, 0}, 1},
    };
    for (const auto& c : cases) {
        grid.SetTypeAutoCheckAllOnFixCheck(c.type);
        grid.SetCellLParam(0, 2, 0);
        for (int r = 1; r < 20; ++r) grid.SetCellLParam(r, 2, r % 2);
        grid.SetItemState(3, 2, GVS_READONLY);
        grid.SetFocusCell(-1, -1);
        host.notes.clear();
        Click(At(0, 2));
        EXPECT_EQ(Checks(1, 4), c.after) << c.type;
        EXPECT_EQ(grid.GetCellLParam(0, 2), 1) << c.type;
        EXPECT_EQ(Count(1130), c.notes) << c.type;
        EXPECT_EQ(host.notes.back().code, 1146) << c.type;
        grid.SetItemState(3, 2, 0);
    }
    grid.SetAutoCheckAllOnFixCheck(FALSE);
    grid.SetCellLParam(1, 2, 0);
    Click(At(0, 2));
    EXPECT_EQ(grid.GetCellLParam(1, 2), 0);
}

TEST_F(Controls, RadioClickChoosesWithinItsGroup)
{
    for (int c = 3; c <= 5; ++c) grid.SetRadioAndRange(2, c, 2, 3, 2, 5);
    Click(At(2, 4));
    EXPECT_EQ(grid.GetCellLParam(2, 3), 0);
    EXPECT_EQ(grid.GetCellLParam(2, 4), 1);
    EXPECT_TRUE(Notified(1175));
    Click(At(2, 5));
    EXPECT_EQ(grid.GetCellLParam(2, 4), 0);
    EXPECT_EQ(grid.GetCellLParam(2, 5), 1);
    Hover(At(2, 3));
    EXPECT_EQ(GetCursor(), LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17120)));
}

TEST_F(Controls, PushButtonNotifiesOnlyWhenReleasedOverItself)
{
    grid.SetCellType(5, 3, CT_BUTTON);
    grid.SetMergeCol(5, 3, 4);
    const struct {
        CPoint release;
        bool clicked;
    } cases[] = {{At(5, 3), true}, {At(5, 4), true}, {At(6, 3), false}};
    for (const auto& c : cases) {
        host.notes.clear();
        Press(At(5, 3));
        EXPECT_EQ(grid.GetCell(5, 3)->GetPressed(), 1);
        EXPECT_EQ(CWnd::GetCapture(), &grid);
        Drag(c.release);
        Release(c.release);
        EXPECT_EQ(grid.GetCell(5, 3)->GetPressed(), 0);
        EXPECT_EQ(Notified(1154), c.clicked) << c.release.x << "," << c.release.y;
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
    Hover(At(5, 4));
    EXPECT_EQ(GetCursor(), LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17118)));
    grid.SetItemState(5, 3, GVS_READONLY);
    host.notes.clear();
    Click(At(5, 3));
    EXPECT_FALSE(Notified(1154));
}

TEST_F(Controls, TreeToggleAtTheLeftOfAParentCell)
{
    grid.AddChild(2, 1, 3, 1);
    grid.AddChild(2, 1, 4, 1);
    Click(At(2, 1, 5));
    EXPECT_EQ(grid.GetRowHeight(3), 0);
    EXPECT_EQ(grid.GetRowHeight(4), 0);
    Click(At(2, 1, 5));
    EXPECT_EQ(grid.GetRowHeight(3), kRowHeight);
    Click(At(2, 1, 40)); // right of the toggle only selects
    EXPECT_EQ(grid.GetRowHeight(3), kRowHeight);
}

TEST_F(Controls, LinkCellsOpenThroughTheLinkOpenerEvenWhenReadOnly)
{
    std::vector<CString> opened;
    ardeno::SetOpenLinkHook([&](const CString& address) {
        opened.push_back(address);
        return true;
    });
    grid.SetCellType(3, 3, CT_LINK);
    grid.SetCellHttpLink(3, 3, "https://example.org/a b?c=d&e");
    grid.SetItemState(3, 3, GVS_READONLY);
    grid.SetCellType(4, 3, CT_LINK);
    grid.SetCellHttpLink(4, 3, "calc.exe");
    Hover(At(3, 3));
    EXPECT_EQ(GetCursor(), LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17118)));
    Click(At(3, 3));
    Click(At(4, 3)); // refused before the hook: not an address the desktop may open
    ardeno::SetOpenLinkHook({});
    EXPECT_EQ(opened, (std::vector<CString>{"https://example.org/a b?c=d&e"}));
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST_F(Controls, DropDownStripAndDoubleClickOpenTheEditor)
{
    grid.SetCellType(6, 4, CT_COMBO);
    grid.SetComboString(6, 4, "a!b");
    Click(At(6, 4, kColWidth - 5));
    EXPECT_TRUE(grid.edits.empty()); // the double click is posted
    ardeno::PumpMessages();
    ASSERT_EQ(grid.edits.size(), 1u);
    EXPECT_EQ(grid.edits[0], (RecordingGrid::Edit{6, 4, VK_LBUTTON, FALSE}));
    EXPECT_TRUE(Notified(1148));

    grid.edits.clear();
    host.notes.clear();
    testinput::DoubleClick(grid, At(7, 3));
    ASSERT_EQ(grid.edits.size(), 1u);
    EXPECT_EQ(grid.edits[0], (RecordingGrid::Edit{7, 3, VK_LBUTTON, TRUE}));
    EXPECT_TRUE(Notified(1144));
    EXPECT_FALSE(Notified(1148)); // a real double click has the button's flag

    // A host's edit-on-release mode opens the focus cell's editor on the next release.
    grid.edits.clear();
    grid.SetMouseMode(GM_EDIT_ON_RELEASE);
    Release(At(7, 3));
    ASSERT_EQ(grid.edits.size(), 1u);
    EXPECT_EQ(grid.edits[0], (RecordingGrid::Edit{7, 3, VK_LBUTTON, 0}));
    EXPECT_EQ(grid.GetMouseMode(), GM_IDLE);
}

TEST_F(Controls, InnerHeaderClickGoesToTheEditCellItLabels)
{
    grid.SetCellFixType(5, 4, 1); // a header inside the data, its cell below it
    Click(At(5, 4));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(6, 4));
    grid.SetCellType(9, 4, CT_COMBO);
    grid.SetCellFixType(8, 4, 1);
    Click(At(8, 4)); // leads to a list cell: dropped
    EXPECT_EQ(grid.GetFocusCell(), CCellID(6, 4));
}

TEST_F(Controls, CursorFollowsWhatIsUnderThePointer)
{
    const HCURSOR check = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17119));
    const HCURSOR cell = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(17107));
    QtMouse(QEvent::MouseMove, At(3, 2), Qt::NoButton);
    EXPECT_EQ(GetCursor(), check);
    QtMouse(QEvent::MouseMove, At(3, 4), Qt::NoButton);
    EXPECT_EQ(GetCursor(), cell);
    QtMouse(QEvent::MouseMove, CPoint(2 * kColWidth - 1, 5), Qt::NoButton);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
    QtMouse(QEvent::MouseMove, At(3, 4), Qt::NoButton);
    EXPECT_EQ(GetCursor(), cell);
}

} // namespace
