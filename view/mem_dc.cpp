// The off-screen context of flicker-free painting.
#include <ardeno/memdc.h>

CQvMemDC::CQvMemDC(CDC* pDC) : m_pDC(pDC)
{
    if (!pDC) return;
    if (pDC->IsPrinting()) {
        // Printing draws straight onto the printer: this context borrows the target's state.
        m_pOwnState = m_pState;
        m_pState = pDC->State();
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
        m_bPrinting = TRUE;
        return;
    }
    pDC->GetClipBox(&m_rect);
    CreateCompatibleDC(pDC);
    if (!m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height())) return;
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    m_bMemDC = TRUE;
}

CQvMemDC::~CQvMemDC()
{
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
        SelectObject(m_pOldBitmap);
    } else if (m_pOwnState) {
        // Forget the borrowed state so that it is released once, by its owner.
        m_pState = m_pOwnState;
        m_hDC = this;
        m_hAttribDC = this;
    }
}
