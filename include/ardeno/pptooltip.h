// CPPToolTip: a rich tooltip window. It shows tips whose text is the library's small HTML
// dialect for regions of the host's windows (tools), for menu items and on demand (help tips).
// The window is a borderless top-most pop-up shaped by a region (a rounded rectangle with an
// optional pointed anchor) with a filled background, a border, a drop shadow and transparency
// that may fade in and out.
//
// A host makes one tooltip per top-level window (Create), registers tools (AddTool) and hands it
// its mouse and key messages (RelayEvent, usually from PreTranslateMessage). The tooltip keeps
// copies of the tool records, never pointers into host data.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/menu.h>
#include <ardeno/platform/wnd.h>

#include <map>
#include <memory>
#include <vector>

class CPPHtmlDrawer;
namespace ardeno::detail {
struct TooltipPaintCache;
} // namespace ardeno::detail

// ---- The tool record ---------------------------------------------------------------------
/// Which of the optional fields of a record apply; a field whose bit is clear takes the tooltip's
/// default when the tip is shown.
constexpr UINT PPTOOLTIP_MASK_STYLES = 0x01;
constexpr UINT PPTOOLTIP_MASK_EFFECT = 0x02; // effect and granularity
constexpr UINT PPTOOLTIP_MASK_COLORS = 0x04;
constexpr UINT PPTOOLTIP_MASK_DIRECTION = 0x08;
constexpr UINT PPTOOLTIP_MASK_BEHAVIOUR = 0x10;
constexpr UINT PPTOOLTIP_MASK_TRANSPARENCY = 0x20;

/// Behaviour bits (the tooltip's default and per tool).
constexpr UINT PPTOOLTIP_BEHAVE_REPEAT = 0x01;      // a move within the tool shows it again after the delay
constexpr UINT PPTOOLTIP_BEHAVE_TRACK = 0x02;       // the tip follows the cursor within the tool
constexpr UINT PPTOOLTIP_BEHAVE_STAY = 0x04;        // the tip stays while the cursor moves within the tool
constexpr UINT PPTOOLTIP_BEHAVE_OVER_TIP = 0x08;    // the tip stays while the cursor is over it
constexpr UINT PPTOOLTIP_BEHAVE_NO_AUTOPOP = 0x10;  // no hiding after the auto-pop delay

/// Directions: the high digit names the tip's edge that carries the anchor, the low digit where
/// the anchor sits on it.
constexpr UINT PPTOOLTIP_TOPEDGE_LEFT = 0x00; // below the point
constexpr UINT PPTOOLTIP_TOPEDGE_RIGHT = 0x01;
constexpr UINT PPTOOLTIP_TOPEDGE_CENTER = 0x02;
constexpr UINT PPTOOLTIP_BOTTOMEDGE_LEFT = 0x10; // above the point
constexpr UINT PPTOOLTIP_BOTTOMEDGE_RIGHT = 0x11;
constexpr UINT PPTOOLTIP_BOTTOMEDGE_CENTER = 0x12;
constexpr UINT PPTOOLTIP_LEFTEDGE_TOP = 0x20; // right of the point
constexpr UINT PPTOOLTIP_LEFTEDGE_BOTTOM = 0x21;
constexpr UINT PPTOOLTIP_LEFTEDGE_VCENTER = 0x22;
constexpr UINT PPTOOLTIP_RIGHTEDGE_TOP = 0x30; // left of the point
constexpr UINT PPTOOLTIP_RIGHTEDGE_BOTTOM = 0x31;
constexpr UINT PPTOOLTIP_RIGHTEDGE_VCENTER = 0x32;

struct ARDENO_API tagPPTOOLTIP_INFO {
    UINT toolId = 0;       // control or command id; finds the tool again
    RECT bounds{0, 0, 0, 0}; // in the tool window's client coordinates; empty: the whole window
    CString text;          // the tip's text (HTML dialect)
    UINT mask = 0;         // PPTOOLTIP_MASK_…
    DWORD styles = 0;      // reserved
    DWORD direction = 0;   // PPTOOLTIP_…EDGE_…
    DWORD effect = 0;      // background effect code
    DWORD behaviour = 0;   // PPTOOLTIP_BEHAVE_…
    BYTE granularity = 0;  // of the effect
    BYTE transparency = 0; // 0 opaque .. 100 invisible
    COLORREF colorBegin = 0;
    COLORREF colorMiddle = 0;
    COLORREF colorEnd = 0;
};
using PPTOOLTIP_INFO = tagPPTOOLTIP_INFO;

