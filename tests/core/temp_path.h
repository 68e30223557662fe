// A path for a scratch file in the test's own temporary directory.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string TempPath(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_core_tests";
    std::filesystem::create_directories(base);
    return (base / name).string();
}
