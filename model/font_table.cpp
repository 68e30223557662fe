/*
 * Gives equal font records one shared id. Intern normalises the record, then looks up its bytes
 * and adds it if new, all under the mutex. Get takes no lock: it finds the record through atomic
 * chunk pointers. Chunks are never moved or freed, so references and the index keys stay valid as
 * the table grows.
 */
#include "model/font_table.h"

#include <ardeno/platform/syscolors.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace ardeno::detail {
namespace {

constexpr std::uint32_t kChunkBits = 10;
// An id splits into chunk and slot: 2500 is chunk 2, slot 452.
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
constexpr std::uint32_t kMaxChunks = 1u << 16;

// The face name is compared up to its terminator so that bytes after it never split a font.
LOGFONT Canonical(const LOGFONT& font)
{
    LOGFONT c = font;
    const size_t n = strnlen(font.lfFaceName, sizeof font.lfFaceName - 1);
    std::memset(c.lfFaceName, 0, sizeof c.lfFaceName);
    std::memcpy(c.lfFaceName, font.lfFaceName, n);
    return c;
}

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string_view, std::uint32_t> index;
    std::array<std::atomic<LOGFONT*>, kMaxChunks> chunks{};
    std::uint32_t count = 0;

    // Runs before any Intern, so the default font takes id 0 and chunk 0 exists.
    Table() { Add(Canonical(GetMessageFont())); }

    std::uint32_t Add(const LOGFONT& font)
    {
        const std::uint32_t id = count;
        const std::uint32_t chunk = id >> kChunkBits;
        if (chunk >= kMaxChunks) return 0; // unreachable in practice: falls back to the default font
        LOGFONT* slots = chunks[chunk].load(std::memory_order_relaxed);
        if (!slots) {
            slots = new LOGFONT[kChunkSize]();
            // Pairs with the acquire load in Get: a reader that sees the pointer also sees the
            // zero-filled chunk.
            chunks[chunk].store(slots, std::memory_order_release);
        }
        slots[id & (kChunkSize - 1)] = font;
        const LOGFONT& stored = slots[id & (kChunkSize - 1)];
        // The key views the stored copy, not the argument, which may be a temporary.
        index.emplace(std::string_view(reinterpret_cast<const char*>(&stored), sizeof stored), id);
        ++count;
        return id;
    }
};

Table& Instance()
{
    static Table* table = new Table(); // lives for the whole process: cells may outlive statics
    return *table;
}

} // namespace

std::uint32_t FontTable::Intern(const LOGFONT& font)
{
    const LOGFONT c = Canonical(font);
    Table& t = Instance();
    std::lock_guard lock(t.mutex);
    const auto it = t.index.find(std::string_view(reinterpret_cast<const char*>(&c), sizeof c));
    if (it != t.index.end()) return it->second;
    return t.Add(c);
}

const LOGFONT& FontTable::Get(std::uint32_t id)
{
    Table& t = Instance();
    LOGFONT* slots = t.chunks[id >> kChunkBits].load(std::memory_order_acquire);
    // An id whose chunk has not been created yields the default font.
    if (!slots) return t.chunks[0].load(std::memory_order_acquire)[0];
    return slots[id & (kChunkSize - 1)];
}

} // namespace ardeno::detail