// ---- Settings ------------------------------------------------------------------------------
/// Entries of the size table (SetSize, GetSize).
constexpr int PPTTSIZE_ROUND_CX = 0;       // corner ellipse
constexpr int PPTTSIZE_ROUND_CY = 1;
constexpr int PPTTSIZE_MARGIN_CX = 2;      // around the text
constexpr int PPTTSIZE_MARGIN_CY = 3;
constexpr int PPTTSIZE_ANCHOR_WIDTH = 4;   // base of the anchor
constexpr int PPTTSIZE_ANCHOR_HEIGHT = 5;  // how far it sticks out
constexpr int PPTTSIZE_ANCHOR_MARGIN = 6;  // from the end of its edge
constexpr int PPTTSIZE_OFFSET_CX = 7;      // kept, not used by the layout
constexpr int PPTTSIZE_OFFSET_CY = 8;
constexpr int PPTTSIZE_COUNT = 9;

/// Delay kinds (SetDelayTime, GetDelayTime).
constexpr UINT TTDT_AUTOPOP = 2;
constexpr UINT TTDT_INITIAL = 3;
constexpr UINT PPTOOLTIP_TIME_FADEIN = 4;    // interval of a fade-in step
constexpr UINT PPTOOLTIP_TIME_FADEOUT = 5;   // interval of a fade-out step
constexpr UINT PPTOOLTIP_TIME_ANIMATION = 6; // period of the animation timer (set only)

/// Where a menu item's tip points (MenuToolPosition): horizontally and vertically.
constexpr UINT PPTOOLTIP_MENU_RIGHT = 0x01;
constexpr UINT PPTOOLTIP_MENU_CENTER = 0x02;
constexpr UINT PPTOOLTIP_MENU_BOTTOM = 0x10;
constexpr UINT PPTOOLTIP_MENU_VCENTER = 0x20;

/// States (GetTooltipState) and kinds of tip.
constexpr int PPTOOLTIP_STATE_HIDDEN = 0;
constexpr int PPTOOLTIP_STATE_APPEARING = 1;
constexpr int PPTOOLTIP_STATE_SHOWN = 2;
constexpr int PPTOOLTIP_STATE_DISAPPEARING = 3;
constexpr int PPTOOLTIP_TOOL_NORMAL = 0;
constexpr int PPTOOLTIP_TOOL_HELP = 1;
constexpr int PPTOOLTIP_TOOL_MENU = 2;

// ---- Messages ------------------------------------------------------------------------------
/// The notification code sent to the notify window before a tip shows (WM_NOTIFY with
/// NM_PPTOOLTIP_DISPLAY); the receiver may change the record.
constexpr UINT PPTOOLTIP_NOTIFY_DISPLAY = 0x464;
/// Sent to the tooltip when the link under the cursor changes (it repaints).
constexpr UINT PPTOOLTIP_MSG_REPAINT = 0x465;

struct ARDENO_API NM_PPTOOLTIP_DISPLAY {
    NMHDR hdr;
    HWND hwndTool;        // the window of the tool about to be shown (null for help tips)
    LPPOINT pt;           // where the tip points, screen coordinates
    PPTOOLTIP_INFO* ti;   // the record about to be shown
};

/// A rich tooltip window: tips in the library's small HTML dialect for regions of the host's
/// windows (tools), for menu items and on demand (help tips).
///
/// Make one per top-level window (Create), register tools (AddTool) and relay the window's mouse
/// and key messages (RelayEvent, usually from PreTranslateMessage). The tooltip keeps copies of
/// the tool records, never pointers into host data. It lives on the UI thread.
class ARDENO_API CPPToolTip : public CWnd {
    DECLARE_DYNAMIC(CPPToolTip)

public:
    CPPToolTip();
    ~CPPToolTip() override;

