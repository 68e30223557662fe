// Starting an edit: which editor opens for which cell type.
#include <ardeno/gridctrl.h>

void CGridCtrl::OnEditCell(int, int, UINT, int) {}
