// Popup menus: building, item state, templates, and the choice through the modal runner
// reaching the window as WM_COMMAND.
#include <ardeno/platform/menu.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/wnd.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture builds a host window and a popup of four entries, the last of them a submenu, and
// the tests query, change and track it. When tracked, the menu passes through the modal hook,
// whose return value is the chosen command; this ends either as WM_COMMAND in the host or as the
// return value of TrackPopupMenu. The lifetime test works on menus of its own and shows that a
// parent owns its submenus, while CMenu objects merely refer to handles.
enum : UINT { kCopy = 201, kPaste = 202, kWide = 203, kNarrow = 204 };

class CommandHost : public CWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command id. It is recorded before the default handling.
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    std::vector<UINT> commands;
};

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(menu.CreatePopupMenu());
        ASSERT_TRUE(menu.AppendMenu(MF_STRING, kCopy, "복사"));
        ASSERT_TRUE(menu.AppendMenu(MF_STRING | MF_GRAYED, kPaste, "붙여넣기"));
        ASSERT_TRUE(menu.AppendMenu(MF_SEPARATOR));
        ASSERT_TRUE(sub.CreatePopupMenu());
        ASSERT_TRUE(sub.AppendMenu(MF_STRING | MF_CHECKED, kWide, "wide"));
        ASSERT_TRUE(sub.AppendMenu(MF_STRING, kNarrow, "narrow"));
        // With MF_POPUP the id argument carries the submenu's handle. The parent owns that menu
        // from here on, while sub still gives access to it.
        ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.m_hMenu), "width"));
    }
    void TearDown() override { ardeno::SetModalHook({}); }

    CommandHost host;
    CMenu menu;
    CMenu sub;
};

