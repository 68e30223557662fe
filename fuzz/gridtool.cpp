// Runs "gridtool render" on arbitrary bytes given as a grid text file: the tool's whole path
// from reading to painting and writing the picture.
#include "apps/gridtool/render.h"

#include <ardeno/platform/modal.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string ScratchFile(const char* suffix)
{
    return (std::filesystem::temp_directory_path() / ("ardeno_fuzz_gridtool_" + std::to_string(::getpid()) + suffix))
        .string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = ScratchFile(".gri");
    static const std::string output = ScratchFile(".png");
    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    // A small picture keeps each run short; the first byte scrolls and focuses somewhere.
    const std::string at = std::to_string(size ? data[0] % 8 : 0) + "," + std::to_string(size > 1 ? data[1] % 8 : 0);
    const std::vector<std::string> args{input, "--out", output, "--size", "160x120", "--top", at, "--focus", at, "--select", "0,0," + at};
    gridtool::RunRender(args);
    return 0;
}
