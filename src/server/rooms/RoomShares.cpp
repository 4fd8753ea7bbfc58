#include "server/rooms/RoomShares.h"

#include <algorithm>

namespace gabblo {

void RoomShares::Set(const std::string& room, std::vector<std::string> holders) {
    const auto found = rooms.find(room);
    // Every room is settled several times a second, and mostly nothing has changed.
    if (found != rooms.end() && found->second.holders == holders) return;
    const std::uint64_t age = found == rooms.end() ? nextAge++ : found->second.age;
    if (found != rooms.end()) {
        for (const std::string& address : found->second.holders) Count(address, room, age, -1);
        rooms.erase(found);
    }
    if (holders.empty()) return;
    for (const std::string& address : holders) Count(address, room, age, +1);
    rooms.emplace(room, Holding{age, std::move(holders)});
}

int RoomShares::HeldBy(const std::string& address) const {
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : static_cast<int>(found->second.size());
}

std::optional<std::string> RoomShares::ToMakeWayFor(const std::string& address,
                                                    const std::function<bool(const std::string&)>& isAbandoned) const {
    if (counts.empty()) return std::nullopt;
    const int most = counts.rbegin()->first;
    // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
    if (most < HeldBy(address) + 2) return std::nullopt;

    for (auto crowd = counts.rbegin(); crowd != counts.rend() && crowd->first == most; ++crowd) {
        std::optional<std::string> oldest;
        for (const auto& [age, room] : byAddress.at(crowd->second)) {
            // A room that others hold too would cost them a place.
            if (rooms.at(room).holders.size() > 1) continue;
            if (isAbandoned(room)) return room;
            if (!oldest) oldest = room;
        }
        if (oldest) return oldest;
    }
    return std::nullopt;
}

void RoomShares::Count(const std::string& address, const std::string& room, std::uint64_t age, int change) {
    std::set<std::pair<std::uint64_t, std::string>>& held = byAddress[address];
    counts.erase({static_cast<int>(held.size()), address});
    if (change > 0) {
        held.emplace(age, room);
    } else {
        held.erase({age, room});
    }
    if (held.empty()) {
        byAddress.erase(address);
    } else {
        counts.emplace(static_cast<int>(held.size()), address);
    }
}

}  // namespace gabblo
