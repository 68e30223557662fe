// CQvMemDC: an off-screen drawing context for flicker-free painting. Built on a target context,
// it draws into a bitmap as large as the target's clip box, in the target's coordinates, and
// copies the picture to the target in one transfer when it is destroyed. On a printer context
// it draws straight onto the printer instead.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>

class ARDENO_API CQvMemDC : public CDC {
public:
    explicit CQvMemDC(CDC* pDC);
    ~CQvMemDC() override;
    CQvMemDC(const CQvMemDC&) = delete;
    CQvMemDC& operator=(const CQvMemDC&) = delete;

    /// TRUE while drawing goes to the off-screen bitmap.
    BOOL IsMemDC() const { return m_bMemDC; }
    CDC* GetTarget() const { return m_pDC; }
    const CRect& GetRect() const { return m_rect; }

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC = nullptr;
    CRect m_rect;
    BOOL m_bMemDC = FALSE;
    ardeno::detail::DCState* m_pOwnState = nullptr; // set while the printer's state is borrowed
};