TEST_F(Menus, ItemsAnswerByPositionAndByCommandIncludingSubmenus)
{
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemID(0), kCopy);
    EXPECT_EQ(menu.GetMenuItemID(2), 0u);           // separator
    EXPECT_EQ(menu.GetMenuItemID(3), 0xFFFFFFFFu);  // submenu
    EXPECT_EQ(menu.GetMenuItemID(4), 0xFFFFFFFFu);  // past the end
    EXPECT_EQ(menu.GetMenuItemID(-1), 0xFFFFFFFFu);
    ASSERT_NE(menu.GetSubMenu(3), nullptr);
    EXPECT_EQ(menu.GetSubMenu(3)->GetMenuItemID(1), kNarrow);
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);

    CString text;
    // The return value is the length of the text, and 0 for a command that is not found, as
    // checked with 999 below.
    const int length = menu.GetMenuString(kPaste, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "붙여넣기");
    EXPECT_EQ(length, text.GetLength());
    menu.GetMenuString(3, text, MF_BYPOSITION);
    EXPECT_EQ(text, "width");
    menu.GetMenuString(kNarrow, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "narrow");
    EXPECT_EQ(menu.GetMenuString(999, text, MF_BYCOMMAND), 0);

    // Previous states come back; a missing item gives -1.
    EXPECT_EQ(menu.EnableMenuItem(kPaste, MF_ENABLED), MF_GRAYED);
    // The line above enabled the item, so the previous state is now MF_ENABLED; this call grays it
    // again.
    EXPECT_EQ(menu.EnableMenuItem(kPaste, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(999, MF_GRAYED), 0xFFFFFFFFu);
    // Both checked items live in the submenu; a lookup by command on the parent finds them there.
    EXPECT_EQ(menu.CheckMenuItem(kWide, MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(menu.CheckMenuItem(kNarrow, MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(menu.GetMenuState(kNarrow, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(menu.CheckMenuItem(999, MF_CHECKED), 0xFFFFFFFFu);

    // Inserting before a command or a position; an unknown command inserts nothing.
    EXPECT_TRUE(menu.InsertMenu(kPaste, MF_BYCOMMAND | MF_STRING, 205, "before paste"));
    // A position past the end appends, so the separator lands at index 5 of now six entries.
    EXPECT_TRUE(menu.InsertMenu(99, MF_BYPOSITION | MF_SEPARATOR));
    EXPECT_FALSE(menu.InsertMenu(999, MF_BYCOMMAND | MF_STRING, 206, "lost"));
    // The new item took index 1, the former place of kPaste, and pushed the later entries down by
    // one.
    EXPECT_EQ(menu.GetMenuItemID(1), 205u);
    EXPECT_EQ(menu.GetMenuItemCount(), 6);
    EXPECT_EQ(menu.GetMenuItemID(5), 0u);
    EXPECT_TRUE(menu.DeleteMenu(205, MF_BYCOMMAND));
    // With 205 gone, the appended separator has moved from 5 to 4; removing it restores the four
    // original entries.
    EXPECT_TRUE(menu.DeleteMenu(4, MF_BYPOSITION));

    // Deleting by command through the parent also reaches into the submenu, which shrinks from two
    // items to one.
    EXPECT_TRUE(menu.DeleteMenu(kNarrow, MF_BYCOMMAND));
    EXPECT_EQ(sub.GetMenuItemCount(), 1);
    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemID(0), kPaste);
    EXPECT_FALSE(menu.DeleteMenu(999, MF_BYCOMMAND));
}

TEST_F(Menus, HookSeesTheItemsAndItsChoiceReachesTheWindow)
{
    // Lives outside the loop so that the item list of the last case can be compared once at the
    // end.
    CString seen;
    struct Case {
        UINT flags;
        int answer;
        int expectedResult;
        std::vector<UINT> expectedCommands;
    };
    const Case cases[] = {
        {TPM_LEFTALIGN | TPM_RIGHTBUTTON, static_cast<int>(kCopy), TRUE, {kCopy}},
        {TPM_LEFTALIGN, static_cast<int>(kNarrow), TRUE, {kNarrow}},   // from the submenu
        {TPM_RETURNCMD, static_cast<int>(kCopy), static_cast<int>(kCopy), {}},
        {TPM_RETURNCMD | TPM_NONOTIFY, static_cast<int>(kWide), static_cast<int>(kWide), {}},
        {TPM_LEFTALIGN, 0, FALSE, {}},                                 // dismissed
        {TPM_LEFTALIGN, static_cast<int>(kPaste), FALSE, {}},          // grayed: not choosable
        {TPM_RETURNCMD, 999, 0, {}},                                   // not in the menu
        {TPM_RETURNCMD, -5, 0, {}},
    };
    for (const Case& c : cases) {
        host.commands.clear();
        ardeno::ModalRequest last;
        ardeno::SetModalHook([&](ardeno::ModalRequest& request) {
            // The request is copied so that its fields can be checked after TrackPopupMenu has
            // returned. The hook is asked in every case; whether its answer can be chosen is
            // decided afterwards.
            last = request;
            return c.answer;
        });
        // With TPM_RETURNCMD the result is the command id and the host gets nothing. Without it
        // the result only tells whether something was chosen, and the id goes to the host.
        EXPECT_EQ(menu.TrackPopupMenu(c.flags, 30, 40, &host), c.expectedResult) << c.answer;
        EXPECT_EQ(host.commands, c.expectedCommands) << c.answer;
        EXPECT_EQ(last.kind, ardeno::ModalKind::Menu);
        EXPECT_EQ(last.menu, &menu);
        EXPECT_EQ(last.point.x, 30);
        EXPECT_EQ(last.point.y, 40);
        seen = last.text;
    }
    // One line per command: id, text and, if set, the state, separated by tabs. Submenu items
    // follow in place, while the separator and the "width" entry itself do not appear.
    EXPECT_EQ(seen, "201\t복사\n202\t붙여넣기\tgrayed\n203\twide\tchecked\n204\tnarrow\n");
}

TEST_F(Menus, OffscreenWithoutAHookNothingIsChosen)
{
    // A real menu would wait for a user, so the test only runs where none can open.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "a display opens the real menu";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &host), 0);
    EXPECT_FALSE(menu.TrackPopupMenu(0, 0, 0, &host));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unanswered menu"), std::string::npos) << err;
    EXPECT_NE(err.find("-> 0"), std::string::npos) << err;
    EXPECT_TRUE(host.commands.empty());
}

TEST(MenuLifetime, TemplatesOwnershipAndStaleHandles)
{
    // The entry has id 0 because it opens a submenu; the nested braces list that submenu's items.
    ardeno::RegisterMenuTemplate(32700, {
        {MF_POPUP, 0, "grid", {{MF_STRING, 11, "a", {}}, {MF_SEPARATOR, 0, "", {}}, {MF_STRING | MF_GRAYED, 12, "b", {}}}},
    });
    CMenu loaded;
    EXPECT_FALSE(loaded.LoadMenu(32701)); // not registered
    ASSERT_TRUE(loaded.LoadMenu(32700));
    CMenu* popup = loaded.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 3);
    EXPECT_EQ(popup->GetMenuItemID(2), 12u);
    EXPECT_EQ(popup->GetMenuState(12, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

    // A menu may not become its own submenu, nor the submenu of two menus.
    CMenu a;
    CMenu b;
    ASSERT_TRUE(a.CreatePopupMenu());
    ASSERT_TRUE(b.CreatePopupMenu());
    EXPECT_FALSE(a.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(a.m_hMenu), "self"));
    EXPECT_TRUE(a.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(b.m_hMenu), "b"));
    // b already belongs to a, so a second parent is refused. The next line is refused because a
    // already contains b.
    EXPECT_FALSE(loaded.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(b.m_hMenu), "again"));
    EXPECT_FALSE(b.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(a.m_hMenu), "cycle"));

    // Destroying the parent destroys the submenu; the submenu's object then holds nothing.
    HMENU stale = b.m_hMenu;
    EXPECT_TRUE(a.DestroyMenu());
    EXPECT_EQ(b.GetSafeHmenu(), nullptr);
    // The raw handle is no longer known either, so a kept copy leads to no object.
    EXPECT_EQ(CMenu::FromHandle(stale), nullptr);
    EXPECT_FALSE(b.DestroyMenu());
    // A count of -1 tells an object without a menu from an empty menu, which would give 0.
    EXPECT_EQ(b.GetMenuItemCount(), -1);
    EXPECT_FALSE(b.AppendMenu(MF_STRING, 1, "x"));
    EXPECT_FALSE(b.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr));

    // Detach hands the menu over; Attach takes it back.
    CMenu c;
    ASSERT_TRUE(c.CreatePopupMenu());
    // c forgets the menu without destroying it, so the returned handle is now the only way to
    // reach it.
    HMENU handle = c.Detach();
    EXPECT_EQ(c.GetSafeHmenu(), nullptr);
    CMenu d;
    EXPECT_TRUE(d.Attach(handle));
    // The lookup by handle follows the change of owner and gives d, not c.
    EXPECT_EQ(CMenu::FromHandle(handle), &d);
}

} // namespace
