#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/Action.h"

namespace gabblo {

/// Work waiting by whom it is for, served by start-time fair queueing: next is the address that has been charged
/// least lately, each item charged what it cost. An address that has waited for nothing starts level with the work
/// being begun, so it banks no credit, and one address's backlog delays another's work by one item at most, however
/// long that backlog is. Costs are in any unit the owner keeps to. For one thread.
class FairQueue {
public:
    struct Taken {
        std::string address;
        Action work;
        Action onFailure;
    };

    /// Should `work` raise, that is logged and `onFailure` runs in its stead, so that whoever waits for it hears.
    void Push(const std::string& address, Action work, Action onFailure = {});

    /// Runs one turn, which raises nothing: one item of each address waiting at its start, each costing 1. Work that it
    /// pushes waits for the next.
    void ServeTurn();

    /// Takes the next item and charges its address `cost` at once; the item counts as pending until `Finish`. None when
    /// nothing waits.
    std::optional<Taken> Take(double cost = 1);
    /// A taken item is done. `correction` is charged besides, once what it really cost is known; it may be negative.
    void Finish(const std::string& address, double correction = 0);

    /// Items of the address waiting or taken and not finished.
    std::size_t Pending(const std::string& address) const;
    bool IsEmpty() const { return ready.empty(); }

private:
    using Key = std::pair<double, std::uint64_t>;  ///< start tag, then first come

    struct Account {
        std::deque<std::pair<Action, Action>> items;  ///< work and failure
        std::size_t taken = 0;
        double charged = 0;  ///< the tag at which its next item would start, were nobody else waiting
        double floor = 0;    ///< the work begun when its next item began to wait, below which its tag never goes
        Key key;             ///< in `ready` while it has items
    };

    void MakeReady(const std::string& address, Account& account);
    /// Forgets an address that has nothing pending and no more charged than the work begun, which it could not use.
    void ForgetIfSpent(const std::string& address);

    std::map<std::string, Account> accounts;
    std::map<Key, std::string> ready;               ///< the addresses with items, the least charged first
    std::set<std::pair<double, std::string>> idle;  ///< addresses with nothing pending but charged beyond `begun`
    double begun = 0;                               ///< the start tag of the latest item taken
    std::size_t takenCount = 0;                     ///< of all addresses
    std::uint64_t arrivals = 0;
};

}  // namespace gabblo
