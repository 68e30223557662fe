// Where the title tip and the help tooltip of the grid window come in. They are made by their
// own subsystem; until it is built, a grid window has neither.
#include <ardeno/gridctrl.h>

void CGridCtrl::CreateTitleTipWindow() {}

void CGridCtrl::CreateHelpToolTip() {}

void CGridCtrl::HideTitleTip() {}
