// Drawing steps shared by fixed and normal cells: the library's small pictures, the text
// layouts of the format word, the memo mark and the walk to a merged block's first visible
// member.
#pragma once

#include <ardeno/gridctrl.h>

namespace ardeno::detail {

// A grid-specific bit of the format word: the text is laid out as lines cut at line feeds.
constexpr UINT kMultiLineFormat = 0x1000000;

// Pictures of the library's resources.
constexpr UINT kBitmapComboDown = 17129;
constexpr UINT kBitmapUserDialog = 17130;
constexpr UINT kBitmapRadioOff = 17131;
constexpr UINT kBitmapRadioOn = 17132;
constexpr UINT kBitmapCheckOff = 17133;
constexpr UINT kBitmapCheckOn = 17134;
constexpr UINT kBitmapTreeCollapsed = 17135;
constexpr UINT kBitmapTreeExpanded = 17136;
constexpr UINT kBitmapTreeChild = 17137;
constexpr UINT kBitmapTreeLastChild = 17138;
constexpr UINT kBitmapBrowse = 17139;
constexpr int kPictureSize = 16;

// Copies a 16 x 16 area from the top-left corner of the bitmap resource to (x, y); where the
// bitmap is smaller, the target keeps what it had. FALSE when the resource is missing.
bool CopyPicture(CDC* pDC, UINT bitmapId, int x, int y);
// Stretches the whole bitmap resource into the area.
bool StretchPicture(CDC* pDC, UINT bitmapId, int x, int y, int width, int height);
// Copies a cell's own bitmap unscaled, centred in the (inclusive) rectangle.
void CopyBitmapCentred(CDC* pDC, CBitmap* bitmap, const RECT& rect);

// The check box or radio picture of a cell at the left of `rect`, which then loses the room
// the picture takes (margin + 16).
void DrawCheckPicture(CDC* pDC, UINT bitmapId, bool textEmpty, int margin, CRect& rect);

// Draws the text by the format word: as a centred block of lines with the multi-line bit, as a
// centred block of (bytes x line height / 2) with word break, otherwise as it stands.
void DrawCellText(CDC* pDC, const CString& text, CRect rect, UINT format);

// The red triangle in the top-right corner of a cell with a memo.
void DrawMemoMark(CDC* pDC, const RECT& rect);

// Walks from the cell towards its merged block's head; the earliest visible member on the way
// (the cell itself when no earlier member is visible).
CCellID FirstVisibleMergeMember(const CGridCtrl& grid, int nRow, int nCol);

} // namespace ardeno::detail
