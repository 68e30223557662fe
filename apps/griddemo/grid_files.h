// The demo's grid in an archive file: written and read through the framework's archive.
#pragma once

#include <ardeno/gridctrl.h>

#include <string>

namespace griddemo {

// Replaces the file whole or leaves it as it was; false when it cannot be written.
bool SaveArchive(CGridCtrl& grid, const std::string& path);
// False when the file cannot be read or holds no grid archive.
bool LoadArchive(CGridCtrl& grid, const std::string& path);

} // namespace griddemo
