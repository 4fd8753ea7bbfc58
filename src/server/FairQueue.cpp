#include "server/FairQueue.h"

#include "base/Log.h"

namespace gabblo {

void FairQueue::Push(const std::string& address, Action work, Action onFailure) {
    std::deque<Item>& queue = waiting[address];
    if (queue.empty()) turns.push_back(address);
    queue.push_back({std::move(work), std::move(onFailure)});
}

void FairQueue::ServeTurn() {
    for (auto count = turns.size(); count > 0; --count) {
        const std::string address = std::move(turns.front());
        turns.pop_front();
        std::deque<Item>& queue = waiting.at(address);
        const Item item = std::move(queue.front());
        queue.pop_front();
        if (queue.empty()) {
            waiting.erase(address);
        } else {
            turns.push_back(address);
        }
        try {
            item.work();
        } catch (const std::exception& error) {
            Log::Error("[FairQueue] work raised: {}", error.what());
            Log::Guarded([&] { Invoke(item.onFailure); });
        }
    }
}

}  // namespace gabblo
