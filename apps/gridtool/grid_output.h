// Writing a grid into a file of one of its three forms. The file is replaced whole or not at
// all: a failure leaves what was there before.
#pragma once

#include "grid_input.h"

#include <ardeno/gridctrl.h>

#include <string>

namespace gridtool {

// False with a one-line reason when the file cannot be written.
bool SaveGrid(CGridCtrl& grid, const std::string& path, GridFormat format, std::string& reason);

} // namespace gridtool
