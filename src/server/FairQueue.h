#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/Action.h"

namespace gabblo {

/// Work waiting by whom it is for: next is the address that has had least of the work lately, each item charged what
/// it cost, and what an address has had counts half as much every `halfLife` seconds. So one address's backlog delays
/// the work of an address that has had no more lately by one item at most, however long that backlog is, and an
/// address that has kept the work busy for a while goes after those that have used it lightly, though each is idle
/// between its bursts. Costs are in any unit the owner keeps to. For one thread.
class FairQueue {
public:
    using Clock = std::function<double()>;  ///< seconds, never going back

    FairQueue(double halfLife, Clock clock);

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
    using Key = std::pair<double, std::uint64_t>;  ///< what it has had, then first come

    struct Account {
        std::deque<std::pair<Action, Action>> items;  ///< work and failure
        std::size_t taken = 0;
        /// Each charge weighed by when it was made, later ones more, so that the accounts keep their order as it fades.
        double had = 0;
        Key key;               ///< in `ready` while it has items
        double idleSince = 0;  ///< in `idle` while it has nothing pending
    };

    /// What a cost charged now weighs against those charged before.
    double Weight();
    void Charge(Account& account, double cost);
    void MakeReady(const std::string& address, Account& account);
    /// Forgets the addresses whose charges have faded to nothing.
    void ForgetFaded(double now);

    const double halfLife;
    const Clock clock;
    std::map<std::string, Account> accounts;
    std::map<Key, std::string> ready;               ///< the addresses with items, the least charged first
    std::set<std::pair<double, std::string>> idle;  ///< addresses with nothing pending, by when that began
    double origin = 0;                              ///< when a charge weighs 1
    std::uint64_t arrivals = 0;
};

}  // namespace gabblo
