// The single-line edit control ("EDIT" without ES_MULTILINE) on QLineEdit: selection and limit
// in code-page bytes, typing by sent WM_CHAR, the EN_ notifications.
#pragma once

#include <ardeno/platform/wnd.h>

#include <QString>

class QWidget;

namespace ardeno::detail {

QWidget* CreateLineEdit(HWND peer, DWORD style, const QString& caption);
// The edit's own processing of a message; false when the message is not one of its own.
bool LineEditDefault(HWND peer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Byte offsets of the code page against positions in the toolkit's Unicode text.
int ByteOffsetOf(const QString& text, int index);
int IndexOfByteOffset(const QString& text, int offset);

} // namespace ardeno::detail
