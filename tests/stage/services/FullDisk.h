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
        getrlimit(RLIMIT_FSIZE, &_before);
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before {};
    void (*_oldHandler)(int) = SIG_DFL;
};

} // namespace stage::test
