// The texts of tools and help tips that carry a picture: a one-row table with the picture in
// the first cell and the text in the second.
#pragma once

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/wnd.h>

namespace ardeno::detail {

// The text alone when there is no icon.
CString TextWithIcon(LPCTSTR text, HICON icon);
CString TextWithIconResource(LPCTSTR text, UINT iconId, const CSize& size);
CString TextWithBitmapResource(LPCTSTR text, UINT bitmapId, COLORREF mask, const CSize& size);

} // namespace ardeno::detail
