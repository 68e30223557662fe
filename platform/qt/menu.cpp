// Menus: items in plain data behind a handle registry, chosen through the modal runner.
#include <ardeno/platform/menu.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/menu_exec.h"
#include "platform/qt/wnd_peer.h"

#include <QAction>
#include <QMenu>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace ardeno::detail {

// Keeps each menu as a heap record whose address is its HMENU, next to a set of live addresses, so
// that a handle can be looked up without reading through it. CMenu objects hold just the handle
// and pass it through Live before use. Menus are built item by item or from a registered template
// and form a tree in which a menu destroys its submenus. TrackPopupMenu hands a request to
// RunModal, ExecPopupMenu turns the items into a QMenu for it, and the id that comes back is
// checked against the menu before it is returned or sent as WM_COMMAND.
struct MenuItem {
    UINT flags = MF_STRING;
    UINT id = 0;
    CString text;
    HMENU sub = nullptr; // owned: destroyed with this menu
};

// The record behind an HMENU. At most one of owner and parent decides its end: a menu with a
// parent goes with that parent, even when a CMenu is also named as its owner.
struct MenuData {
    std::vector<MenuItem> items;
    HMENU parent = nullptr;              // the menu this one is a submenu of
    CMenu* owner = nullptr;              // the CMenu that destroys it with itself
    std::unique_ptr<CMenu> wrapper;      // FromHandle's object
};

} // namespace ardeno::detail

using ardeno::detail::MenuData;
using ardeno::detail::MenuItem;

namespace {

// The platform's (UINT)-1 answer for "no such item"; it cannot be confused with a set of flags or
// with the id 0 of a separator.
constexpr UINT kNoItem = 0xFFFFFFFF;

std::set<HMENU>& LiveMenus()
{
    static std::set<HMENU> live;
    return live;
}

std::map<UINT, std::vector<MenuItemTemplate>>& MenuTemplates()
{
    static std::map<UINT, std::vector<MenuItemTemplate>> templates;
    return templates;
}

// Tests the handle by its address alone and never reads through it, so a handle of a menu already
// destroyed gives null here. The other functions take their handles through this before they use
// the record.
HMENU Live(HMENU menu)
{
    return menu && LiveMenus().count(menu) ? menu : nullptr;
}

// The record belongs to the registry until Destroy deletes it. A null owner is for submenus, which
// their parent destroys.
HMENU NewMenu(CMenu* owner)
{
    auto* data = new MenuData;
    data->owner = owner;
    LiveMenus().insert(data);
    return data;
}

void Destroy(HMENU menu)
{
    if (!Live(menu)) return;
    // The handle leaves the registry before the submenus are visited, so a call that comes back to
    // this menu stops at the Live test.
    LiveMenus().erase(menu);
    for (MenuItem& item : menu->items) Destroy(item.sub);
    // The CMenu objects that still hold the handle are cleared first. The wrapper dies with the
    // record, and its destructor must find no menu to act on.
    if (menu->owner && menu->owner->m_hMenu == menu) menu->owner->m_hMenu = nullptr;
    if (menu->wrapper) menu->wrapper->m_hMenu = nullptr;
    delete menu;
}

// Finds the item by command id (searching submenus, as the platform does) or by position.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags)
{
    // By command the search is depth first in item order: a submenu standing before a matching
    // item is searched before that item. Popups and separators never match an id. The result
    // points into the items vector, so adding or removing items there makes it invalid.
    if (!Live(menu)) return nullptr;
    if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
    for (MenuItem& m : menu->items) {
        if (!(m.flags & (MF_POPUP | MF_SEPARATOR)) && m.id == item) return &m;
        if (MenuItem* found = FindItem(Live(m.sub), item, flags)) return found;
    }
    return nullptr;
}

// Fills in an item but does not add it. For a popup it also claims the submenu by setting its
// parent, so all refusals come before that step and a refused submenu stays unclaimed.
bool MakeItem(HMENU menu, UINT flags, UINT_PTR idOrMenu, LPCTSTR text, MenuItem& out)
{
    // MF_BYPOSITION says how the caller's position is to be read and is no property of the item,
    // so it is not stored.
    out.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP) {
        HMENU sub = Live(reinterpret_cast<HMENU>(idOrMenu));
        // A menu inside itself, or one that already belongs elsewhere, would be destroyed twice.
        for (HMENU up = menu; up; up = up->parent)
            if (up == sub) return false;
        if (!sub || sub->parent) return false;
        sub->parent = menu;
        out.sub = sub;
    } else if (!(flags & MF_SEPARATOR)) {
        out.id = static_cast<UINT>(idOrMenu);
    }
    out.text = text ? text : "";
    return true;
}

