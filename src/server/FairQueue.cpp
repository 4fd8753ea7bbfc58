#include "server/FairQueue.h"

namespace gabblo {

void FairQueue::Push(const std::string& address, Action work) {
    std::deque<Action>& queue = waiting[address];
    if (queue.empty()) turns.push_back(address);
    queue.push_back(std::move(work));
}

void FairQueue::ServeTurn() {
    for (auto count = turns.size(); count > 0; --count) {
        const std::string address = std::move(turns.front());
        turns.pop_front();
        std::deque<Action>& queue = waiting.at(address);
        const Action work = std::move(queue.front());
        queue.pop_front();
        if (queue.empty()) {
            waiting.erase(address);
        } else {
            turns.push_back(address);
        }
        work();
    }
}

}  // namespace gabblo
