#pragma once

#include <algorithm>

#include <sys/resource.h>

#include "server/ConnectionRules.h"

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

/// The files that a server with `loops` event loops holds of its own: its outputs, the port, each loop's three (as
/// measured), and a few opened for a moment, such as the configuration being read.
constexpr int OwnFiles(int loops) {
    return 16 + 3 * loops;
}

/// `rules` with the places, the waiting heads and those leaving cut down alike until they fit in `files`, which
/// `ownFiles` of them are not for: a table larger than the files would never fill, and so never make way for anyone,
/// and a dial without a file left would wait in the kernel's backlog, unanswered.
inline ConnectionRules WithinFiles(ConnectionRules rules, rlim_t files, int ownFiles) {
    const double left = std::max<double>(16, static_cast<double>(files) - ownFiles);
    rules.maxLeaving = std::min<int>(rules.maxLeaving, left / 16);
    const double scale = std::min(1.0, (left - rules.maxLeaving) / (rules.maxConnections + rules.maxWaitingHeads));
    rules.maxConnections = std::max(1, static_cast<int>(rules.maxConnections * scale));
    rules.maxWaitingHeads = std::max(1, static_cast<int>(rules.maxWaitingHeads * scale));
    rules.maxWaitingHeadsPerAddress = std::min(rules.maxWaitingHeadsPerAddress, rules.maxWaitingHeads);
    return rules;
}

}  // namespace gabblo
