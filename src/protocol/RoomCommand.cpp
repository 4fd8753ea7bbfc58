/*
 * Turns a command into text. The enumeration has a fixed underlying type, so a number from a peer
 * can be held in it without being one of the names, and such a value must still give usable text.
 */
#include "protocol/RoomCommand.h"

namespace gabblo {

std::string ToString(RoomCommand value) {
    using enum RoomCommand;
    // With no default case, a compiler that warns about unhandled enumerators can point out a new
    // command that has no name here.
    switch (value) {
        case None: return "None";
        case CreateRoom: return "CreateRoom";
        case JoinRoom: return "JoinRoom";
        case LeaveRoom: return "LeaveRoom";
        case SetConfig: return "SetConfig";
        case SetReady: return "SetReady";
        case StartMatch: return "StartMatch";
        case FindMatch: return "FindMatch";
        case CancelFind: return "CancelFind";
        case SubmitClip: return "SubmitClip";
        case RoundLoaded: return "RoundLoaded";
        case Resume: return "Resume";
        case RoomState: return "RoomState";
        case RoomClosed: return "RoomClosed";
        case PlayerJoined: return "PlayerJoined";
        case PlayerLeft: return "PlayerLeft";
        case HostChanged: return "HostChanged";
        case ReadyChanged: return "ReadyChanged";
        case ConfigChanged: return "ConfigChanged";
        case MatchStart: return "MatchStart";
        case RoundPrepare: return "RoundPrepare";
        case RoundReveal: return "RoundReveal";
        case RoundResult: return "RoundResult";
        case MatchResult: return "MatchResult";
        case PlayerDisconnected: return "PlayerDisconnected";
        case PlayerReconnected: return "PlayerReconnected";
        case ServerShutdown: return "ServerShutdown";
    }
    // Reached for a number without a name: 999 gives "999".
    return std::to_string(static_cast<int>(value));
}

}  // namespace gabblo
