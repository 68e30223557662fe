// CInPlaceSlider: the slider editor of CT_SLIDE cells, placed below the cell with the cell's
// height, range 0 to 255. Every move writes the position into the cell at once; leaving it
// notifies the grid's host of the change (1130) and destroys it. It sends no end report.
#pragma once

#include "editors/editor_common.h"

#include <ardeno/platform/controls.h>

class CInPlaceSlider : public CWnd {
public:
    CInPlaceSlider(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                   UINT nFirstChar);

    CSliderCtrl& GetSlider() { return m_Slider; }

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void PostNcDestroy() override;

    static constexpr int kMaxPosition = 255;

private:
    void WritePosition();

    int m_nRow;
    int m_nColumn;
    CSliderCtrl m_Slider;
};
