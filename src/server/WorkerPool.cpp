/*
 * Feeds jobs, queued by address in one `FairQueue`, to a bounded set of threads. `Post` queues a
 * job and starts a thread when too few are idle; `Work` takes jobs under the mutex, runs them
 * without it, and reports the processor time used, by which the queue orders later turns.
 */
#include "server/WorkerPool.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <sched.h>

#include "base/Log.h"
#include "net/transport/EventLoop.h"

namespace gabblo {
namespace {

// Of this thread alone, so that a job is not charged for the time that others had the core.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

WorkerPool::WorkerPool(unsigned maxThreads, std::size_t maxPendingPerAddress, double halfLife)
    : maxThreads(maxThreads), maxPendingPerAddress(maxPendingPerAddress), jobs(halfLife, SteadySeconds) {}

unsigned WorkerPool::UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

bool WorkerPool::Post(const std::string& address, Action job) {
    const std::lock_guard lock(mutex);
    if (jobs.Pending(address) >= maxPendingPerAddress) return false;
    jobs.Push(address, std::move(job));
    ++waitingJobs;
    // A woken thread counts as idle until it holds the mutex again, so waiting jobs are compared
    // with idle threads: one idle and two waiting starts another.
    if (waitingJobs > idleThreads && threads.size() < maxThreads) {
        threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    jobAdded.notify_one();
    return true;
}

void WorkerPool::StartAll() {
    const std::lock_guard lock(mutex);
    while (threads.size() < maxThreads) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void WorkerPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleThreads;
        jobAdded.wait(lock, stop, [this] { return !jobs.IsEmpty(); });
        --idleThreads;
        if (stop.stop_requested()) return;

        const double charged = typicalSeconds;
        FairQueue::Taken job = *jobs.Take(charged);
        --waitingJobs;
        lock.unlock();
        const double start = ThreadSeconds();
        // Moved out of `job`, so that what it captured is destroyed before the mutex is taken
        // again.
        Log::Guarded(std::exchange(job.work, nullptr));
        const double seconds = ThreadSeconds() - start;
        lock.lock();
        // Corrects the charge made at the start: 0.2 charged and 0.5 used adds 0.3.
        jobs.Finish(job.address, seconds - charged);
        // After the first job each weighs an eighth: 0.2, then 0.6, gives 0.25.
        typicalSeconds = typicalSeconds == 0 ? seconds : (7 * typicalSeconds + seconds) / 8;
    }
}

}  // namespace gabblo
