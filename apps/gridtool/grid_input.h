// Reading a grid from a file of one of its three forms: the ".gri" text file, the archive form
// and the XML text.
#pragma once

#include <ardeno/gridctrl.h>

#include <string>

namespace gridtool {

enum class GridFormat { Unknown, Gri, Xml, Archive };

// "gri", "xml", "archive" (also "arc" and "grid"); Unknown for anything else.
GridFormat FormatFromName(const std::string& name);
// From the file name's extension: .gri, .xml, .arc or .grid.
GridFormat FormatFromPath(const std::string& path);

// Fills the grid from the file; false with a one-line reason when it cannot be read.
bool LoadGrid(CGridCtrl& grid, const std::string& path, GridFormat format, std::string& reason);

} // namespace gridtool
