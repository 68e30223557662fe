/*
 * Writes a grid to a file in the form asked for. The text form is left to the grid's own Save,
 * whose message is collected as the reason of a failure. The archive and the XML go through
 * Replace, which hands a temporary file to a writer function and commits it to the path only after
 * it was written and closed.
 */
#include "grid_output.h"

#include <ardeno/platform/file_replacement.h>

#include <cstring>

namespace gridtool {

namespace {

std::string WriteError(const ardeno::FileReplacement& replacement)
{
    return std::string("cannot write the file: ") + std::strerror(replacement.Error());
}

// Writes through a temporary file that takes the path's place once `write` has filled it.
template <typename Writer>
bool Replace(const std::string& path, std::string& reason, Writer write)
{
    ardeno::FileReplacement replacement(path.c_str());
    if (!replacement.IsReady()) {
        reason = WriteError(replacement);
        return false;
    }
    CFile file;
    CFileException error;
    if (!file.Open(replacement.TempPath(), CFile::modeCreate | CFile::modeWrite, &error)) {
        reason = "cannot write the file";
        return false;
    }
    try {
        write(file);
        // Closed inside the try, because closing can fail too, and before Commit, so that a partly
        // written file does not take the path's place.
        file.Close();
    } catch (const CException&) {
        // Abort closes the file without throwing, so the reason can still be returned.
        file.Abort();
        reason = "cannot write the file";
        return false;
    }
    if (!replacement.Commit()) {
        reason = WriteError(replacement);
        return false;
    }
    return true;
}

} // namespace

bool SaveGrid(CGridCtrl& grid, const std::string& path, GridFormat format, std::string& reason)
{
    switch (format) {
    case GridFormat::Gri: {
        // The grid replaces its text file whole itself and reports a failure as a message.
        std::string message;
        CollectMessages collect(message);
        if (grid.Save(path.c_str())) return true;
        reason = message.empty() ? "cannot write the file" : message;
        return false;
    }
    case GridFormat::Archive:
        return Replace(path, reason, [&grid](CFile& file) {
            CArchive ar(&file, CArchive::store);
            grid.Serialize(ar);
            // Flushes the archive's buffer into the file before Replace closes it.
            ar.Close();
        });
    case GridFormat::Xml: {
        CString xml;
        grid.GetXmlData(xml);
        return Replace(path, reason, [&xml](CFile& file) { file.Write(xml.GetString(), static_cast<UINT>(xml.GetLength())); });
    }
    case GridFormat::Unknown: break;
    }
    reason = "unknown output kind";
    return false;
}

} // namespace gridtool
