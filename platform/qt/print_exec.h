// The real print dialog of a Print request, for the Qt modal runner.
#pragma once

#include <ardeno/platform/modal.h>

namespace ardeno::detail {
// Runs the toolkit's print dialog for the request's CPrintDialog: IDOK with the chosen printer
// context stored in the dialog's record (and the PDF file's name in `path`), IDCANCEL otherwise.
int ExecPrintDialog(ModalRequest& request);
} // namespace ardeno::detail
