#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gabblo {

/// Which addresses hold each room (a lobby, a search or a match) and how many each address holds, kept up as rooms
/// change so that nothing walks them all; and which room makes way for a newcomer while the rooms are full.
/// A room is named by any key that no other room has: its code, or a text that no code can be.
class RoomShares {
public:
    /// Whom `room` is held by now, each address once; none forgets it. A room is as old as its first holding.
    void Set(const std::string& room, std::vector<std::string> holders);

    int HeldBy(const std::string& address) const;

    /// The room to take for a newcomer from `address`: one that an address holding most holds alone, if that holds at
    /// least two more than the newcomer's. Of its rooms, the oldest that `isAbandoned` (none of its players is
    /// connected), else the oldest. None when there is no such room.
    std::optional<std::string> ToMakeWayFor(const std::string& address,
                                            const std::function<bool(const std::string& room)>& isAbandoned) const;

private:
    struct Holding {
        std::uint64_t age;
        std::vector<std::string> holders;
    };

    void Count(const std::string& address, const std::string& room, std::uint64_t age, int change);

    std::map<std::string, Holding> rooms;
    std::map<std::string, std::set<std::pair<std::uint64_t, std::string>>> byAddress;  ///< the oldest first
    std::set<std::pair<int, std::string>> counts;                                      ///< of every address that holds
    std::uint64_t nextAge = 0;
};

}  // namespace gabblo
