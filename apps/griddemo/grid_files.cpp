/*
 * Stores a grid in a file and reads it back, with the grid's own Serialize working in both
 * directions. Saving writes to a temporary path, and the target changes only at Commit.
 */
#include "grid_files.h"

#include <ardeno/platform/file_replacement.h>

namespace griddemo {

bool SaveArchive(CGridCtrl& grid, const std::string& path)
{
    ardeno::FileReplacement replacement(path.c_str());
    if (!replacement.IsReady()) return false;
    CFile file;
    if (!file.Open(replacement.TempPath(), CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        CArchive ar(&file, CArchive::store);
        grid.Serialize(ar);
        // Closing the archive writes out its buffer, so it comes before the file is closed and
        // inside the try, where a failed write still returns false.
        ar.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return false;
    }
    return replacement.Commit();
}

bool LoadArchive(CGridCtrl& grid, const std::string& path)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return false;
    try {
        CArchive ar(&file, CArchive::load);
        grid.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

} // namespace griddemo
