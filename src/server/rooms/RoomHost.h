#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonFwd.h"
#include "server/rooms/Presence.h"
#include "server/rooms/RoomContent.h"
#include "server/rooms/RoomRules.h"
#include "server/rooms/TakeScore.h"

namespace gabblo {

/// Never used twice by one host.
using ConnectionId = std::uint64_t;

/// All that rooms know of the world: a clock, a way to reach players, and somewhere to score.
/// `Push`, `Drop` and `Report` ignore a connection that has ended, and must not call back into the rooms.
class RoomHost {
public:
    virtual ~RoomHost() = default;

    /// Seconds on a clock that never goes back.
    virtual double Now() = 0;

    virtual void Push(ConnectionId connection, const Json& envelope) = 0;

    /// Ends a connection that the rooms have already forgotten.
    virtual void Drop(ConnectionId connection) = 0;

    /// What the connection is doing now, each time that changes. For a host that lets connections make way; others
    /// may ignore it.
    virtual void Report(ConnectionId, Presence) {}

    /// Runs `ScoreTake` for a take from `address` and calls `onScored` on the rooms' thread, at once or later.
    /// `sample` outlives the rooms. Returns false, and does nothing, when the address has as many takes waiting to be
    /// scored as the host allows.
    virtual bool Score(const std::string& address, const AudioClip& sample, std::vector<std::uint8_t> clip,
                       std::function<void(std::optional<TakeScore>)> onScored) = 0;
};

/// What every room of a server shares.
struct RoomContext {
    RoomHost& host;
    const RoomContent& content;
    RoomRules rules;
};

}  // namespace gabblo
