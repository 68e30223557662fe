// The right-button context menu: its items for each permission, the greyed items, and every
// command reached through it.
#include "mouse_fixture.h"

#include <ardeno/platform/clipboard.h>

#include "core/temp_path.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace {

// One menu item as the menu request lists it.
struct Shown {
    UINT id;
    bool grayed;
    bool operator==(const Shown& o) const { return id == o.id && grayed == o.grayed; }
};

// Drives the menu without a user. Open sends a right click, and the modal hook records the items
// and returns the command to choose, which the grid then carries out before SendMessage returns.
// The same hook answers the file dialogs of the save and load commands, so one call covers a
// command from click to result.
class ContextMenu : public InputGrid {
protected:
    // Opens the menu with a right click and answers it with `choose` (0: nothing).
    std::vector<Shown> Open(UINT choose = 0, CPoint at = At(3, 3))
    {
        std::vector<Shown> shown;
        // Capturing by reference is sound because the hook is called during SendMessage, while
        // `shown` and `choose` still exist, and it is removed before Open returns.
        ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
            if (request.kind == ardeno::ModalKind::Menu) {
                ++menus;
                // Cleared only when a menu really opens; after a click without a menu the
                // positions of the previous one remain.
                separators.clear();
                // A separator has the id 0. Its position counts all entries of the menu, commands
                // included.
                for (int i = 0; i < request.menu->GetMenuItemCount(); ++i)
                    if (request.menu->GetMenuItemID(i) == 0) separators.push_back(i);
                // The request text has one line per item, starting with the id. stoul reads the
                // leading digits and stops at the first other character; a disabled item has
                // "\tgrayed" in its line.
                std::istringstream lines(request.text.Str());
                std::string line;
                while (std::getline(lines, line))
                    shown.push_back({static_cast<UINT>(std::stoul(line)), line.find("\tgrayed") != std::string::npos});
                // The returned number is the chosen command id, and 0 closes the menu without a
                // choice.
                return static_cast<int>(choose);
            }
            // Requests other than the menu, such as the file dialog for saving or loading, are
            // confirmed with the test's own path.
            request.path = filePath.c_str();
            return IDOK;
        });
        // The message carries x in the low and y in the high 16 bits of lParam; the casts to WORD
        // keep one from running into the other.
        grid.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        ardeno::SetModalHook({});
        return shown;
    }
    static std::vector<UINT> Ids(const std::vector<Shown>& shown)
    {
        std::vector<UINT> ids;
        for (const auto& s : shown) ids.push_back(s.id);
        return ids;
    }
    static bool Grayed(const std::vector<Shown>& shown, UINT id)
    {
        for (const auto& s : shown)
            if (s.id == id) return s.grayed;
        // A missing item fails the test here; the returned false alone would satisfy an
        // EXPECT_FALSE in the caller.
        ADD_FAILURE() << "no item " << id;
        return false;
    }

    // Adds up over the calls of Open within a test and is not reset there.
    int menus = 0;
    std::vector<int> separators;
    std::string filePath = TempPath("context_menu.gri");
};

