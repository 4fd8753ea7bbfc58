#pragma once

#include <map>
#include <optional>

#include "base/Json.h"
#include "protocol/RoomCommand.h"

namespace gabblo {

/// What the server has said of a match, kept until the stage catches up with it.
struct RoundPushes {
    /// The data of the latest push of each kind, by round.
    std::map<int, Json> prepare, reveal, result;
    std::optional<Json> matchResult;

    /// Ignores other commands, and rounds that are finished or not in the match.
    void Keep(RoomCommand command, const Json& data, int finishedRounds, int roundCount);

    /// Drops all up to and including `round`, but for that round's result.
    void ForgetInterrupted(int round);
    void Forget(int round);
};

}  // namespace gabblo
