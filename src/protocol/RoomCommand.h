#pragma once

#include <string>

namespace gabblo {

/// The Socket.IO events that carry requests to the server and pushes from it.
inline const std::string roomRequestEvent = "room:req";
inline const std::string roomPushEvent = "room:cmd";

/// The "cmd" of an envelope. A peer may send any number.
enum class RoomCommand : int {
    None = 0,

    // Requests
    CreateRoom = 101,
    JoinRoom = 102,
    LeaveRoom = 103,
    SetConfig = 104,
    SetReady = 105,
    StartMatch = 106,
    FindMatch = 301,
    CancelFind = 302,
    SubmitClip = 401,
    RoundLoaded = 402,
    Resume = 502,

    // Pushes
    RoomState = 151,
    RoomClosed = 152,
    PlayerJoined = 201,
    PlayerLeft = 202,
    HostChanged = 203,
    ReadyChanged = 204,
    ConfigChanged = 205,
    MatchStart = 451,
    RoundPrepare = 452,
    RoundReveal = 453,
    RoundResult = 454,
    MatchResult = 455,
    PlayerDisconnected = 456,
    PlayerReconnected = 457,
    ServerShutdown = 901,
};

/// Its name, or its number when it has none.
std::string ToString(RoomCommand value);

}  // namespace gabblo
