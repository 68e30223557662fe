// Fixed-size block allocator for grid cells: a cell costs exactly its size, without the
// per-allocation overhead of the general heap. Freed blocks are reused by later cells.
#pragma once

#include <cstddef>

namespace ardeno::detail {

void* AllocateCellBlock(std::size_t size);
void FreeCellBlock(void* block) noexcept;

} // namespace ardeno::detail
