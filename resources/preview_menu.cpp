// Menu 16991: File, Edit and Help, as the preview frame carries it.
#include "resources/preview_menu.h"

#include <ardeno/gridinput.h>
#include <ardeno/platform/frame.h>
#include <ardeno/platform/menu.h>

namespace ardeno::detail {

namespace {
// The id this menu gives its Select All item (not the edit command's).
constexpr UINT kSelectAllCommand = 22771;
}

void RegisterPreviewMenu()
{
    static const bool registered = [] {
        RegisterMenuTemplate(kPreviewMenuId, {
            {MF_POPUP, 0, "&File", {
                {MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P", {}},
                {MF_SEPARATOR, 0, "", {}},
                {MF_STRING, ID_APP_EXIT, "E&xit", {}},
            }},
            {MF_POPUP, 0, "&Edit", {
                {MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X", {}},
                {MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C", {}},
                {MF_STRING, ID_EDIT_PASTE, "&Paste\tCtrl+V", {}},
                {MF_SEPARATOR, 0, "", {}},
                {MF_STRING, kSelectAllCommand, "Select All\tCtrl-A", {}},
            }},
            {MF_POPUP, 0, "&Help", {
                {MF_STRING, ID_APP_ABOUT, "&About...", {}},
            }},
        });
        return true;
    }();
    (void)registered;
}

} // namespace ardeno::detail