TEST_F(ContextMenu, ItemsFollowTheInsertPermissions)
{
    const std::vector<UINT> head = {ID_GRID_UNDO, ID_GRID_REDO, ID_GRID_UNDO_ALL, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE};
    const std::vector<UINT> rows = {ID_GRID_INSERT_ROW, ID_GRID_DELETE_ROW};
    const std::vector<UINT> cols = {ID_GRID_INSERT_COL, ID_GRID_DELETE_COL};
    const std::vector<UINT> tail = {ID_GRID_SAVE_TEXT, ID_GRID_LOAD_TEXT};
    const auto join = [](std::initializer_list<std::vector<UINT>> parts) {
        std::vector<UINT> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Positions start at 0. With both permissions three history items take 0 to 2, a separator 3,
    // the clipboard items 4 to 6, a separator 7, four structure items 8 to 11 and the last
    // separator 12. With one permission only two structure items remain, at 8 and 9, so that
    // separator moves to 10.
    const struct {
        BOOL insertRow, insertCol;
        std::vector<UINT> ids;
        std::vector<int> separators;
    } cases[] = {
        {TRUE, TRUE, join({head, rows, cols, tail}), {3, 7, 12}},
        {FALSE, TRUE, join({head, cols, tail}), {3, 7, 10}},
        {TRUE, FALSE, join({head, rows, tail}), {3, 7, 10}},
        {FALSE, FALSE, join({head, tail}), {3, 7}}, // the separator above the structure items goes too
    };
    for (const auto& c : cases) {
        grid.EnableInsertRow(c.insertRow);
        grid.EnableInsertCol(c.insertCol);
        // Emptied for each round, so the note 1147 checked below must come from this round's
        // click.
        host.notes.clear();
        EXPECT_EQ(Ids(Open()), c.ids) << c.insertRow << c.insertCol;
        EXPECT_EQ(separators, c.separators) << c.insertRow << c.insertCol;
        EXPECT_TRUE(Notified(1147));
    }
}

TEST_F(ContextMenu, ItemsAreGreyedByHistoryFocusLimitsEdgesAndClipboard)
{
    // The clipboard may hold text from before this test, which would enable Paste.
    ardeno::ClearClipboard();
    std::vector<Shown> shown = Open();
    for (UINT id : {ID_GRID_UNDO, ID_GRID_UNDO_ALL, ID_GRID_REDO, ID_GRID_INSERT_ROW, ID_GRID_DELETE_ROW,
                    ID_GRID_INSERT_COL, ID_GRID_DELETE_COL, ID_EDIT_PASTE})
        EXPECT_TRUE(Grayed(shown, id)) << id; // no history, no focus cell, no text to paste
    EXPECT_FALSE(Grayed(shown, ID_EDIT_COPY));

    // These three calls each lift one cause of greying: text for Paste, a focus cell for the row
    // and column commands, and a recorded change for the undo commands.
    ardeno::SetClipboardText("x");
    grid.SetFocusCell(3, 3);
    grid.SetTextMatrix(3, 3, "changed");
    shown = Open();
    for (UINT id : {ID_GRID_UNDO, ID_GRID_UNDO_ALL, ID_GRID_INSERT_ROW, ID_GRID_DELETE_ROW, ID_GRID_INSERT_COL,
                    ID_GRID_DELETE_COL, ID_EDIT_PASTE})
        EXPECT_FALSE(Grayed(shown, id)) << id;
    EXPECT_TRUE(Grayed(shown, ID_GRID_REDO)); // nothing undone yet

    // With the limit equal to the present count no further row or column fits, so inserting is
    // greyed while deleting stays possible.
    grid.SetMaxRowCount(grid.GetRowCount());
    grid.SetMaxColCount(grid.GetColumnCount());
    shown = Open();
    EXPECT_TRUE(Grayed(shown, ID_GRID_INSERT_ROW));
    EXPECT_TRUE(Grayed(shown, ID_GRID_INSERT_COL));
    EXPECT_FALSE(Grayed(shown, ID_GRID_DELETE_ROW));
    // -1 takes the limits away again; otherwise they would still grey the insert items in the edge
    // checks below.
    grid.SetMaxRowCount(-1);
    grid.SetMaxColCount(-1);

    // In the last row and column: edge insertion (on by default) and edge deletion (off).
    grid.SetFocusCell(19, 5);
    shown = Open();
    EXPECT_FALSE(Grayed(shown, ID_GRID_INSERT_ROW));
    EXPECT_TRUE(Grayed(shown, ID_GRID_DELETE_ROW));
    EXPECT_TRUE(Grayed(shown, ID_GRID_DELETE_COL));
    // Both edge settings are turned round while the focus stays in the corner cell, so the greying
    // of inserting and deleting must change places.
    grid.SetEdgeInsert(FALSE);
    grid.SetEdgeDelete(TRUE);
    shown = Open();
    EXPECT_TRUE(Grayed(shown, ID_GRID_INSERT_ROW));
    EXPECT_TRUE(Grayed(shown, ID_GRID_INSERT_COL));
    EXPECT_FALSE(Grayed(shown, ID_GRID_DELETE_ROW));
}

TEST_F(ContextMenu, EveryCommandIsReachedThroughTheMenu)
{
    // Undoes the effects of the case before: size, fixed cells, text, focus and selection. The
    // history is cleared after the text is set, so an undo reaches no further back than "old".
    const auto reset = [this] {
        grid.SetRowCount(20);
        grid.SetColumnCount(6);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetItemText(3, 3, "old");
        grid.ClearHistory();
        grid.SetFocusCell(3, 3);
        grid.SetSelectedRange(3, 3, 3, 3);
    };
    // `prepare` creates the state in which the item is enabled, and `done` tells from the grid,
    // the clipboard or the file whether the command ran.
    const struct {
        UINT id;
        std::function<void()> prepare;
        std::function<bool()> done;
    } cases[] = {
        {ID_GRID_INSERT_ROW, [] {}, [this] { return grid.GetRowCount() == 21; }},
        {ID_GRID_DELETE_ROW, [] {}, [this] { return grid.GetRowCount() == 19; }},
        {ID_GRID_INSERT_COL, [] {}, [this] { return grid.GetColumnCount() == 7; }},
        {ID_GRID_DELETE_COL, [] {}, [this] { return grid.GetColumnCount() == 5; }},
        {ID_EDIT_COPY, [] { ardeno::ClearClipboard(); },
         [] {
             CString text;
             // Only the start of the clipboard text is compared, so something after the cell text,
             // such as a line end, is accepted.
             return ardeno::GetClipboardText(text) && text.Find("old") == 0;
         }},
        {ID_EDIT_CUT, [] {}, [this] { return grid.GetItemText(3, 3).IsEmpty(); }},
        {ID_EDIT_PASTE, [] { ardeno::SetClipboardText("pasted"); }, [this] { return grid.GetItemText(3, 3) == "pasted"; }},
        {ID_GRID_UNDO, [this] { grid.SetTextMatrix(3, 3, "new"); }, [this] { return grid.GetItemText(3, 3) == "old"; }},
        {ID_GRID_REDO,
         [this] {
             grid.SetTextMatrix(3, 3, "new");
             // Redo is greyed until something has been undone, so the change is taken back first.
             grid.OnUnDo();
         },
         [this] { return grid.GetItemText(3, 3) == "new"; }},
        {ID_GRID_UNDO_ALL,
         [this] {
             // Two changes tell this command from a plain undo, which would stop at "one"; a
             // history position below 0 means no change is left applied.
             grid.SetTextMatrix(3, 3, "one");
             grid.SetTextMatrix(3, 3, "two");
         },
         [this] { return grid.GetItemText(3, 3) == "old" && grid.GetHistoryPosition() < 0; }},
        {ID_GRID_SAVE_TEXT, [this] { std::filesystem::remove(filePath); },
         [this] { return std::filesystem::exists(filePath); }},
        {ID_GRID_LOAD_TEXT, [this] { grid.Save(filePath.c_str()); grid.SetItemText(3, 3, "changed"); },
         [this] { return grid.GetItemText(3, 3) == "old"; }},
    };
    // The order matters: reset clears the history and selection that `prepare` then builds on, and
    // the menu is opened last, when its item is enabled.
    for (const auto& c : cases) {
        reset();
        c.prepare();
        Open(c.id);
        EXPECT_TRUE(c.done()) << c.id << " " << grid.GetItemText(3, 3).Str();
    }
    reset();
    // Select All is not among the menu's items, so its command is sent directly.
    grid.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    // Fixed cells are not selected: 20 rows less 1 and 6 columns less 1 give 19 * 5 = 95 cells.
    EXPECT_EQ(grid.GetSelectedCount(), 19 * 5);
}

TEST_F(ContextMenu, OffOrBusyGridsShowNoMenu)
{
    grid.SetEnableContextMenu(FALSE);
    Open();
    EXPECT_EQ(menus, 0);
    // Switching the menu off does not silence the click: the host still gets note 1147 and could
    // show a menu of its own.
    EXPECT_TRUE(Notified(1147));

    grid.SetEnableContextMenu(TRUE);
    grid.SetRunningThread(TRUE);
    // The first half has left a 1147 in the notes, which would break the last check.
    host.notes.clear();
    Open();
    EXPECT_EQ(menus, 0);
    // While the grid is marked as running a thread, the click brings neither a menu nor the note.
    EXPECT_FALSE(Notified(1147));
}

} // namespace
