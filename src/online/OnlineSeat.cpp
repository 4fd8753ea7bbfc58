#include "online/OnlineSeat.h"

#include "base/Json.h"
#include "base/Text.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

// Several times what an honest server allows, but not enough to stall the text layout.
constexpr std::size_t maxNameBytes = 256;

OnlineSeat Read(const Json& entry) {
    const Json& profile = GetDict(entry, "profile");
    return {.seat = GetInt(entry, "seat", -1),
            .name = Text::SingleLine(GetString(profile, "name").substr(0, maxNameBytes)),
            .characterId = GetString(profile, "characterId").substr(0, maxNameBytes),
            .coins = GetInt(profile, "coins", 0),
            .connected = GetBool(entry, "connected", true),
            .ready = GetBool(entry, "ready", false),
            .hasProfile = !profile.is_null()};
}

}  // namespace

std::vector<OnlineSeat> OnlineSeat::ReadList(const Json& data) {
    std::vector<OnlineSeat> seats;
    for (const Json& entry : GetList(data, "seats")) {
        if (seats.size() == maxRoomSeats) break;
        seats.push_back(Read(entry));
    }
    return seats;
}

}  // namespace gabblo
