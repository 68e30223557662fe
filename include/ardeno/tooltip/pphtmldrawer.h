// CPPHtmlDrawer: measures and draws the tooltips' small HTML dialect with its CSS-like styles
// into a device context, reports the hyperlinks under the mouse and opens them.
//
// The dialect is tag-based like HTML but is not HTML: tag names match exactly, unknown tags are
// skipped, a closing tag undoes only the innermost matching opening tag, and some tags toggle
// rather than set. Text is measured (Measure) and then drawn (Render) by the same layout; the
// line records of the measure pass steer the draw pass, so the text must be measured again
// whenever it changes.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/dc.h>
#include <ardeno/platform/types.h>
#include <ardeno/platform/wnd.h>
#include <ardeno/tooltip/ppdrawmanager.h>

#include <memory>
#include <vector>

namespace ardeno::detail {
struct HtmlDrawerData;
class HtmlLayout;
}

/// A window message sent back to the host: hyperlink callbacks and hot-area changes.
struct ARDENO_API PPHTML_CALLBACK {
    HWND hWnd = nullptr;
    UINT nMessage = 0;
    LPARAM lParam = 0;
};

/// One drawn piece of a hyperlink.
struct ARDENO_API PPHTML_HOTAREA {
    CRect rect;
    int nKind = 0; // 1 "href" (an address), 2 "msg" (a message for the host)
    CString sTarget;
    int nLink = 0; // links are numbered in text order from 0
};

/// One laid-out line, as the measure pass found it.
struct ARDENO_API PPHTML_LINE {
    int nWidth = 0;
    int nHeight = 0;
    int nPercent = 0; // width given as a percentage of the available width (rules)
    int nAlign = 0;   // 0 left, 1 centre, 2 right, 3 justify
    int nBlanks = 0;
    BOOL bWrapped = FALSE;
    int nAscent = 0; // where the baseline lies below the top of the line
};

class ARDENO_API CPPHtmlDrawer {
public:
    static constexpr int kLinkNone = -2;
    static constexpr int kKindHref = 1;
    static constexpr int kKindMessage = 2;

    CPPHtmlDrawer();
    ~CPPHtmlDrawer();
    CPPHtmlDrawer(const CPPHtmlDrawer&) = delete;
    CPPHtmlDrawer& operator=(const CPPHtmlDrawer&) = delete;

    /// Stores and lays out the text; the size it needs (with 1 added to both sides), at most the
    /// maximum width wide when one is set.
    void Measure(CDC* pDC, LPCTSTR text, LPSIZE size);
    /// Draws the measured text into the rectangle; nothing when the text is empty.
    void Render(CDC* pDC, LPCRECT rect);

    /// Null installs the built-in sheet; otherwise the sheet is replaced by the text.
    void SetStyleSheet(LPCTSTR text);
    CString GetStyleSheet() const;
    /// Adds or replaces one rule of the sheet.
    void SetTextStyle(LPCTSTR selector, LPCTSTR declarations);
    /// The declarations of a selector (looked up in lower case); empty when there is none.
    CString GetTextStyle(LPCTSTR selector) const;

    /// Hyperlinks. Hot areas are in the coordinates the text was last drawn in (Render's
    /// context). The index of the hot area under the point, or -1.
    int HitTestHotArea(POINT point) const;
    /// The cursor moved to the point: follows the hot link (sending the hot-area callback when it
    /// changes) and shows the hand over a link; TRUE when the point is over a link with a target.
    BOOL OnSetCursor(POINT point);
    /// Activates the link under the point; TRUE when there was one with a target.
    BOOL OnLButtonDown(POINT point);
    /// Opens the address through the desktop's handler.
    void OpenUrl(LPCTSTR url, int showCommand = SW_SHOW);
    int GetHotLink() const;
    const std::vector<PPHTML_HOTAREA>& GetHotAreas() const;
    const std::vector<PPHTML_LINE>& GetLines() const;

    /// Moves the animated pictures on by one tick; TRUE when a frame changed.
    BOOL AdvanceAnimation();

    /// Settings.
    /// The image strip of "ilst" pictures: the library's bitmap resource, or a bitmap (copied),
    /// cut into pictures cx wide; pixels of the mask colour are transparent.
    void SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask);
    void SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask);
    void SetImageShadow(int offsetX, int offsetY, BYTE darkenPercent, BOOL gradient, int depthX, int depthY);
    void EnableEscapeSequences(BOOL enable);
    /// 0: no wrapping.
    void SetMaxWidth(int width);
    int GetMaxWidth() const;
    /// Kind-2 links send this message with the target text's address and the parameter.
    void SetCallbackHyperlink(HWND hWnd, UINT message, LPARAM lParam = 0);
    /// Hot-link changes send this message with the new link number (-2: none) and the parameter.
    void SetCallbackRepaint(HWND hWnd, UINT message, LPARAM lParam = 0);

    CPPDrawManager* GetDrawManager();

private:
    friend class ardeno::detail::HtmlLayout;
    void SendHotLinkChange(int link);

    std::unique_ptr<ardeno::detail::HtmlDrawerData> m_pData;
};
