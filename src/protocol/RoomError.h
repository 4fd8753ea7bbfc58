#pragma once

#include <string>

namespace gabblo {

/// The result of a request. A peer may send any number.
enum class RoomError : int {
    // Made by the client
    Timeout = -1,
    ConnectFailed = -2,
    BadUrl = -3,
    Disconnected = -4,

    // The "err" of an acknowledgement
    Ok = 0,
    BadRequest = 1,
    VersionMismatch = 2,
    NotFound = 3,
    RoomFull = 4,
    RoomPlaying = 5,
    NotHost = 6,
    NotInRoom = 7,
    InvalidConfig = 8,
    AlreadyInQueue = 10,
    LateSubmit = 11,
    ClipTooLarge = 12,
    SessionExpired = 13,
    RateLimited = 14,
    ServerBusy = 15,
    NotAllReady = 16,
};

/// Its name, or its number when it has none.
std::string ToString(RoomError value);

}  // namespace gabblo
