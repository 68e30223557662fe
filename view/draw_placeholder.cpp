// The grid's picture until the painting subsystem draws cells: the background colour.
#include <ardeno/gridctrl.h>

void CGridCtrl::OnDraw(CDC* pDC)
{
    if (!pDC) return;
    RECT client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_crBkColour);
}
