// The picker window of the demo.
#include "pickers.h"

#include <ardeno/colorpickers.h>
#include <ardeno/gridctrl.h>

#include <cstdio>

namespace griddemo {
namespace {

enum : UINT { kCadColors = 101, kPopup, kResult };

class PickerWindow : public CWnd {
public:
    bool Open()
    {
        if (!CreateEx(0, nullptr, "ardeno pickers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(120, 120, 560, 420), nullptr, 0))
            return false;
        m_cad.Create("CAD colours...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 36), this, kCadColors);
        m_popup.Create("Colour pop-up...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 44, 150, 70), this, kPopup);
        m_result.Create("", WS_CHILD | WS_VISIBLE, CRect(170, 10, 430, 36), this, kResult);
        return true;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
        switch (LOWORD(wParam)) {
        case kCadColors: OpenCadColors(); return TRUE;
        case kPopup: OpenPopup(); return TRUE;
        default: return CWnd::OnCommand(wParam, lParam);
        }
    }

private:
    void Show(const char* what, const CString& detail, COLORREF colour)
    {
        CString text;
        text.Format("%s: %s (#%02X%02X%02X)", what, static_cast<const char*>(detail), GetRValue(colour), GetGValue(colour),
                    GetBValue(colour));
        m_result.SetWindowText(text);
        std::printf("%s\n", static_cast<const char*>(text));
        m_colour = colour;
    }

    void OpenCadColors()
    {
        CCadSelColorDlg dialog(this);
        dialog.m_color = m_colour;
        if (dialog.DoModal() == IDOK) Show("CAD colour", dialog.m_strColor, dialog.m_color);
    }

    void OpenPopup()
    {
        CColorBtnDlg popup(this);
        popup.m_color = m_colour;
        popup.m_pButton = &m_popup;
        if (popup.DoModal() == IDOK) Show("pop-up colour", "", popup.m_color);
    }

    CButton m_cad;
    CButton m_popup;
    CStatic m_result;
    COLORREF m_colour = RGB(255, 0, 0);
};

} // namespace

int ShowPickers()
{
    PickerWindow window;
    if (!window.Open()) return 1;
    std::printf("picker window open; close it to end the demo\n");
    ardeno::RunMessageLoop();
    return 0;
}

} // namespace griddemo
