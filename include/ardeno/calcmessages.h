// Whether the formula evaluator writes its diagnostic messages to standard output. On by
// default; a host that shows values only (or evaluates long chains of references, where every
// reference writes a line) turns them off. The switch is process-wide and read on the thread
// that evaluates.
#pragma once

#include <ardeno/export.h>

namespace ardeno {

ARDENO_API void EnableCalcMessages(bool enable);
ARDENO_API bool CalcMessagesEnabled();

} // namespace ardeno
