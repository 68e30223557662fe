// How much memory the process may still take, so that a load can refuse what would not fit
// before it allocates instead of failing halfway (or being killed) once memory runs out.
#pragma once

#include <cstdint>

namespace ardeno::detail {

// The least of: the memory the system reports available, what the address-space and data
// limits of the process leave, and what its control group leaves. Reads the figures anew.
std::uint64_t AvailableMemoryBytes();

// What a grid of this size costs, by a generous estimate of its row and cell records.
std::uint64_t GridMemoryEstimate(std::uint64_t rows, std::uint64_t cells);

} // namespace ardeno::detail