    using CWnd::Create;
    /// Makes the window (top-most tool window, owned by `pParentWnd`) with the balloon or the
    /// rectangular sizes, and starts the animation timer. Non-zero on success.
    BOOL Create(CWnd* pParentWnd, BOOL bBalloon = TRUE);
    BOOL DestroyWindow() override;

    // ---- Tools -------------------------------------------------------------------------------
    /// A record whose bounds equal those of a record of the same window replaces it.
    void AddTool(CWnd* pWnd, PPTOOLTIP_INFO& ti);
    void AddTool(CWnd* pWnd, LPCTSTR text, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, UINT textId, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, LPCTSTR text, HICON icon, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, UINT textId, HICON icon, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, LPCTSTR text, UINT iconId, CSize& iconSize, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, UINT textId, UINT iconId, CSize& iconSize, LPCRECT bounds = nullptr, UINT toolId = 0);
    void AddTool(CWnd* pWnd, LPCTSTR text, UINT bitmapId, COLORREF mask, CSize& size, LPCRECT bounds = nullptr,
                 UINT toolId = 0);
    /// With a rectangle: the window's record with equal bounds; without: all of the window's.
    void RemoveTool(CWnd* pWnd, LPCRECT bounds = nullptr);
    void DelTool(CWnd* pWnd, UINT toolId = 0);
    void RemoveAllTools();
    BOOL GetToolInfo(PPTOOLTIP_INFO& ti, CWnd* pWnd, UINT toolId = 0);
    BOOL GetToolInfo(PPTOOLTIP_INFO& ti, CWnd* pWnd, LPCRECT bounds);
    /// Replaces the text of that record; the record becomes the pending tool.
    void UpdateTipText(LPCTSTR text, CWnd* pWnd, UINT toolId = 0);
    void UpdateTipText(UINT textId, CWnd* pWnd, UINT toolId = 0);
    void SetToolRect(CWnd* pWnd, UINT toolId, LPCRECT bounds);

    // ---- Events ------------------------------------------------------------------------------
    /// Mouse moves find the tool under the cursor and request its tip; clicks, the wheel and
    /// keys pop it. Always 0.
    BOOL RelayEvent(MSG* pMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Help tips ---------------------------------------------------------------------------
    /// Shown at once at the point (screen coordinates) until a click, a key, HideTooltip or the
    /// application's deactivation; mouse moves leave them.
    void ShowHelpTooltip(LPPOINT pt, PPTOOLTIP_INFO& ti);
    void ShowHelpTooltip(LPPOINT pt, LPCTSTR text, HICON icon = nullptr);
    void ShowHelpTooltip(LPPOINT pt, UINT textId, HICON icon = nullptr);
    void ShowHelpTooltip(LPPOINT pt, LPCTSTR text, UINT iconId, CSize& iconSize);
    void ShowHelpTooltip(LPPOINT pt, UINT textId, UINT iconId, CSize& iconSize);
    void HideTooltip();

    // ---- Menus -------------------------------------------------------------------------------
    /// The host calls them from its own menu-select and enter-idle handlers.
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);
    void OnEnterIdle(UINT reason, CWnd* who);
    void MenuToolPosition(UINT position = PPTOOLTIP_MENU_RIGHT | PPTOOLTIP_MENU_BOTTOM) { m_nMenuToolPosition = position; }
    UINT GetMenuToolPosition() const { return m_nMenuToolPosition; }

