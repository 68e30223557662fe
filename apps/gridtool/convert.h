// gridtool convert: a grid file from one of its forms into another.
#pragma once

#include <string>
#include <vector>

namespace gridtool {

// Arguments after "convert"; returns the exit code.
int RunConvert(const std::vector<std::string>& args);

} // namespace gridtool
