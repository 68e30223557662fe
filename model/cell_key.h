// One 64-bit key for a (row, column) pair, for maps over cells; no two cells collide.
#pragma once

#include <cstdint>

namespace ardeno::detail {

using CellKey = std::uint64_t;

inline CellKey MakeCellKey(int row, int col)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(col);
}
inline int CellKeyRow(CellKey key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 32)); }
inline int CellKeyCol(CellKey key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

} // namespace ardeno::detail
