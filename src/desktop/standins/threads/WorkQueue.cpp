/*
 * Holds work sorted by the moment it falls due, and leaves it to the caller to run it.
 */
#include "desktop/standins/threads/WorkQueue.h"

#include <vector>

#include "base/Log.h"
#include "engine/platform/Devices.h"

namespace gabblo {

void WorkQueue::Post(double delaySeconds, Action work) {
    const std::lock_guard lock(mutex);
    // Entries due at the same moment keep the order in which they were posted.
    waiting.emplace(clock.Seconds() + delaySeconds, std::move(work));
}

bool WorkQueue::HasDue() const {
    const std::lock_guard lock(mutex);
    return !waiting.empty() && waiting.begin()->first <= clock.Seconds();
}

void WorkQueue::RunDue() {
    std::vector<Action> due;
    {
        const std::lock_guard lock(mutex);
        // Includes work due exactly now, in agreement with HasDue.
        const auto end = waiting.upper_bound(clock.Seconds());
        for (auto entry = waiting.begin(); entry != end; ++entry) due.push_back(std::move(entry->second));
        waiting.erase(waiting.begin(), end);
    }
    // Runs without the lock, so that work can post to this queue.
    for (const Action& work : due) Log::Guarded(work);
}

void WorkQueue::Clear() {
    std::multimap<double, Action> dropped;  // dies outside the lock, since what it holds may post
    const std::lock_guard lock(mutex);
    dropped.swap(waiting);
}

}  // namespace gabblo
