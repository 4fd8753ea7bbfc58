#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Candidates.h"

namespace gabblo {

/// Which addresses hold each room (a lobby, a search or a match) and how many each address holds, kept up as rooms
/// change so that nothing walks them all; and which room makes way for a newcomer while the rooms are full.
/// A room is named by any key that no other room has: its code, or a text that no code can be.
class RoomShares {
public:
    /// Whom `room` is held by now, each address once, and whether it is a match that none of its players is connected
    /// to; no holders forgets it. A room is as old as its first holding.
    void Set(const std::string& room, std::vector<std::string> holders, bool isAbandoned = false);

    int HeldBy(const std::string& address) const;

    /// The room to take for a newcomer from `address`: one whose every holder holds at least two rooms more than the
    /// newcomer's address, the oldest abandoned match of those, else the oldest. None when there is no such room.
    std::optional<std::string> ToMakeWayFor(const std::string& address) const;

private:
    struct Holding {
        std::uint64_t age;
        std::vector<std::string> holders;
        bool isAbandoned;
    };

    void Count(const std::string& address, const std::string& room, int change);
    /// Files the room under what the least of its holders holds.
    void Rank(const std::string& room);

    std::map<std::string, Holding> rooms;
    std::map<std::string, std::set<std::string>> byAddress;
    Candidates<std::string> candidates;  ///< every room
    std::uint64_t nextAge = 0;
};

}  // namespace gabblo
