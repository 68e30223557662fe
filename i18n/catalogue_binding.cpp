#include "i18n/catalogue_binding.h"

#include <ardeno/translate.h>

#include <dlfcn.h>
#include <libintl.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef ARDENO_LOCALE_FROM_LIBDIR
#define ARDENO_LOCALE_FROM_LIBDIR "../share/locale"
#endif

namespace ardeno::detail {

namespace {

namespace fs = std::filesystem;

// The folder of the file this code was loaded from: the shared library itself.
fs::path LibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryCatalogueFolder), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code error;
    const fs::path file = fs::canonical(info.dli_fname, error);
    return error ? fs::path() : file.parent_path();
}

bool HoldsCatalogue(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / "en" / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo"), error);
}

// gettext answers a query for a domain nobody bound with its default folder; a domain whose
// answer differs has been bound by the host.
bool HostBoundTheDomain()
{
    const char* ours = bindtextdomain(kTextDomain, nullptr);
    const char* unbound = bindtextdomain("ardeno-binding-probe", nullptr);
    return ours != nullptr && unbound != nullptr && std::strcmp(ours, unbound) != 0;
}

} // namespace

std::string LibraryCatalogueFolder()
{
    const fs::path library = LibraryFolder();
    if (library.empty()) return {};
    for (const fs::path& candidate : {library / ARDENO_LOCALE_FROM_LIBDIR, library / "locale"}) {
        if (HoldsCatalogue(candidate)) return candidate.lexically_normal().string();
    }
    return {};
}

void BindLibraryCatalogueOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!HostBoundTheDomain()) {
            const std::string folder = LibraryCatalogueFolder();
            if (!folder.empty()) bindtextdomain(kTextDomain, folder.c_str());
        }
        // Catalogue texts are read as UTF-8 whatever the locale's own character set is.
        if (bind_textdomain_codeset(kTextDomain, nullptr) == nullptr) bind_textdomain_codeset(kTextDomain, "UTF-8");
    });
}

} // namespace ardeno::detail