// Copies the template's items into the menu, making a new submenu for each popup and descending
// into its children. The template itself is not changed, so it can be loaded any number of times.
void Build(HMENU menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& t : items) {
        MenuItem item;
        item.flags = t.flags;
        item.id = (t.flags & (MF_POPUP | MF_SEPARATOR)) ? 0 : t.id;
        item.text = t.text ? t.text : "";
        if (t.flags & MF_POPUP) {
            item.sub = NewMenu(nullptr);
            item.sub->parent = menu;
            Build(item.sub, t.children);
        }
        menu->items.push_back(std::move(item));
    }
}

// Writes one line for each command, submenus flattened in place and separators left out: the id, a
// tab, the text, then the marks. A checked item 7 named Grid gives "7", tab, "Grid", tab,
// "checked".
void Describe(HMENU menu, std::string& out)
{
    for (const MenuItem& item : menu->items) {
        if (item.flags & MF_SEPARATOR) continue;
        if (item.flags & MF_POPUP) {
            if (Live(item.sub)) Describe(item.sub, out);
            continue;
        }
        out += std::to_string(item.id);
        out += '\t';
        out += item.text.Str();
        if (item.flags & (MF_GRAYED | MF_DISABLED)) out += "\tgrayed";
        if (item.flags & MF_CHECKED) out += "\tchecked";
        out += '\n';
    }
}

