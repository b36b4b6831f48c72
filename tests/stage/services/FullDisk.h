// A full disk, as far as this process can tell: while a FullDisk lives, writes beyond a
// file-size limit fail (EFBIG, with SIGXFSZ ignored so that it does not end the process) the
// way they fail when the disk has no room left.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace stage::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_ {};
    void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace stage::test
