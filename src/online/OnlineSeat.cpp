/*
 * Reads the "seats" list of a room or match into `OnlineSeat` values, with defaults for what is
 * missing and texts made fit for labels.
 */
#include "online/OnlineSeat.h"

#include "base/Json.h"
#include "online/OnlineProfile.h"
#include "protocol/RoomConfig.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

OnlineSeat Read(const Json& entry) {
    // An entry without a profile still makes a seat, with no coins and `hasProfile` false.
    const Json& profile = GetDict(entry, "profile");
    return {.seat = GetInt(entry, "seat", -1),
            .name = ToDisplayName(GetString(profile, "name")),
            .characterId = ToDisplayText(GetString(profile, "characterId")),
            .coins = GetInt(profile, "coins", 0),
            .connected = GetBool(entry, "connected", true),
            .ready = GetBool(entry, "ready", false),
            .hasProfile = !profile.is_null()};
}

}  // namespace

std::vector<OnlineSeat> OnlineSeat::ReadList(const Json& data) {
    std::vector<OnlineSeat> seats;
    for (const Json& entry : GetList(data, "seats")) {
        // A list of six entries gives its first four; the rest are not read.
        if (seats.size() == maxRoomSeats) break;
        seats.push_back(Read(entry));
    }
    return seats;
}

}  // namespace gabblo
