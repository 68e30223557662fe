// A map from a cell position to the registry index of the first entry there: open addressing
// in one flat array, so a lookup touches one or two slots of a table that stays small beside
// the entries it indexes.
#pragma once

#include <ardeno/export.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ardeno::detail {

class ARDENO_API PositionIndex {
public:
    // The index stored for (row, col), or -1.
    long Find(long row, long col) const
    {
        if (slots_.empty()) return -1;
        for (size_t at = Home(row, col);; at = (at + 1) & Mask()) {
            const Slot& slot = slots_[at];
            if (slot.index < 0) return -1;
            if (slot.row == row && slot.col == col) return slot.index;
        }
    }

    // Keeps the index already stored for the position, so the first entry wins.
    void InsertIfAbsent(long row, long col, long index)
    {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        for (size_t at = Home(row, col);; at = (at + 1) & Mask()) {
            Slot& slot = slots_[at];
            if (slot.index < 0) {
                slot = {row, col, index};
                ++used_;
                return;
            }
            if (slot.row == row && slot.col == col) return;
        }
    }

    void Clear()
    {
        slots_.clear();
        used_ = 0;
    }

    size_t Size() const { return used_; }

private:
    struct Slot {
        long row = 0;
        long col = 0;
        long index = -1;
    };

    size_t Mask() const { return slots_.size() - 1; }

    size_t Home(long row, long col) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(row) * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(col);
        h ^= h >> 30;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 27;
        h *= 0x94D049BB133111EBULL;
        h ^= h >> 31;
        return static_cast<size_t>(h) & Mask();
    }

    void Grow()
    {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot());
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.index >= 0) InsertIfAbsent(slot.row, slot.col, slot.index);
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

} // namespace ardeno::detail
