#pragma once

#include <map>
#include <mutex>

#include "base/Action.h"

namespace gabblo {

class Clock;

/// Work that waits for its time. Callable from any thread.
class WorkQueue {
public:
    explicit WorkQueue(const Clock& clock) : clock(clock) {}

    void Post(double delaySeconds, Action work);
    bool HasDue() const;

    /// Runs what is due now, earliest first; what that posts waits for the next call. Errors are logged.
    void RunDue();
    void Clear();

private:
    const Clock& clock;
    mutable std::mutex mutex;
    std::multimap<double, Action> waiting;
};

}  // namespace gabblo
