#pragma once

#include "base/JsonFwd.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"

/// What makes an answer of the room server usable. Numbers are read as leniently as anywhere else, but a number or a
/// seat that the protocol does not allow, or a missing piece that the next step needs, makes the whole answer unusable:
/// the client treats it as refused rather than play on with it. Both ends hold to these rules.
namespace gabblo::RoomAnswers {

constexpr int maxMatchRounds = 5;

/// A seat that a room has.
bool IsSeat(int seat);

/// The "err" of an acknowledgement. One that is missing or unreadable, or one of the numbers that only the client
/// makes, is `BadRequest`.
RoomError ReadResult(const Json& ack);

/// The data of a `MatchStart`, or of the answer to `Resume`: a code, a round count from 1 to `maxMatchRounds`, and
/// distinct seats among which is the player's own; a quick one-versus-one has exactly two.
bool IsPlayableMatch(const Json& data);

/// Whether an `Ok` answer to `request` holds what the client goes on with: a room's code and seat, or a match to
/// resume at the seat asked for, within its rounds. Answers to other commands are not read, so any will do.
bool IsUsableAnswer(RoomCommand command, const Json& request, const Json& answer);

}  // namespace gabblo::RoomAnswers
