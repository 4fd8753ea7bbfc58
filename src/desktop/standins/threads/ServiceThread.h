#pragma once

#include <condition_variable>
#include <cstdint>
#include <thread>

#include "desktop/standins/threads/WorkQueue.h"

namespace gabblo {

enum class Pace {
    FreeRunning,  ///< beside the frame loop, as a real service runs
    LockStep,     ///< only while the frame loop waits for it, so that a run on a virtual clock repeats exactly
};

/// A thread of an outside service.
class ServiceThread {
public:
    ServiceThread(const Clock& clock, Pace pace);
    ~ServiceThread() { Stop(); }

    /// Callable from any thread.
    void Post(double delaySeconds, Action work);
    bool IsCurrent() const { return std::this_thread::get_id() == id; }

    /// Once per frame: has the thread run what is due.
    void Step();

    /// Waits for the work in hand. Nothing runs afterwards.
    void Stop();

private:
    void Serve();

    const Pace pace;
    WorkQueue queue;
    std::mutex mutex;  // guards the three below
    std::uint64_t turnsAsked = 0;
    std::uint64_t turnsServed = 0;
    bool stopping = false;
    std::condition_variable changed;
    std::thread thread;
    const std::thread::id id = thread.get_id();
};

}  // namespace gabblo
