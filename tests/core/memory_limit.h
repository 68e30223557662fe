// While it lives, the process may map only this many more bytes than it has mapped now, as a
// machine with little memory left (or a host under a memory limit) would allow.
#pragma once

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

class MemoryLimitAbove {
public:
    explicit MemoryLimitAbove(rlim_t extraBytes)
    {
        ::getrlimit(RLIMIT_AS, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = MappedBytes() + extraBytes;
        ::setrlimit(RLIMIT_AS, &limit);
    }
    ~MemoryLimitAbove() { ::setrlimit(RLIMIT_AS, &saved_); }
    MemoryLimitAbove(const MemoryLimitAbove&) = delete;
    MemoryLimitAbove& operator=(const MemoryLimitAbove&) = delete;

private:
    static rlim_t MappedBytes()
    {
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    }

    rlimit saved_{};
};
