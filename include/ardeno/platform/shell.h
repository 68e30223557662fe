// The shell's folder browser on the toolkit's folder chooser. SHBrowseForFolder runs a modal
// window (a Folder request of the modal runner, ardeno::RunModal) that shows the record's title,
// the folder chooser and, with BIF_STATUSTEXT, a status line. While it runs the record's callback
// hears BFFM_INITIALIZED once and BFFM_SELCHANGED at every change of the selection, and may send
// the browser window BFFM_SETSELECTIONA, BFFM_SETSTATUSTEXTA and BFFM_ENABLEOK.
//
// An item list here names one item by its path; only an absolute path of the file system is one
// (SHGetPathFromIDList fails for anything else). Item lists that SHBrowseForFolder and
// ILCreateFromPath return are the caller's, freed with ILFree; those handed to the
// callback live for the call only.
//
// A hook answering the Folder request finds the browser window in `dialog`: it may send it the
// messages above (a selection so made is reported to the callback as the user's would be) and
// answer IDOK, with `path` set or else for the selection the browser holds.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/wnd.h>

constexpr int MAX_PATH = 260;

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct ARDENO_API BROWSEINFO {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPTSTR pszDisplayName; // MAX_PATH bytes: receives the chosen item's name
    LPCTSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
using LPBROWSEINFO = BROWSEINFO*;

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x0002;
constexpr UINT BIF_STATUSTEXT = 0x0004;
constexpr UINT BIF_RETURNFSANCESTORS = 0x0008;
constexpr UINT BIF_EDITBOX = 0x0010;
constexpr UINT BIF_VALIDATE = 0x0020;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;

/// Callback messages and the messages the browser window takes.
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
constexpr UINT BFFM_ENABLEOK = WM_USER + 101;
constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;

/// The chosen item, or null when the user cancelled.
ARDENO_API LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO bi);
/// Copies the item's path into `path` (MAX_PATH bytes); FALSE, with `path` empty, for an item
/// without a path of the file system or with one too long for the buffer.
ARDENO_API BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPTSTR path);
/// An item list for a path (code page text).
ARDENO_API LPITEMIDLIST ILCreateFromPath(LPCTSTR path);
ARDENO_API void ILFree(LPITEMIDLIST pidl);
