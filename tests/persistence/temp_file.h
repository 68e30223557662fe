// Scratch files for the persistence tests, in the test's own temporary directory.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A variable that is set but empty counts as unset. Only the directory is created, and equal names
// give the same path, so tests must choose different ones.
inline std::string ScratchPath(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_persistence_tests";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces existing content; the stream's destructor flushes and closes the file.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
