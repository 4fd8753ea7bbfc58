#pragma once

#include <sys/resource.h>

namespace gabblo {

/// Lets the process open as many files as the system allows: the usual 1024 are fewer than a server's connections.
/// Returns how many that is.
inline rlim_t RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

}  // namespace gabblo
