/*
 * Builds a gettext .mo catalogue in memory and writes it out in one go: ids and texts are gathered
 * into one string pool while their lengths and file offsets are noted, then the header and both
 * offset tables are laid out with the pool behind them.
 */
#include "support/mo_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace ardeno::test {

namespace {

void Put32(std::string& out, uint32_t value)
{
    // Shifting puts the low byte first whatever the host's byte order: 28 becomes 1C 00 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

bool WriteMoFile(const std::string& path, const std::map<std::string, std::string>& source)
{
    // std::map orders ids as gettext's binary search expects (bytes compared unsigned, as
    // strcmp does); the empty id, the header, comes first.
    std::map<std::string, std::string> entries = source;
    // Overrides any header the caller passed under the empty id.
    entries[""] = "Content-Type: text/plain; charset=UTF-8\n";

    const uint32_t count = static_cast<uint32_t>(entries.size());
    // Seven 32-bit header words take 28 bytes; with two entries the tables start at 28 and 44, the
    // strings at 60.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    const uint32_t strings = translations + 8 * count;

    std::string table;
    std::string pool;
    std::vector<std::pair<uint32_t, uint32_t>> originalSlots;
    std::vector<std::pair<uint32_t, uint32_t>> translationSlots;
    for (const auto& [id, text] : entries) {
        // The length leaves out the closing NUL; the offset counts from the start of the file.
        originalSlots.emplace_back(static_cast<uint32_t>(id.size()), strings + static_cast<uint32_t>(pool.size()));
        pool += id;
        pool += '\0';
    }
    // Same map order as above, so the nth text belongs to the nth id.
    for (const auto& [id, text] : entries) {
        translationSlots.emplace_back(static_cast<uint32_t>(text.size()), strings + static_cast<uint32_t>(pool.size()));
        pool += text;
        pool += '\0';
    }

    Put32(table, 0x950412DE); // magic, little-endian
    Put32(table, 0);          // revision
    Put32(table, count);
    Put32(table, originals);
    Put32(table, translations);
    Put32(table, 0);          // no hash table: lookups bisect the sorted ids
    Put32(table, strings);
    for (const auto& [length, offset] : originalSlots) {
        Put32(table, length);
        Put32(table, offset);
    }
    for (const auto& [length, offset] : translationSlots) {
        Put32(table, length);
        Put32(table, offset);
    }
    table += pool;

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(table.data(), static_cast<std::streamsize>(table.size()));
    // A path that cannot be opened also ends here as false, since writing to a failed stream does
    // nothing.
    return static_cast<bool>(file);
}

} // namespace ardeno::test
