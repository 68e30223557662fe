// gridtool render: a grid painted through its own OnDraw into a PNG image.
#pragma once

#include <string>
#include <vector>

namespace gridtool {

// Arguments after "render"; returns the exit code (0 when the PNG was written).
int RunRender(const std::vector<std::string>& args);

} // namespace gridtool
