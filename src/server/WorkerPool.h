#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Action.h"

namespace gabblo {

/// Runs jobs in order on threads that start as they are needed. Destroying it drops the jobs not yet begun.
class WorkerPool {
public:
    explicit WorkerPool(unsigned maxThreads) : maxThreads(maxThreads) {}

    /// The cores that this process may run on, which a container or `taskset` may make fewer than the machine's.
    static unsigned UsableCores();

    void Post(Action job);

    /// Starts the threads not yet started rather than as jobs need them, so that they take the calling thread's
    /// priority and not that of whichever thread posts.
    void StartAll();

private:
    void Work(std::stop_token stop);

    const unsigned maxThreads;
    std::mutex mutex;  ///< over all below
    std::condition_variable_any jobAdded;
    std::deque<Action> jobs;
    std::size_t idleThreads = 0;
    std::vector<std::jthread> threads;
};

}  // namespace gabblo
