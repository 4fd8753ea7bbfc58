#include "server/WorkerPool.h"

#include <algorithm>
#include <utility>

#include <sched.h>

#include "base/Log.h"

namespace gabblo {

unsigned WorkerPool::UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

void WorkerPool::Post(Action job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (jobs.size() > idleThreads && threads.size() < maxThreads) {
        threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    jobAdded.notify_one();
}

void WorkerPool::StartAll() {
    const std::lock_guard lock(mutex);
    while (threads.size() < maxThreads) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void WorkerPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleThreads;
        jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
        --idleThreads;
        if (stop.stop_requested()) return;

        Action job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        Log::Guarded(std::exchange(job, nullptr));
        lock.lock();
    }
}

}  // namespace gabblo
