#pragma once

#include <sys/resource.h>

namespace gabblo {

/// Lets the process open as many files as the system allows: the usual 1024 are fewer than a server's connections.
inline void RaiseFileLimit() {
    if (rlimit limit; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace gabblo
