/*
 * Turns server data into the room that the screens draw, and answers questions about its seats.
 * Entered builds data in the form of a push and hands it to Read, so both sources get the same
 * defaults and limits.
 */
#include "online/lobby/RoomState.h"

#include <algorithm>

#include "base/Json.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

RoomState RoomState::Read(const Json& data) {
    using namespace OnlinePayload;
    RoomState room{.isFilling = GetString(data, "state") == fillingRoomState,
                   .hostSeat = GetInt(data, "hostSeat", -1),
                   .config = RoomConfig::Read(GetDict(data, "config")),
                   .seats = OnlineSeat::ReadList(data)};
    // A size of 9 becomes 4, and 0 becomes 2.
    room.config.maxSlots = std::clamp(room.config.maxSlots, minRoomSeats, maxRoomSeats);
    return room;
}

RoomState RoomState::Entered(RoomCommand command, const Json& request, const Json& answer) {
    using namespace OnlinePayload;
    const int seat = GetInt(answer, "seat", -1);
    const bool made = command == RoomCommand::CreateRoom;
    // A guest is not told the host here, so it stays -1 until a push names one.
    return Read({{"hostSeat", made ? seat : -1},
                 {"config", made ? GetDict(request, "config") : Json::object()},
                 {"seats", Json::array({{{"seat", seat}, {"profile", GetDict(request, "profile")}}})}});
}

const OnlineSeat* RoomState::Find(int seat) const {
    const auto found = std::ranges::find(seats, seat, &OnlineSeat::seat);
    return found == seats.end() ? nullptr : &*found;
}

bool RoomState::CanStart() const {
    // The host's own flag is not asked for: host 0 unready with guest 2 ready may start, while a
    // host alone needs `fillPlayers`.
    const auto isReady = [this](const OnlineSeat& entry) { return entry.ready || entry.seat == hostSeat; };
    return std::ranges::all_of(seats, isReady) && (seats.size() > 1 || config.fillPlayers);
}

}  // namespace gabblo
