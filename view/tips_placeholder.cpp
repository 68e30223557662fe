// Where the title tip and the help tooltip of the grid window come in. They are made by their
// own subsystem; until it is built, a grid window has neither.
#include <ardeno/gridctrl.h>

void CGridCtrl::CreateTitleTipWindow() {}

void CGridCtrl::CreateHelpToolTip() {}

void CGridCtrl::HideTitleTip() {}

void CGridCtrl::ShowTitleTip(const CRect&, const CString&, const CRect&, const LOGFONT*) {}

void CGridCtrl::OfferMemoTip(const CString&) {}
