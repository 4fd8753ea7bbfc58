/*
 * Turns a request's result into text, for the client's own negative codes as well as those in an
 * acknowledgement. A value outside the enumeration is legal here, since `ReadResult` passes
 * unknown positive numbers on.
 */
#include "protocol/RoomError.h"

namespace gabblo {

std::string ToString(RoomError value) {
    using enum RoomError;
    // Leaving out a default case lets compiler warnings reveal an error that was added without a
    // name.
    switch (value) {
        case Timeout: return "Timeout";
        case ConnectFailed: return "ConnectFailed";
        case BadUrl: return "BadUrl";
        case Disconnected: return "Disconnected";
        case Ok: return "Ok";
        case BadRequest: return "BadRequest";
        case VersionMismatch: return "VersionMismatch";
        case NotFound: return "NotFound";
        case RoomFull: return "RoomFull";
        case RoomPlaying: return "RoomPlaying";
        case NotHost: return "NotHost";
        case NotInRoom: return "NotInRoom";
        case InvalidConfig: return "InvalidConfig";
        case AlreadyInQueue: return "AlreadyInQueue";
        case LateSubmit: return "LateSubmit";
        case ClipTooLarge: return "ClipTooLarge";
        case SessionExpired: return "SessionExpired";
        case RateLimited: return "RateLimited";
        case ServerBusy: return "ServerBusy";
        case NotAllReady: return "NotAllReady";
    }
    // An unnamed 9 comes out as "9".
    return std::to_string(static_cast<int>(value));
}

}  // namespace gabblo
