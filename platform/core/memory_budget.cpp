// The figures come from the kernel's own files; a figure that cannot be read sets no bound.
#include "platform/core/memory_budget.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace ardeno::detail {
namespace {

constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();
// A row costs its cell table and its height; a cell its record, text and selection bits.
constexpr std::uint64_t kBytesPerRow = 256;
constexpr std::uint64_t kBytesPerCell = 64;

// The value of "Name: N kB" in a /proc file, in bytes; unbounded when absent.
std::uint64_t ProcKilobytes(const char* file, const char* name)
{
    std::uint64_t value = kUnbounded;
    if (FILE* f = std::fopen(file, "r")) {
        char line[256];
        const size_t length = std::strlen(name);
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kb = 0;
            if (std::strncmp(line, name, length) == 0 && std::sscanf(line + length, ": %llu", &kb) == 1) {
                value = kb * 1024;
                break;
            }
        }
        std::fclose(f);
    }
    return value;
}

// A single number in a file ("max" and unreadable files are unbounded).
std::uint64_t FileNumber(const char* file)
{
    std::uint64_t value = kUnbounded;
    if (FILE* f = std::fopen(file, "r")) {
        unsigned long long n = 0;
        if (std::fscanf(f, "%llu", &n) == 1) value = n;
        std::fclose(f);
    }
    return value;
}

std::uint64_t Left(std::uint64_t limit, std::uint64_t used)
{
    if (limit == kUnbounded) return kUnbounded;
    if (used == kUnbounded) return limit;
    return limit > used ? limit - used : 0;
}

std::uint64_t LimitLeft(int resource, const char* usedName)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnbounded;
    return Left(limit.rlim_cur, ProcKilobytes("/proc/self/status", usedName));
}

} // namespace

std::uint64_t AvailableMemoryBytes()
{
    std::uint64_t available = ProcKilobytes("/proc/meminfo", "MemAvailable");
    available = std::min(available, LimitLeft(RLIMIT_AS, "VmSize"));
    available = std::min(available, LimitLeft(RLIMIT_DATA, "VmData"));
    available = std::min(available, Left(FileNumber("/sys/fs/cgroup/memory.max"), FileNumber("/sys/fs/cgroup/memory.current")));
    return available;
}

std::uint64_t GridMemoryEstimate(std::uint64_t rows, std::uint64_t cells)
{
    const std::uint64_t huge = kUnbounded / 2;
    if (rows > huge / kBytesPerRow || cells > huge / kBytesPerCell) return kUnbounded;
    return rows * kBytesPerRow + cells * kBytesPerCell;
}

} // namespace ardeno::detail