// Id 0 stands for "nothing chosen", so an item with that id can never be picked.
bool IsChoosable(HMENU menu, UINT id)
{
    if (id == 0) return false;
    const MenuItem* item = FindItem(menu, id, MF_BYCOMMAND);
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

void Fill(QMenu* qmenu, HMENU menu)
{
    for (const MenuItem& item : menu->items) {
        const QString text = ardeno::detail::ToQString(item.text);
        if (item.flags & MF_SEPARATOR) {
            qmenu->addSeparator();
        } else if (item.flags & MF_POPUP) {
            // A popup whose submenu was destroyed on its own is left out of the shown menu.
            if (!Live(item.sub)) continue;
            QMenu* sub = qmenu->addMenu(text);
            sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            Fill(sub, item.sub);
        } else {
            QAction* action = qmenu->addAction(text);
            // The id travels as the action's data, which is how ExecPopupMenu gets from the chosen
            // action back to the command.
            action->setData(item.id);
            action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            if (item.flags & MF_CHECKED) {
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
    }
}

} // namespace

namespace ardeno {

void RegisterMenuTemplate(UINT id, const std::vector<MenuItemTemplate>& items)
{
    MenuTemplates()[id] = items;
}

namespace detail {

int ExecPopupMenu(const ModalRequest& request)
{
    HMENU menu = request.menu ? Live(request.menu->m_hMenu) : nullptr;
    if (!menu) return 0;
    QMenu qmenu;
    Fill(&qmenu, menu);
    QAction* chosen = qmenu.exec(QPoint(request.point.x, request.point.y));
    // An action without data reads as 0, the same as no choice. The actions belong to qmenu, so
    // the id is taken before it goes out of scope.
    return chosen ? static_cast<int>(chosen->data().toUInt()) : 0;
}

} // namespace detail
} // namespace ardeno

CMenu::~CMenu()
{
    HMENU menu = Live(m_hMenu);
    // A submenu belongs to its parent menu; a wrapper owns nothing.
    if (menu && menu->owner == this && !menu->parent) Destroy(menu);
    else if (menu && menu->owner == this) menu->owner = nullptr;
}

BOOL CMenu::CreatePopupMenu()
{
    // Refuses while a live menu is held, which would otherwise lose its owner.
    if (Live(m_hMenu)) return FALSE;
    m_hMenu = NewMenu(this);
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    auto it = MenuTemplates().find(resourceId);
    if (it == MenuTemplates().end() || Live(m_hMenu)) return FALSE;
    m_hMenu = NewMenu(this);
    Build(m_hMenu, it->second);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    HMENU menu = Live(m_hMenu);
    if (!menu) return FALSE;
    // The parent's item goes first; if it stayed, the parent would keep a handle to a menu that no
    // longer exists.
    if (menu->parent) {
        auto& siblings = menu->parent->items;
        for (auto i = siblings.begin(); i != siblings.end(); ++i)
            if (i->sub == menu) {
                siblings.erase(i);
                break;
            }
    }
    Destroy(menu);
    m_hMenu = nullptr;
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (!Live(menu) || Live(m_hMenu)) return FALSE;
    m_hMenu = menu;
    menu->owner = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = Live(m_hMenu);
    if (menu && menu->owner == this) menu->owner = nullptr;
    m_hMenu = nullptr;
    return menu;
}

HMENU CMenu::GetSafeHmenu() const
{
    return Live(m_hMenu);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!Live(menu)) return nullptr;
    // A menu with an owner answers with that object. Otherwise one wrapper is made on first
    // request and kept in the record, so repeated calls give the same pointer, valid until the
    // menu is destroyed.
    if (menu->owner) return menu->owner;
    if (!menu->wrapper) {
        menu->wrapper = std::make_unique<CMenu>();
        menu->wrapper->m_hMenu = menu;
    }
    return menu->wrapper.get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrMenu, LPCTSTR text)
{
    HMENU menu = Live(m_hMenu);
    MenuItem item;
    if (!menu || !MakeItem(menu, flags, idOrMenu, text, item)) return FALSE;
    menu->items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrMenu, LPCTSTR text)
{
    HMENU menu = Live(m_hMenu);
    if (!menu) return FALSE;
    size_t at = menu->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end, such as 0xFFFFFFFF, appends.
        if (position < at) at = position;
    } else {
        // By command only this menu's own items are searched, not those of its submenus as in
        // FindItem.
        at = 0;
        while (at < menu->items.size() && !(menu->items[at].id == position && !(menu->items[at].flags & (MF_POPUP | MF_SEPARATOR)))) ++at;
        if (at == menu->items.size()) return FALSE; // no item with that command
    }
    MenuItem item;
    if (!MakeItem(menu, flags, idOrMenu, text, item)) return FALSE;
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    MenuItem* item = FindItem(Live(m_hMenu), position, flags);
    if (!item) return FALSE;
    HMENU owner = Live(m_hMenu);
    // By command the item may sit in a submenu: find the menu holding it.
    std::vector<HMENU> pending{owner};
    while (!pending.empty()) {
        HMENU m = pending.back();
        pending.pop_back();
        for (auto i = m->items.begin(); i != m->items.end(); ++i) {
            if (&*i == item) {
                // The submenu handle is read before the erase, which destroys the item holding it.
                HMENU sub = i->sub;
                m->items.erase(i);
                Destroy(sub);
                return TRUE;
            }
            if (Live(i->sub)) pending.push_back(i->sub);
        }
    }
    return FALSE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    MenuItem* m = FindItem(Live(m_hMenu), item, flags);
    if (!m) return kNoItem;
    const UINT previous = m->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags with neither of them enable the item. From
    // MF_GRAYED (1), a call with MF_DISABLED (2) leaves 2 and returns 1.
    m->flags = (m->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CMenu::CheckMenuItem(UINT item, UINT flags)
{
    MenuItem* m = FindItem(Live(m_hMenu), item, flags);
    if (!m) return kNoItem;
    const DWORD previous = m->flags & MF_CHECKED;
    m->flags = (m->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const MenuItem* m = FindItem(Live(m_hMenu), item, flags);
    return m ? m->flags : kNoItem;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    HMENU menu = Live(m_hMenu);
    if (!menu || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return nullptr;
    const MenuItem& item = menu->items[static_cast<size_t>(position)];
    return (item.flags & MF_POPUP) ? FromHandle(item.sub) : nullptr;
}

int CMenu::GetMenuItemCount() const
{
    HMENU menu = Live(m_hMenu);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    HMENU menu = Live(m_hMenu);
    if (!menu || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return kNoItem;
    const MenuItem& item = menu->items[static_cast<size_t>(position)];
    // A popup has no command id and answers like a missing item, while a separator answers 0.
    if (item.flags & MF_POPUP) return kNoItem;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const MenuItem* m = FindItem(Live(m_hMenu), item, flags);
    text = m ? m->text : CString();
    return text.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT)
{
    HMENU menu = Live(m_hMenu);
    if (!menu) return FALSE;
    std::string items;
    Describe(menu, items);
    ardeno::ModalRequest request;
    request.kind = ardeno::ModalKind::Menu;
    request.text = items.c_str();
    request.menu = this;
    request.point = {x, y};
    const int answer = ardeno::RunModal(request);
    // The hook or the user may have changed the menu meanwhile: check the answer against it now.
    const UINT chosen = answer > 0 && IsChoosable(Live(m_hMenu), static_cast<UINT>(answer)) ? static_cast<UINT>(answer) : 0;
    // With TPM_RETURNCMD the id itself is the result and no message is sent. Otherwise WM_COMMAND
    // carries the low 16 bits of the id and has been handled by the time this returns.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && wnd) wnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    return chosen != 0;
}
