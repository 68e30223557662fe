// Loading a grid from its text file, its archive or its XML text, with the reason of a failure
// as one line.
#include "grid_input.h"

#include "persistence/xml_document.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace gridtool {

namespace {

std::string Lower(std::string text)
{
    // tolower needs a value that fits an unsigned char; a plain char from a non-ASCII name can be
    // negative.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Readable(const std::string& path, std::string& reason)
{
    std::error_code error;
    // Tested first, because on some systems a folder opens as a stream and fails only when it is
    // read.
    if (std::filesystem::is_directory(path, error)) {
        reason = "is a folder, not a grid file";
        return false;
    }
    // Only tests that the file opens; it is closed again on return, and the loading code opens the
    // path anew.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot open the file";
        return false;
    }
    return true;
}

// The whole text of a file, up to kMaxXmlBytes: a stream that never ends (a device, a pipe)
// must not be kept whole.
constexpr size_t kMaxXmlBytes = size_t{256} << 20;

bool ReadBounded(const std::string& path, std::string& text, std::string& reason)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> block(1 << 16);
    text.clear();
    // The last block is usually short: read() then fails, but gcount() still counts its bytes. A
    // file of 150000 bytes comes as 65536, 65536 and 18928, and the next read, with 0 bytes, ends
    // the loop.
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) || file.gcount() > 0) {
        text.append(block.data(), static_cast<size_t>(file.gcount()));
        // Tested after each block, so the text exceeds the limit by 64 KiB at most; exactly 256
        // MiB is still accepted.
        if (text.size() > kMaxXmlBytes) {
            reason = "larger than 256 MiB, too large for an XML grid text";
            return false;
        }
    }
    // Reaching the end sets only the eof and fail bits; the bad bit marks a real read error.
    if (file.bad()) {
        reason = "cannot read the file";
        return false;
    }
    return true;
}

} // namespace

// The hook keeps a reference to `sink`, so the string must outlive this object; callers declare it
// first.
CollectMessages::CollectMessages(std::string& sink)
{
    ardeno::SetModalHook([&sink](ardeno::ModalRequest& request) {
        // The first message is kept as the reason; later ones are dropped.
        if (sink.empty()) sink = ardeno::CodePage::ToUtf8(request.text.View());
        return request.kind == ardeno::ModalKind::MessageBox ? IDOK : IDCANCEL;
    });
}

// Clears the hook rather than bringing back an earlier one, so two collectors must not be alive at
// once.
CollectMessages::~CollectMessages() { ardeno::SetModalHook({}); }

GridFormat FormatFromName(const std::string& name)
{
    const std::string n = Lower(name);
    if (n == "gri") return GridFormat::Gri;
    if (n == "xml") return GridFormat::Xml;
    if (n == "archive" || n == "arc" || n == "grid") return GridFormat::Archive;
    return GridFormat::Unknown;
}

std::string ExtensionOf(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // In out.d/plan the dot belongs to the folder, so there is no extension; plan.old.GRI gives
    // gri.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return Lower(path.substr(dot + 1));
}

GridFormat FormatFromPath(const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    return extension.empty() ? GridFormat::Unknown : FormatFromName(extension);
}

bool LoadGrid(CGridCtrl& grid, const std::string& path, GridFormat format, std::string& reason)
{
    if (!Readable(path, reason)) return false;
    std::string message;
    CollectMessages collect(message);
    switch (format) {
    case GridFormat::Gri:
        if (!grid.Load(path.c_str())) {
            reason = message.empty() ? "not a grid text file" : message;
            return false;
        }
        return true;
    case GridFormat::Xml: {
        std::string text;
        if (!ReadBounded(path, text, reason)) return false;
        // The grid takes any text; only one with the grid's elements is a grid's XML.
        CXmlDocument document;
        // Parsed here only for the check; the grid gets the text itself further down, so a refused
        // text leaves the grid as it was.
        document.Parse(CString(text.c_str()));
        CXmlElement* root = document.GetRootElement();
        if (!root || (!document.FindChild(root, "DataSet") && !document.FindChild(root, "MaxCol"))) {
            reason = "not a grid XML text (no DataSet element)";
            return false;
        }
        grid.SetXmlData(CString(text.c_str()));
        return true;
    }
    case GridFormat::Archive: {
        CFile file;
        if (!file.Open(path.c_str(), CFile::modeRead)) {
            reason = "cannot open the file";
            return false;
        }
        try {
            CArchive ar(&file, CArchive::load);
            grid.Serialize(ar);
            ar.Close();
        } catch (const CMemoryException&) {
            // Caught ahead of CException, its base class, which would otherwise take it and give
            // the other reason.
            reason = "the grid it holds is larger than the memory left";
            return false;
        } catch (const CException&) {
            reason = "not a grid archive";
            return false;
        }
        return true;
    }
    case GridFormat::Unknown: break;
    }
    // Reached only with an Unknown format, since the other cases return.
    reason = "unknown input kind (use .gri, .xml, .arc or .grid, or --from)";
    return false;
}

} // namespace gridtool
