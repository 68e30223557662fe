#include "language.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace griddemo {

namespace {

// The first of LC_ALL, LC_MESSAGES and LANG that is set, as gettext reads them.
std::string RequestedLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return std::string();
}

bool IsPlainC(const std::string& locale) { return locale.empty() || locale == "C" || locale == "POSIX"; }

} // namespace

void FollowEnvironmentLanguage()
{
    std::setlocale(LC_ALL, "");
    const char* language = std::getenv("LANGUAGE");
    const std::string requested = RequestedLocale();
    const bool asked = (language && *language) || !IsPlainC(requested);
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    if (!asked || !IsPlainC(current ? current : "")) return;
    // The requested locale is not installed: C.UTF-8 lets gettext read catalogues, and LANGUAGE
    // carries the language ("en_US.UTF-8" looks in en_US, then en).
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
    if (!(language && *language)) {
        const std::string name = requested.substr(0, requested.find_first_of(".@"));
        setenv("LANGUAGE", name.c_str(), 1);
    }
}

} // namespace griddemo
