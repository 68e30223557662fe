// A replaced file is whole or untouched: never a half-written mix.
#include <ardeno/platform/file.h>
#include <ardeno/platform/file_replacement.h>

#include "core/temp_path.h"
#include "core/write_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs replacements in a fresh folder, then checks the target's bytes and looks for leftover dot
// files. WriteThrough fills the temporary path and commits it; until then the target has to keep
// its old content. Slurp gives an empty string for a file it cannot open, so a lost target does
// not match the non-empty text expected.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Close comes before Commit and inside the try block, so an error while writing or closing returns
// false and the target is not replaced.
bool WriteThrough(ardeno::FileReplacement& replacement, const std::string& bytes)
{
    CFile file;
    if (!file.Open(replacement.TempPath(), CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (const CFileException&) {
        return false;
    }
    return replacement.Commit();
}

// Files in the folder besides the named ones: leftovers of a replacement.
int StrayFiles(const std::string& folder)
{
    int count = 0;
    // The rfind call with position 0 is a prefix test: only names that begin with a dot are
    // counted.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".", 0) == 0) ++count;
    return count;
}

std::string FreshFolder(const std::string& name)
{
    // Clearing the folder first keeps files of an earlier run out of the stray count.
    const std::string folder = TempPath(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(FileReplacement, ReplacesWholeAndKeepsPermissions)
{
    const std::string folder = FreshFolder("replace_whole");
    const std::string target = folder + "/grid.gri";
    // The temporary stream closes at the end of this statement, so "old" is on disk before the
    // replacement is created.
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    ardeno::FileReplacement replacement(target.c_str());
    ASSERT_TRUE(replacement.IsReady());
    EXPECT_EQ(Slurp(target), "old"); // untouched until the commit
    ASSERT_TRUE(WriteThrough(replacement, "new contents"));
    EXPECT_EQ(Slurp(target), "new contents");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(StrayFiles(folder), 0);
}

TEST(FileReplacement, WritesThroughALinkToItsTarget)
{
    const std::string folder = FreshFolder("replace_link");
    const std::string real = folder + "/real.gri";
    const std::string link = folder + "/link.gri";
    std::ofstream(real) << "old";
    // The link text is relative and resolves against the link's own folder. Renaming a new file
    // over the link path would destroy the link and leave real.gri old.
    fs::create_symlink("real.gri", link);
    ardeno::FileReplacement replacement(link.c_str());
    ASSERT_TRUE(WriteThrough(replacement, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(real), "new");
}

TEST(FileReplacement, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    const std::string folder = FreshFolder("replace_fail");
    const std::string target = folder + "/picture.png";
    std::ofstream(target) << "previous picture";
    {
        // The 1000 bytes written below exceed this limit of 64. The inner block destroys the
        // replacement before the folder is checked, so its cleanup is covered too.
        WriteFailureAbove limit(64);
        ardeno::FileReplacement replacement(target.c_str());
        ASSERT_TRUE(replacement.IsReady());
        EXPECT_FALSE(WriteThrough(replacement, std::string(1000, 'x')));
    }
    EXPECT_EQ(Slurp(target), "previous picture");
    EXPECT_EQ(StrayFiles(folder), 0);
}

TEST(FileReplacement, RefusesWhatCannotBeReplaced)
{
    const std::string folder = FreshFolder("replace_refuse");
    // The cases are an existing folder, a file in a missing folder and an empty path. Commit must
    // also refuse when the caller ignored IsReady.
    for (const std::string& target : {folder, folder + "/missing/x.gri", std::string()}) {
        ardeno::FileReplacement replacement(target.c_str());
        EXPECT_FALSE(replacement.IsReady()) << target;
        EXPECT_NE(replacement.Error(), 0) << target;
        EXPECT_FALSE(replacement.Commit()) << target;
    }
}

} // namespace
