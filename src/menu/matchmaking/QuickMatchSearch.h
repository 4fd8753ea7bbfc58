#pragma once

#include <functional>

#include "protocol/RoomError.h"

namespace gabblo {

/// The room server's side of a quick match. While it is active the player is queued or seated there, and destroying it
/// withdraws them.
class QuickMatchSearch {
public:
    QuickMatchSearch() = default;
    QuickMatchSearch(const QuickMatchSearch&) = delete;
    ~QuickMatchSearch();

    /// `onFailed` runs when the server refuses or cannot be reached, even if the search has ended by then.
    void Begin(std::function<void(RoomError)> onFailed);
    bool IsActive() const { return onlineVersusActive; }

    /// Ends the search, and keeps the connection for the match.
    void HandOver() { onlineVersusActive = false; }

    /// Ends the search, leaves the queue or the room, and disconnects.
    void Withdraw();

    /// Whether a match has been announced and can still be played: on this connection, or by resuming the seat.
    static bool HasLiveMatch();

private:
    bool onlineVersusActive = false;
};

}  // namespace gabblo
