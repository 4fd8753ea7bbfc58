#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Action.h"
#include "server/FairQueue.h"

namespace gabblo {

/// Runs jobs on threads that start as they are needed, for whom each is done in fair order (`FairQueue`): each job is
/// charged to its address the processor time it took, so that the address whose jobs have had least of the threads
/// lately goes next, what it had counting half as much every `halfLife` seconds. Destroying it drops the jobs not yet
/// begun. Its operations are for any thread.
class WorkerPool {
public:
    /// `maxPendingPerAddress` bounds the jobs of one address waiting or running at once.
    WorkerPool(unsigned maxThreads, std::size_t maxPendingPerAddress, double halfLife);

    /// The cores that this process may run on, which a container or `taskset` may make fewer than the machine's.
    static unsigned UsableCores();

    /// Returns false, and does nothing, when `address` already has its most jobs pending.
    bool Post(const std::string& address, Action job);

    /// Starts the threads not yet started rather than as jobs need them, so that they take the calling thread's
    /// priority and not that of whichever thread posts.
    void StartAll();

private:
    void Work(std::stop_token stop);

    const unsigned maxThreads;
    const std::size_t maxPendingPerAddress;
    std::mutex mutex;  ///< over all below
    std::condition_variable_any jobAdded;
    FairQueue jobs;
    std::size_t waitingJobs = 0;
    std::size_t idleThreads = 0;
    double typicalSeconds = 0;  ///< what a job is charged when it begins, until it is known what it took
    std::vector<std::jthread> threads;
};

}  // namespace gabblo
