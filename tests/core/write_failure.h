// A real write failure without a special file system: while it lives, writes that would grow a
// file past the limit fail with EFBIG (the signal the kernel would send is ignored).
#pragma once

#include <csignal>
#include <sys/resource.h>

class WriteFailureAbove {
public:
    explicit WriteFailureAbove(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteFailureAbove()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    WriteFailureAbove(const WriteFailureAbove&) = delete;
    WriteFailureAbove& operator=(const WriteFailureAbove&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};
