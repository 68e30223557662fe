// The toolkit's own lines on standard error, sorted for a command-line tool: its chatter about
// the session it runs in (the runtime folder, the offscreen platform) is dropped; anything else
// it warns about is an error of the run and is passed on as one of the tool's lines.
#pragma once

#include <string>

namespace gridtool {

// True for a toolkit line that tells nothing about the tool's work.
bool IsToolkitChatter(const std::string& category, const std::string& message);

// Installs the filter for the rest of the process; call before the toolkit starts.
void FilterToolkitMessages();

} // namespace gridtool
