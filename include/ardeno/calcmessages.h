// Whether the formula evaluator writes its diagnostic messages to standard output. On by
// default; a host that shows values only (or evaluates long chains of references, where every
// reference writes a line) turns them off. The switch is process-wide and read on the thread
// that evaluates.
#pragma once

namespace ardeno {

void EnableCalcMessages(bool enable);
bool CalcMessagesEnabled();

} // namespace ardeno
