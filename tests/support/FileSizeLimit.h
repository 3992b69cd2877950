// Limits the size of the files that the test process writes, so that a write fails part way, also for root. The
// old limit and the handling of SIGXFSZ come back when the limit goes out of scope.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace quarvo {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes) {
        if (getrlimit(RLIMIT_FSIZE, &FSaved) != 0) return;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = FSaved;
        limited.rlim_cur = Bytes;
        FSet = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (FSet) setrlimit(RLIMIT_FSIZE, &FSaved);
        if (FOldHandler != SIG_ERR) std::signal(SIGXFSZ, FOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The limit is in force.
    bool IsSet() const { return FSet; }

private:
    rlimit FSaved{};
    void (*FOldHandler)(int) = SIG_ERR;
    bool FSet = false;
};

} // namespace quarvo
