// gridtool print: a grid printed through its own printing callbacks into a PDF file.
#pragma once

#include <string>
#include <vector>

namespace gridtool {

// Arguments after "print"; returns the exit code (0 when the PDF was written).
int RunPrint(const std::vector<std::string>& args);

} // namespace gridtool
