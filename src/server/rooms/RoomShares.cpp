#include "server/rooms/RoomShares.h"

#include <algorithm>

namespace gabblo {

void RoomShares::Set(const std::string& room, std::vector<std::string> holders, bool isAbandoned) {
    const auto found = rooms.find(room);
    // Every room is settled several times a second, and mostly nothing has changed.
    if (found != rooms.end() && found->second.holders == holders && found->second.isAbandoned == isAbandoned) return;
    const std::uint64_t age = found == rooms.end() ? nextAge++ : found->second.age;
    if (found != rooms.end()) {
        const std::vector<std::string> previous = std::move(found->second.holders);
        rooms.erase(found);
        for (const std::string& address : previous) Count(address, room, -1);
    }
    candidates.Remove(room);
    if (holders.empty()) return;
    const Holding& holding = rooms.emplace(room, Holding{age, std::move(holders), isAbandoned}).first->second;
    for (const std::string& address : holding.holders) Count(address, room, +1);
}

int RoomShares::HeldBy(const std::string& address) const {
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : static_cast<int>(found->second.size());
}

std::optional<std::string> RoomShares::ToMakeWayFor(const std::string& address) const {
    // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
    return candidates.First(HeldBy(address) + 2);
}

// An address's count is the level of each of its rooms that it holds least of all, so they are all filed again: as
// many as an address may hold.
void RoomShares::Count(const std::string& address, const std::string& room, int change) {
    std::set<std::string>& held = byAddress[address];
    if (change > 0) {
        held.insert(room);
    } else {
        held.erase(room);
    }
    if (held.empty()) return static_cast<void>(byAddress.erase(address));
    for (const std::string& other : held) Rank(other);
}

void RoomShares::Rank(const std::string& room) {
    const Holding& holding = rooms.at(room);
    int least = HeldBy(holding.holders.front());
    for (const std::string& address : holding.holders) least = std::min(least, HeldBy(address));
    candidates.Put(room, holding.isAbandoned ? 0 : 1, least, holding.age);
}

}  // namespace gabblo
