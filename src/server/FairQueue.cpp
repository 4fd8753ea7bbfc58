#include "server/FairQueue.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"

namespace gabblo {

void FairQueue::Push(const std::string& address, Action work, Action onFailure) {
    Account& account = accounts[address];
    if (account.items.empty() && account.taken == 0) idle.erase({account.charged, address});
    account.items.emplace_back(std::move(work), std::move(onFailure));
    if (account.items.size() == 1) MakeReady(address, account);
}

void FairQueue::ServeTurn() {
    std::vector<Taken> turn;
    for (auto count = ready.size(); count > 0; --count) turn.push_back(*Take());
    for (const Taken& item : turn) {
        try {
            item.work();
        } catch (const std::exception& error) {
            Log::Error("[FairQueue] work raised: {}", error.what());
            Log::Guarded([&] { Invoke(item.onFailure); });
        }
        Finish(item.address);
    }
}

std::optional<FairQueue::Taken> FairQueue::Take(double cost) {
    if (ready.empty()) return std::nullopt;
    const auto next = ready.begin();
    const std::string address = next->second;
    begun = std::max(begun, next->first.first);
    ready.erase(next);

    Account& account = accounts.at(address);
    account.charged = account.key.first + cost;
    auto [work, onFailure] = std::move(account.items.front());
    account.items.pop_front();
    ++account.taken;
    ++takenCount;
    if (!account.items.empty()) MakeReady(address, account);
    while (!idle.empty() && idle.begin()->first <= begun) {
        accounts.erase(idle.begin()->second);
        idle.erase(idle.begin());
    }
    return Taken{address, std::move(work), std::move(onFailure)};
}

void FairQueue::Finish(const std::string& address, double correction) {
    Account& account = accounts.at(address);
    --account.taken;
    --takenCount;
    account.charged += correction;
    if (!account.items.empty()) {
        // It waits where it would have, had its cost been known when it was taken.
        ready.erase(account.key);
        account.key.first = std::max(account.charged, account.floor);
        ready.emplace(account.key, address);
    } else if (account.taken == 0) {
        ForgetIfSpent(address);
    }
    // With nothing pending anywhere, nobody has had the work lately, and what was charged is forgotten.
    if (ready.empty() && takenCount == 0) {
        accounts.clear();
        idle.clear();
        begun = 0;
    }
}

std::size_t FairQueue::Pending(const std::string& address) const {
    const auto found = accounts.find(address);
    return found == accounts.end() ? 0 : found->second.items.size() + found->second.taken;
}

void FairQueue::MakeReady(const std::string& address, Account& account) {
    account.floor = begun;
    account.key = {std::max(account.charged, begun), arrivals++};
    ready.emplace(account.key, address);
}

void FairQueue::ForgetIfSpent(const std::string& address) {
    const double charged = accounts.at(address).charged;
    if (charged <= begun) {
        accounts.erase(address);
    } else {
        idle.insert({charged, address});
    }
}

}  // namespace gabblo
