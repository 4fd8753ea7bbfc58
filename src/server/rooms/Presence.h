#pragma once

namespace gabblo {

/// What a connection is doing in the rooms, in the order in which connections make way for a newcomer.
enum class Presence {
    Idle,     ///< in no room and no search
    InRoom,   ///< in a lobby or a search
    InMatch,  ///< seated in a match
};

}  // namespace gabblo
