#pragma once

#include <vector>

#include "online/OnlineSeat.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomConfig.h"

namespace gabblo {

/// The data of a `RoomState` push.
struct RoomState {
    bool isFilling = false;
    int hostSeat = -1;
    RoomConfig config;  ///< with a size of 2 to 4
    std::vector<OnlineSeat> seats;

    static RoomState Read(const Json& data);

    /// The room as the `CreateRoom` or `JoinRoom` answer that let the player in tells it: the player alone in its
    /// seat, host of a room that it made, with the settings that it asked for.
    static RoomState Entered(RoomCommand command, const Json& request, const Json& answer);

    /// Null when there is no such entry.
    const OnlineSeat* Find(int seat) const;

    /// Every guest is ready, and the host will have somebody to play against.
    bool CanStart() const;
};

}  // namespace gabblo
