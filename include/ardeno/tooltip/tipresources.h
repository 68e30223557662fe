// Where tooltip text finds the pictures and strings it names by number. A tooltip may show
// "<bmp idres=5>", "<icon srcdll=tools.so iddll=3>", "<string idres=7>" or "<bmp handle=0x2>":
// the host says here what those numbers are. Nothing is ever loaded from a library file named
// by the text; a name that no source was registered under shows nothing.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/wnd.h>

#include <functional>
#include <string>

namespace ardeno {

/// Fills `imageBytes` with an image file (PNG, BMP, JPEG, ...) for the picture number; false when
/// there is none. Only images are read from the bytes.
using PictureSource = std::function<bool(UINT id, std::string& imageBytes)>;
/// Fills `text` (in the active code page) for the string number; false when there is none.
using StringSource = std::function<bool(UINT id, CString& text)>;

/// `library` names the source as tooltip text does ("srcdll"); an empty or null name is the
/// application's own, used by "idres". Without an application source, "idres" pictures come from
/// the library's own resources. An empty function removes the source.
ARDENO_API void SetPictureSource(LPCTSTR library, PictureSource source);
ARDENO_API void SetStringSource(LPCTSTR library, StringSource source);

/// A picture and a string of a source ("" or null: the application's); false when there is none.
ARDENO_API bool LoadSourcePicture(LPCTSTR library, UINT id, std::string& imageBytes);
ARDENO_API bool LoadSourceString(LPCTSTR library, UINT id, CString& text);

/// Handles that tooltip text may name with "handle=N": the number returned (never 0) stands for
/// the bitmap or icon until it is removed. The caller keeps the object alive while it is
/// registered. A number that was not returned here shows nothing, whatever the text says.
ARDENO_API UINT RegisterTipBitmap(HBITMAP bitmap);
ARDENO_API UINT RegisterTipIcon(HICON icon);
ARDENO_API void UnregisterTipHandle(UINT handle);
ARDENO_API HBITMAP FindTipBitmap(UINT handle);
ARDENO_API HICON FindTipIcon(UINT handle);

} // namespace ardeno
