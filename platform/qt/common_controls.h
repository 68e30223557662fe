// The common controls inside the peer: their native widgets and default message processing,
// reached from the built-in control functions.
#pragma once

#include <ardeno/platform/imagelist.h>
#include <ardeno/platform/wnd.h>

#include <QImage>
#include <QString>

class QAbstractButton;
class QWidget;

namespace ardeno::detail {

// "COMBOBOX", "ComboBoxEx32", "msctls_trackbar32", "SysDateTimePick32".
bool IsCommonControlClass(const char* className);
// The native widget of that class, or null for another class.
QWidget* CreateCommonControl(HWND peer, const char* className, DWORD style, const QString& caption);
// False when the message is not one of the control's own.
bool CommonControlDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

QWidget* CreateComboBox(HWND peer, DWORD style, bool extended);
bool ComboBoxDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
QWidget* CreateSlider(HWND peer, DWORD style);
bool SliderDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
QWidget* CreateDateTimePicker(HWND peer, DWORD style);
bool DateTimeDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// A BS_OWNERDRAW button: a push button whose face comes from WM_DRAWITEM to its parent.
QAbstractButton* CreateOwnerDrawnButton(HWND peer);

// WM_COMMAND from the control to its parent with the control's id and `code`.
void NotifyParentCommand(HWND peer, WORD code);
// The image at `index` of the list, null when there is none.
QImage ImageListImage(HIMAGELIST list, int index);

} // namespace ardeno::detail
