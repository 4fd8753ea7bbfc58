#pragma once

#include <functional>
#include <optional>

#include "base/JsonFwd.h"
#include "engine/flow/Task.h"
#include "online/RoomClient.h"

namespace gabblo {

/// Of real time, so that it runs on while the game is paused.
constexpr float RoundRequestRetrySeconds = 0.5f;

/// A request that the round in play needs. The server may refuse one as `RateLimited` for what others at the player's
/// address have asked; it is then sent again after `RoundRequestRetrySeconds`, for as long as the task lasts: drop the
/// task once the round no longer needs an answer. Gives the first other answer, or `Disconnected` when the connection
/// is down before a sending. `onAnswer` hears every answer. Main thread.
Task<RoomError> RequestForRound(RoomCommand command, Json data, std::optional<RoomClient::Bytes> bytes = std::nullopt,
                                std::function<void(RoomError)> onAnswer = {});

}  // namespace gabblo
