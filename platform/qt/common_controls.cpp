// Routes the common control classes to their native widgets.
#include "platform/qt/common_controls.h"

#include <cstring>

namespace ardeno::detail {

// Null answers false. The comparison is case-sensitive, so "combobox" is not recognised. These
// names have to stay the same as in CreateCommonControl, because CreateBuiltInControl skips its
// own focus and palette setup on this answer.
bool IsCommonControlClass(const char* className)
{
    return className && (!std::strcmp(className, "COMBOBOX") || !std::strcmp(className, "ComboBoxEx32") ||
                         !std::strcmp(className, "msctls_trackbar32") || !std::strcmp(className, "SysDateTimePick32"));
}

QWidget* CreateCommonControl(HWND peer, const char* className, DWORD style, const QString&)
{
    if (!std::strcmp(className, "COMBOBOX")) return CreateComboBox(peer, style, false);
    if (!std::strcmp(className, "ComboBoxEx32")) return CreateComboBox(peer, style, true);
    if (!std::strcmp(className, "msctls_trackbar32")) return CreateSlider(peer, style);
    if (!std::strcmp(className, "SysDateTimePick32")) return CreateDateTimePicker(peer, style);
    return nullptr;
}

bool CommonControlDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The || stops at the first handler that returns true, so a later one cannot overwrite the
    // *result it wrote.
    return ComboBoxDefault(peer, message, wParam, lParam, result) || SliderDefault(peer, message, wParam, lParam, result) ||
           DateTimeDefault(peer, message, wParam, lParam, result);
}

} // namespace ardeno::detail
