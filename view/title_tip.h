// CTitleTip: the thin-bordered top-most pop-up that shows a cell's whole text over the cell when
// it does not fit. While it shows it holds the mouse capture; leaving the hover rectangle, a
// click or a key hides it and hands the message on to the window below, as if the tip had not
// been there.
#pragma once

#include <ardeno/platform/wnd.h>

#include <vector>

class CTitleTip : public CWnd {
public:
    CTitleTip();
    ~CTitleTip() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    using CWnd::Create;
    // Makes the (hidden) pop-up for the window it belongs to.
    virtual BOOL Create(CWnd* pParentWnd);

    // Shows the text over `rectTitle` (the parent's client coordinates) when it does not fit
    // there; the pointer may then roam `hoverRect` (null: the title rectangle, inclusive edges).
    // Null `font`: the parent's font.
    void Show(CRect rectTitle, LPCTSTR text, int xoffset = 0, LPRECT hoverRect = nullptr, const LOGFONT* font = nullptr);
    void Hide();

    void OnMouseMove(UINT flags, CPoint point) override;
    void OnPaint() override;

protected:
    // Posts the message to the window under the screen point, as a client message there or as
    // its non-client counterpart with the hit-test code.
    void ForwardToWindowBelow(UINT message, WPARAM flags, CPoint screen, UINT nonClientMessage);

    CWnd* m_pParentWnd = nullptr;
    CRect m_rectHover;
    // What the tip shows: its lines (or the one padded text) and the font they use.
    std::vector<CString> m_lines;
    int m_nLineHeight = 0;
    LOGFONT m_font{};
    bool m_bHasFont = false;
};
