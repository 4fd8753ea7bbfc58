/*
 * Shares out work among addresses so that the next item comes from the ready one with the least
 * decayed charge. Push files an item in its address's account, Take hands out the first item of
 * the lowest ready account and charges it, and Finish corrects that charge and must follow each
 * Take, as it does in ServeTurn. An account is in `ready` once while it has items, and in `idle`
 * when it has neither items nor unfinished work.
 */
#include "server/FairQueue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Log.h"

namespace gabblo {
namespace {

// A charge weighs twice as much each half-life later; before the weights grow past what a double holds well, every
// account is scaled down alike, which keeps their order.
constexpr double halfLivesBeforeRescaling = 256;
// By then what an address had is a millionth of what it was.
constexpr double halfLivesUntilForgotten = 20;

}  // namespace

FairQueue::FairQueue(double halfLife, Clock clock)
    : halfLife(halfLife), clock(std::move(clock)), origin(this->clock()) {}

void FairQueue::Push(const std::string& address, Action work, Action onFailure) {
    ForgetFaded(clock());
    Account& account = accounts[address];
    if (account.items.empty() && account.taken == 0) idle.erase({account.idleSince, address});
    account.items.emplace_back(std::move(work), std::move(onFailure));
    if (account.items.size() == 1) MakeReady(address, account);
}

void FairQueue::ServeTurn() {
    std::vector<Taken> turn;
    // The number is fixed at the start and all of it is taken before any runs, so work pushed
    // meanwhile waits for a later turn.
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
    ready.erase(next);

    Account& account = accounts.at(address);
    // Charged before the account is filed again: with A and B both at 0 and a cost of 1 at weight
    // 1, A's second item is filed at 1, behind B.
    Charge(account, cost);
    auto [work, onFailure] = std::move(account.items.front());
    account.items.pop_front();
    ++account.taken;
    if (!account.items.empty()) MakeReady(address, account);
    return Taken{address, std::move(work), std::move(onFailure)};
}

void FairQueue::Finish(const std::string& address, double correction) {
    Account& account = accounts.at(address);
    --account.taken;
    Charge(account, correction);
    if (!account.items.empty()) {
        // It waits where it would have, had its cost been known when it was taken.
        ready.erase(account.key);
        // The arrival number stays, so ties still go by it. The entry had to leave `ready` under
        // its old key first.
        account.key.first = account.had;
        ready.emplace(account.key, address);
    } else if (account.taken == 0) {
        account.idleSince = clock();
        idle.emplace(account.idleSince, address);
    }
}

std::size_t FairQueue::Pending(const std::string& address) const {
    const auto found = accounts.find(address);
    return found == accounts.end() ? 0 : found->second.items.size() + found->second.taken;
}

double FairQueue::Weight() {
    const double now = clock();
    while (now - origin > halfLivesBeforeRescaling * halfLife) {
        const double scale = std::exp2(-halfLivesBeforeRescaling);
        origin += halfLivesBeforeRescaling * halfLife;
        for (auto& [address, account] : accounts) account.had *= scale;
        // A map's keys cannot be changed in place, so it is rebuilt, scaled like the accounts to
        // stay comparable with them.
        std::map<Key, std::string> rescaled;
        for (auto& [key, address] : ready) {
            Account& account = accounts.at(address);
            account.key.first *= scale;
            rescaled.emplace(account.key, address);
        }
        ready = std::move(rescaled);
    }
    // With a half-life of 10 seconds, a charge made 30 seconds after the origin weighs 8 times one
    // made at it.
    return std::exp2((now - origin) / halfLife);
}

void FairQueue::Charge(Account& account, double cost) {
    account.had = std::max(account.had + cost * Weight(), 0.0);
}

void FairQueue::MakeReady(const std::string& address, Account& account) {
    account.key = {account.had, arrivals++};
    ready.emplace(account.key, address);
}

void FairQueue::ForgetFaded(double now) {
    // Sorted by when they fell idle, so the first recent account ends the walk.
    while (!idle.empty() && now - idle.begin()->first > halfLivesUntilForgotten * halfLife) {
        accounts.erase(idle.begin()->second);
        idle.erase(idle.begin());
    }
}

}  // namespace gabblo
