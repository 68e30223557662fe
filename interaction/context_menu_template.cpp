/*
 * Builds the grid's right-button menu as a tree of item templates and registers it under
 * IDR_GRID_CONTEXT_MENU, from where CGridCtrl::OnRButtonDown loads it. Registration has to come
 * before that load, so the handler calls RegisterContextMenu on every click. The order of items in
 * popup 0 is tied to kStructureSeparatorPosition: three undo items, a separator and three
 * clipboard items put the next separator at 7.
 */
#include "interaction/context_menu_template.h"

#include <ardeno/gridinput.h>
#include <ardeno/platform/menu.h>

namespace ardeno::detail {

namespace {

constexpr UINT kSameForAllColumns = 22778;
constexpr UINT kSameForAllRows = 22779;

// In the text, & marks the access key and the part after \t is the shortcut shown at the right;
// showing it does not bind the key.
MenuItemTemplate Item(UINT id, const char* text)
{
    return MenuItemTemplate{MF_STRING, id, text, {}};
}

// All separators share id 0, so one of them can be addressed by position only.
MenuItemTemplate Separator()
{
    return MenuItemTemplate{MF_SEPARATOR, 0, "", {}};
}

} // namespace

void RegisterContextMenu()
{
    // The initialiser of a local static runs once, even with concurrent first calls; the bool
    // exists just to trigger it.
    static const bool registered = [] {
        // Popups 1 and 2 belong to the resource; the grid itself shows only popup 0.
        RegisterMenuTemplate(IDR_GRID_CONTEXT_MENU,
                             {MenuItemTemplate{MF_POPUP, 0, "",
                                               {Item(ID_GRID_UNDO, "취소 (&U)\tCtrl+Z"),
                                                Item(ID_GRID_REDO, "복구 (&R)\tCtrl+Y"),
                                                Item(ID_GRID_UNDO_ALL, "전부취소 (&Q)"), Separator(),
                                                Item(ID_EDIT_COPY, "복사하기 (&C)\tCtrl+C"),
                                                Item(ID_EDIT_CUT, "잘라내기 (&X)\tCtrl+X"),
                                                Item(ID_EDIT_PASTE, "붙이기 (&V)\tCtrl+V"), Separator(),
                                                Item(ID_GRID_INSERT_ROW, "줄추가 (&I)"),
                                                Item(ID_GRID_DELETE_ROW, "줄삭제 (&D)"),
                                                Item(ID_GRID_INSERT_COL, "열추가 (&A)"),
                                                Item(ID_GRID_DELETE_COL, "열삭제 (&R)"), Separator(),
                                                Item(ID_GRID_SAVE_TEXT, "텍스트 파일로 저장 (&W)"),
                                                Item(ID_GRID_LOAD_TEXT, "텍스트 파일에서 읽기 (&L)")}},
                              MenuItemTemplate{MF_POPUP, 0, "", {Item(kSameForAllColumns, "전체 컬럼 동일 적용")}},
                              MenuItemTemplate{MF_POPUP, 0, "", {Item(kSameForAllRows, "전체 열 동일 적용")}}});
        return true;
    }();
    (void)registered;
}

} // namespace ardeno::detail
