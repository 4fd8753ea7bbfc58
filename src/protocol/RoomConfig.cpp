/*
 * Carries a room's settings to and from JSON under the same four keys, and checks them separately,
 * so `Read` can return settings that `IsValid` refuses.
 */
#include "protocol/RoomConfig.h"

#include <algorithm>

#include "base/Json.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

using namespace OnlinePayload;

RoomConfig RoomConfig::Read(const Json& config) {
    const RoomConfig defaults;
    return {.maxSlots = GetInt(config, "maxSlots", defaults.maxSlots),
            .rounds = GetInt(config, "rounds", defaults.rounds),
            .packId = GetString(config, "packId", defaults.packId),
            .fillPlayers = GetBool(config, "fillPlayers", defaults.fillPlayers)};
}

Json RoomConfig::ToJson() const {
    return {{"maxSlots", maxSlots}, {"rounds", rounds}, {"packId", packId}, {"fillPlayers", fillPlayers}};
}

bool RoomConfig::IsValid() const {
    // Four rounds are refused here, though `IsPlayableMatch` would take a match of four.
    return maxSlots >= minRoomSeats && maxSlots <= maxRoomSeats && (rounds == 3 || rounds == 5) &&
           std::find(PackIds.begin(), PackIds.end(), packId) != PackIds.end();
}

}  // namespace gabblo
