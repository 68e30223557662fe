// Loads arbitrary bytes as a ".gri" file, saves the grid and loads that again.
#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The process id in the name keeps fuzzers running side by side from overwriting each other's
// files.
std::string ScratchFile(const char* suffix)
{
    return (std::filesystem::temp_directory_path() /
            ("ardeno_fuzz_gri_" + std::to_string(::getpid()) + suffix))
        .string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = ScratchFile(".gri");
    static const std::string output = ScratchFile("_saved.gri");
    // Answers modal requests with IDOK, so a run doesn't wait for a user.
    static const bool quiet = [] {
        ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDOK; });
        return true;
    }();
    (void)quiet;

    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        // With no bytes, opening with "wb" has already emptied the file, so the grid loads an
        // empty file, not the previous input.
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    CGridCtrl grid(3, 3);
    // Saving is tried only after a successful load.
    if (grid.Load(input.c_str()) && grid.Save(output.c_str())) {
        CGridCtrl again;
        again.Load(output.c_str());
    }
    return 0;
}
