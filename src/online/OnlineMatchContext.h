#pragma once

#include <string>
#include <vector>

#include "online/OnlineSeat.h"

namespace gabblo {

/// The online match in progress. It outlives scenes and connections, until `Clear`. Main thread only.
class OnlineMatchContext {
public:
    /// From the data of a `MatchStart` push. The seats' `connected` then follows the server's pushes. False, with no
    /// match kept, when the data is no match that can be played.
    [[nodiscard]] static bool SetFromMatchStart(const Json& data);

    /// Likewise, from the answer to `Resume`, which the room client has checked.
    static void ApplySnapshot(const Json& data) { (void)SetFromMatchStart(data); }

    static void Clear();

    static bool HasMatch();

    // Without a match the texts are empty, there are no rounds or seats, and the player's seat is -1.
    static const std::string& Code();
    static const std::string& ResumeToken();
    static const std::string& Mode();
    static int Rounds();
    static const std::string& TopicId();
    static int MySeat();
    static const std::vector<OnlineSeat>& Seats();

    /// One versus one, as opposed to a custom room.
    static bool IsQuickMatch();

    /// Null when there is no such seat.
    static const OnlineSeat* FindSeat(int seat);
};

}  // namespace gabblo
