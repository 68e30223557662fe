// CMenu: popup menus built in code or loaded from a template registered under a resource id.
//
// A CMenu made with CreatePopupMenu or LoadMenu owns its menu and destroys it with itself; a menu
// appended to another as MF_POPUP belongs to that menu from then on. Handles of destroyed menus
// are refused by every function, so a stale handle never reaches freed memory.
//
// TrackPopupMenu goes through the modal runner (ardeno::RunModal, ModalKind::Menu): a hook
// answers with the chosen id, a real menu opens on a display, and on the offscreen platform
// without a hook nothing is chosen. An answer that is not an enabled command item of the menu
// counts as none.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

#include <vector>

class CWnd;

namespace ardeno::detail {
struct MenuData;
}
using HMENU = ardeno::detail::MenuData*;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

/// One item of a menu template; `children` are the items of an MF_POPUP item.
struct ARDENO_API MenuItemTemplate {
    UINT flags = MF_STRING;
    UINT id = 0;
    const char* text = ""; // UTF-8
    std::vector<MenuItemTemplate> children;
};

namespace ardeno {
/// Registers the menu resource `id` (the registry keeps a copy); LoadMenu builds from it.
ARDENO_API void RegisterMenuTemplate(UINT id, const std::vector<MenuItemTemplate>& items);
} // namespace ardeno

class ARDENO_API CMenu : public CObject {
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    /// From the registered template: the template's items are the items of this menu.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    HMENU GetSafeHmenu() const;
    /// The permanent wrapper of a live menu; null for a stale handle.
    static CMenu* FromHandle(HMENU menu);

    /// For MF_POPUP `idOrMenu` is the submenu's handle.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrMenu = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrMenu = 0, LPCTSTR text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags) { return DeleteMenu(position, flags); }
    /// The previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or (UINT)-1 without such an item.
    UINT EnableMenuItem(UINT item, UINT flags);
    /// The previous check state (MF_CHECKED or MF_UNCHECKED), or (DWORD)-1 without such an item.
    DWORD CheckMenuItem(UINT item, UINT flags);
    /// The item's flags, or (UINT)-1 without such an item.
    UINT GetMenuState(UINT item, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    /// 0 for a separator, (UINT)-1 for a submenu or a position past the end.
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;

    /// Without TPM_RETURNCMD: sends WM_COMMAND with the chosen id to `wnd` and returns TRUE when
    /// something was chosen. With it: returns the chosen id (0: none) and sends nothing.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect = nullptr);

    HMENU m_hMenu = nullptr;
};
