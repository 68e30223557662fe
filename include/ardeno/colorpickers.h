// Colour pickers keyed to the CAD colour index (0 to 255, with the logical words BYLAYER and
// BYCOLOR): the CAD colour dialog, the small colour pop-up with the process's twenty recently used
// colours, the colour button that opens the pop-up over a cell, and the in-place colour list.
// The grid opens the button and the list for its colour cells; hosts may use every one of them.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/controls.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/imagelist.h>
#include <ardeno/platform/modal.h>

class CArchive;

/// Sent by the colour button to its owner (or else its parent) when the user has picked: the
/// colour in wParam (0x8E2).
constexpr UINT WM_COLORBTN_CHANGE = WM_USER + 1250;

/// The CAD colour dialog (dialog 16997). Set m_color before DoModal; after IDOK m_color is the
/// chosen colour and m_strColor the colour field: a decimal index, "BYLAYER" or "BYCOLOR". The
/// field also takes the names ByBlock and Red to White (as their indexes); OK with anything else
/// in it shows "NOT FOUND" there and keeps the dialog open with the previous choice.
class ARDENO_API CCadSelColorDlg : public CDialog {
public:
    enum { IDD = 16997 };
    explicit CCadSelColorDlg(CWnd* pParent = nullptr);

    COLORREF m_color = RGB(255, 255, 255);
    CString m_strColor;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;

protected:
    /// A swatch or a strip cell was clicked: its index goes into the field, its colour is chosen.
    void ChooseIndex(long index);
    /// The field changed: a valid text chooses its colour, anything else keeps the choice.
    void OnColorFieldChange();
    void RedrawChosenSwatch();
    /// The index under the mouse pointer on a palette strip, -1 when it is not over the strip.
    long StripIndexAtCursor(UINT stripId) const;

    COLORREF m_choice = RGB(255, 255, 255); // the colour chosen so far; m_color takes it on OK
};

/// The colour pop-up (dialog 16994): twenty colour buttons showing the process's recently used
/// colours, "Other..." (the platform's colour chooser) and "Cad Colors..." (the CAD colour
/// dialog). It drops from the bottom-left corner of m_pButton (above it, or moved left, where the
/// screen ends), holds the mouse while open and closes with IDCANCEL on a click outside. After
/// IDOK m_color is the chosen colour.
class ARDENO_API CColorBtnDlg : public CDialog {
public:
    enum { IDD = 16994 };
    explicit CColorBtnDlg(CWnd* pParent = nullptr);

    COLORREF m_color = RGB(255, 255, 255);
    CWnd* m_pButton = nullptr; // the button the pop-up drops from; none: centred on the parent

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    /// Where a pop-up of `size` goes for a button at `button` on `screen` (all in screen pixels).
    static CRect Placement(const CRect& button, CSize size, const CRect& screen);

protected:
    void ChooseEntry(int k);
    void OnOtherColor();
    void OnCadColors();
    /// Holds the mouse while no other dialog runs over the pop-up.
    void Capture();

    CWnd* m_pPressed = nullptr; // the child a captured press went to
};

/// The colour button over a colour cell. Created with new by the grid: it shows the pop-up at
/// once, sends WM_COLORBTN_CHANGE with the colour (changed or not) to its owner or parent, and
/// closes itself; the object deletes itself when its window goes. A button made with the default
/// constructor has no window and is the host's: Serialize on it stores or loads the pop-up's
/// twenty colours (80 bytes of colour values, then 20 bytes of ranks).
class ARDENO_API CColorBtn : public CButton {
public:
    CColorBtn();
    CColorBtn(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
              UINT nFirstChar, COLORREF crColor);
    ~CColorBtn() override;

    void Serialize(CArchive& ar) override;
    COLORREF GetColor() const { return m_color; }

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    /// A click on the button runs the pop-up again.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void PostNcDestroy() override;

protected:
    /// Runs the pop-up, reports the colour and closes the button.
    void PickColor();
    void CreateDrawingTools();

    COLORREF m_color = RGB(255, 255, 255);
    int m_nRow = -1;
    int m_nColumn = -1;
    UINT m_nLastChar = 0;
    CPen m_penBlack;
    CPen m_penWhite;
    CPen m_penGrey;
    CPen m_penNull;
    CBrush m_brushFace;
    CBrush m_brushNull;
    CColorBtnDlg m_dlg;
    bool m_bAutoDelete = false;
};
