// Writing a text of any length through a Write(const void*, UINT) that takes at most UINT_MAX
// bytes at a time.
#pragma once

#include <ardeno/platform/types.h>

#include <algorithm>
#include <cstddef>

namespace ardeno::detail {

// Hands `length` bytes to `write(pointer, count)` in pieces of at most 1 GiB.
template <class Write>
void WriteInPieces(const char* data, std::size_t length, Write write)
{
    std::size_t done = 0;
    while (done < length) {
        const std::size_t n = std::min<std::size_t>(length - done, 1u << 30);
        write(data + done, static_cast<UINT>(n));
        done += n;
    }
}

} // namespace ardeno::detail