    // ---- Appearance --------------------------------------------------------------------------
    void SetColorBk(COLORREF color) { SetColorBk(color, color, color); }
    void SetColorBk(COLORREF begin, COLORREF end) { SetColorBk(begin, begin, end); }
    void SetColorBk(COLORREF begin, COLORREF middle, COLORREF end);
    void SetEffectBk(UINT effect, BYTE granularity = 5);
    /// The border is drawn only when the brush, the width and the height are all non-zero.
    void SetBorder(COLORREF color, int width = 1, int height = 1);
    void SetBorder(HBRUSH brush, int width = 1, int height = 1); // the tooltip takes the brush over
    void HideBorder();
    void SetTransparency(BYTE transparency); // above 100 is ignored
    BYTE GetTransparency() const { return m_nTransparency; }
    void SetTooltipShadow(int offsetX, int offsetY, BYTE darkenPercent = 50, BOOL gradient = TRUE, int depthX = 7,
                          int depthY = 7);
    void SetImageShadow(int offsetX, int offsetY, BYTE darkenPercent = 50, BOOL gradient = TRUE, int depthX = 7,
                        int depthY = 7);
    void SetSize(int index, int value);
    int GetSize(int index) const;
    void SetDefaultSizes(BOOL balloon = TRUE);
    void SetDirection(UINT direction = PPTOOLTIP_BOTTOMEDGE_LEFT) { m_nDirection = direction; }
    UINT GetDirection() const { return m_nDirection; }
    void SetBehaviour(UINT behaviour = 0) { m_nBehaviour = behaviour; }
    UINT GetBehaviour() const { return m_nBehaviour; }
    void SetDelayTime(UINT kind, UINT milliseconds);
    UINT GetDelayTime(UINT kind) const;
    void SetMaxTipWidth(int width);
    void SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask = RGB(255, 0, 255));
    void SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask = RGB(255, 0, 255));
    void EnableEscapeSequences(BOOL enable);
    /// Null restores the built-in sheet.
    void SetCssStyles(LPCTSTR styles = nullptr);
    void SetCssStyles(UINT resourceId, LPCTSTR libraryPath = nullptr);
    CString GetCssStyles() const;
    void SetTextStyle(LPCTSTR selector, LPCTSTR declarations);

    // ---- Notification and links --------------------------------------------------------------
    void SetNotify(HWND hWnd);
    void SetNotify(BOOL parent = TRUE);
    BOOL GetNotify() const { return m_hNotifyWnd != nullptr; }
    /// The window the tooltip belongs to (the notify window of SetNotify(TRUE)).
    using CWnd::SetParent;
    void SetParent(HWND hWnd);
    void EnableHyperlink(BOOL enable = TRUE) { m_bHyperlinkEnabled = enable; }
    void SetCallbackHyperlink(HWND hWnd, UINT message, LPARAM lParam = 0);
    /// Tips that describe the window under the cursor, for whoever builds the host's windows.
    void SetDebugMode(BOOL debug = TRUE) { m_bDebugMode = debug; }

    // ---- Queries -----------------------------------------------------------------------------
    int GetTooltipState() const { return m_nTooltipState; }
    BOOL IsVisible() const;
    /// The window of the menu that runs now, null without one.
    CWnd* GetRunningMenuWnd() const;
    static int GetVersionI() { return 34; }
    static CString GetVersionC() { return "2.2 beta"; }

    // ---- Message handlers --------------------------------------------------------------------
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnActivateApp(BOOL active);
    LRESULT OnRepaintWindow(WPARAM wParam, LPARAM lParam);

