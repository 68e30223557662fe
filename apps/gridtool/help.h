// gridtool's help: the tool's overview and each command's page, printed by --help.
#pragma once

#include <string>

namespace gridtool {

// The overview with every command and the exit codes.
const char* ToolHelp();
// The page of one command; null for a command the tool does not have.
const char* CommandHelp(const std::string& command);

// True for "--help", "-h" and "help".
bool IsHelpRequest(const std::string& arg);

} // namespace gridtool
