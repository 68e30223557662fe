// What the tooltip asks of the text it shows: its size, its drawing, the links under a point
// and the animation tick. This drawer lays the text out plainly (tags dropped, line breaks kept);
// the HTML drawer takes its place behind the same calls.
#pragma once

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/types.h>

#include <vector>

class CDC;

namespace ardeno::detail {

class TooltipTextDrawer {
public:
    // Stores the text and returns its size in pixels on `dc`; (0, 0) for an empty text.
    CSize Measure(CDC* dc, const CString& text);
    // Draws the stored text into the rectangle.
    void Render(CDC* dc, const CRect& rect);
    // The link under the point (tooltip window coordinates), -1 when there is none.
    int HitTestHotArea(CPoint point) const;
    // Follows the link under the point; false when there is none.
    bool ActivateLink(CPoint point);
    // True when an animated picture changed its frame.
    bool AdvanceAnimation() { return false; }
    void SetMaxWidth(int width) { maxWidth_ = width > 0 ? width : 0; }
    void EnableEscapeSequences(bool enable) { escapes_ = enable; }
    void SetStyleSheet(const char* sheet) { sheet_ = sheet ? sheet : ""; }
    const CString& GetStyleSheet() const { return sheet_; }
    void SetTextStyle(const char*, const char*) {}
    void SetImageShadow(int, int, BYTE, bool, int, int) {}
    void SetImageList(UINT, int, int, int, COLORREF) {}
    void SetImageList(void*, int, int, int, COLORREF) {}
    void SetCallbackHyperlink(HWND, UINT, LPARAM) {}

private:
    std::vector<CString> lines_;
    int lineHeight_ = 0;
    int maxWidth_ = 0;
    bool escapes_ = true;
    CString sheet_;
};

} // namespace ardeno::detail
