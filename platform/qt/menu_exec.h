// The real popup menu of a Menu request, for the Qt modal runner.
#pragma once

#include <ardeno/platform/modal.h>

namespace ardeno::detail {
// Opens the request's menu at its point and waits for the choice; the chosen id, 0 for none.
int ExecPopupMenu(const ModalRequest& request);
} // namespace ardeno::detail
