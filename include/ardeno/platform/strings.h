// String resources: texts a host registers under numeric ids (its string table) and looks up
// again by id, as tools and menu items name their tips.
#pragma once

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/types.h>

namespace ardeno {

// Registers (or replaces) the text of string resource `id`; an empty text removes it.
void RegisterStringResource(UINT id, const CString& text);

} // namespace ardeno

// The text of string resource `id` into `buffer` (cut to maxCount - 1 bytes); its length, 0
// when there is none.
int LoadString(HINSTANCE instance, UINT id, LPTSTR buffer, int maxCount);
// The whole text of string resource `id`; FALSE (and an empty text) when there is none.
BOOL AfxLoadString(UINT id, CString& text);
