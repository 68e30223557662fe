// Process-wide interned fonts: cells hold a 31-bit id instead of a 60-byte record. Records
// are never freed, so a pointer to one stays valid; the table holds each distinct font once.
#pragma once

#include <ardeno/platform/types.h>

#include <cstdint>

namespace ardeno::detail {

class FontTable {
public:
    // Id 0 is the default message font.
    static std::uint32_t Intern(const LOGFONT& font);
    static const LOGFONT& Get(std::uint32_t id);
};

} // namespace ardeno::detail
