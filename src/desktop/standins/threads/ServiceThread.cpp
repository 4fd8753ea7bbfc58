/*
 * Runs queued work on a thread of its own, in counted turns. Step asks for a turn when something
 * is due; in lock step it also waits until that turn is served.
 */
#include "desktop/standins/threads/ServiceThread.h"

namespace gabblo {

ServiceThread::ServiceThread(const Clock& clock, Pace pace) : pace(pace), queue(clock), thread([this] { Serve(); }) {}

void ServiceThread::Post(double delaySeconds, Action work) {
    queue.Post(delaySeconds, std::move(work));
    if (pace == Pace::FreeRunning) Step();
}

void ServiceThread::Step() {
    if (!queue.HasDue()) return;
    std::unique_lock lock(mutex);
    ++turnsAsked;
    changed.notify_all();
    if (pace == Pace::LockStep) changed.wait(lock, [this] { return stopping || turnsServed == turnsAsked; });
}

void ServiceThread::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    if (thread.joinable()) thread.join();
    queue.Clear();
}

void ServiceThread::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || turnsServed != turnsAsked; });
        if (stopping) return;
        // A turn asked for during the run is not counted as served, so the loop goes round again.
        const std::uint64_t turn = turnsAsked;
        // Free-running work may post, which takes this mutex.
        lock.unlock();
        queue.RunDue();
        lock.lock();
        turnsServed = turn;
        changed.notify_all();
    }
}

}  // namespace gabblo
