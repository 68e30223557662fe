// Reading a grid from a file of one of its three forms: the ".gri" text file, the archive form
// and the XML text.
#pragma once

#include <ardeno/gridctrl.h>

#include <string>

namespace gridtool {

enum class GridFormat { Unknown, Gri, Xml, Archive };

// "gri", "xml", "archive" (also "arc" and "grid"); Unknown for anything else.
GridFormat FormatFromName(const std::string& name);
// The file name's extension in lower case, without its dot; empty when there is none.
std::string ExtensionOf(const std::string& path);
// From the file name's extension: .gri, .xml, .arc or .grid.
GridFormat FormatFromPath(const std::string& path);

// The messages the library would show (a file it cannot read or write), kept as the reason of
// a failure instead; every question is answered No. Installs the modal hook for its lifetime.
class CollectMessages {
public:
    explicit CollectMessages(std::string& sink);
    ~CollectMessages();
    CollectMessages(const CollectMessages&) = delete;
    CollectMessages& operator=(const CollectMessages&) = delete;
};

// Fills the grid from the file; false with a one-line reason when it cannot be read.
bool LoadGrid(CGridCtrl& grid, const std::string& path, GridFormat format, std::string& reason);

} // namespace gridtool