protected:
    enum TimerId : UINT_PTR { kTimerShow = 256, kTimerHide = 257, kTimerFadeIn = 258, kTimerFadeOut = 259, kTimerAnimation = 260 };

    /// One tool as the tooltip keeps it: the window it belongs to, the record and the kind.
    struct ToolSlot {
        HWND hWnd = nullptr;
        int type = PPTOOLTIP_TOOL_NORMAL;
        PPTOOLTIP_INFO info;
    };

    virtual void OnDrawBorder(CDC* pDC, CRgn* pRgn);

    /// Tool search.
    BOOL FindTool(CPoint& pt, ToolSlot& found);
    CWnd* GetWndFromPoint(CPoint& pt, BOOL bGetDisabled = TRUE, BOOL bWithoutTool = FALSE) const;
    BOOL IsComboBoxControl(CWnd* pWnd, UINT style) const;
    BOOL IsCursorOverTooltip() const;
    /// Whether a screen point lies on the visible tip's shape.
    BOOL IsPointOverTooltip(CPoint screen) const;
    /// Request, show, hide.
    void SetNewTooltip(HWND hWnd, const PPTOOLTIP_INFO& ti, BOOL bDelay = TRUE, int type = PPTOOLTIP_TOOL_NORMAL);
    void PrepareDisplayTooltip(LPPOINT pt);
    void OutputTooltipOnScreen(LPPOINT pt);
    void SendNotify(LPPOINT pt, PPTOOLTIP_INFO& ti);
    void SetAutoPopTimer();
    void KillTimers(UINT_PTR id = 0);
    void Pop();
    void FreeResources();
    void StartHiding();
    void FinishHiding();
    /// Layout.
    DWORD GetTooltipDirection(DWORD direction, const CPoint& pt, CPoint& anchor, CRect& windowRect, CRect& textRect);
    HRGN GetTooltipRgn(DWORD direction, int x, int y, int width, int height);
    void OnRedrawTooltip(CDC* pDC, BYTE transparency);
    /// Debug mode.
    CString GetDebugInfoTool(CPoint& pt);
    CString CreateDebugCell(const CString& title, LPCTSTR value);
    CString GetMaxDebugString(LPCTSTR value);

    static CString LoadStringPart(UINT id, int part);

    CWnd* m_pParentWnd = nullptr;
    HWND m_hNotifyWnd = nullptr;
    std::map<HWND, std::vector<PPTOOLTIP_INFO>> m_ToolMap;

    /// Defaults of the tips.
    COLORREF m_clrBegin = 0;
    COLORREF m_clrMid = 0;
    COLORREF m_clrEnd = 0;
    UINT m_nEffect = 0;
    BYTE m_nGranularity = 0;
    UINT m_nDirection = PPTOOLTIP_BOTTOMEDGE_LEFT;
    UINT m_nBehaviour = 0;
    BYTE m_nTransparency = 0;
    DWORD m_nStyles = 0;
    std::unique_ptr<CBrush> m_pBorderBrush;
    int m_nBorderWidth = 0;
    int m_nBorderHeight = 0;
    int m_nSizes[PPTTSIZE_COUNT] = {};
    /// Shadow of the tip.
    int m_nShadowOffsetX = 6;
    int m_nShadowOffsetY = 6;
    int m_nShadowDepthX = 7;
    int m_nShadowDepthY = 7;
    BYTE m_nShadowDarkness = 50;
    BOOL m_bShadowGradient = TRUE;
    /// Delays in milliseconds.
    UINT m_nTimeAutoPop = 5000;
    UINT m_nTimeInitial = 500;
    UINT m_nTimeFadeIn = 0;
    UINT m_nTimeFadeOut = 0;
    UINT m_nTimeAnimation = 100;
    BOOL m_bFadeInEnabled = TRUE;
    BOOL m_bFadeOutEnabled = TRUE;
    BOOL m_bHyperlinkEnabled = TRUE;
    BOOL m_bDebugMode = FALSE;
    UINT m_nMenuToolPosition = 0;

    /// Runtime state.
    int m_nTooltipState = PPTOOLTIP_STATE_HIDDEN;
    BYTE m_nCurrentTransparency = 0;
    CPoint m_ptOriginal{-1, -1}; // the last cursor point, screen coordinates
    ToolSlot m_tiDisplayed;
    ToolSlot m_tiNext;
    BOOL m_bNextPending = FALSE;
    BOOL m_bDelayNextTool = FALSE;
    BOOL m_bLastWasMenu = FALSE;
    CRect m_rcTipArea;     // the text, in window coordinates
    CRect m_rcTooltip;     // the window without its shadow, window coordinates
    CRect m_rcBoundsTooltip; // the window on the screen
    CPoint m_ptAnchor;     // the anchor point inside the window
    DWORD m_dwShownDirection = 0;
    CRgn m_rgnTooltip;     // the body and the anchor
    CRgn m_rgnShadow;      // the window's shape: the body and its shadow
    std::unique_ptr<CPPHtmlDrawer> m_pDrawer;
    std::unique_ptr<ardeno::detail::TooltipPaintCache> m_pPaint;
};
