#include "online/play/RoundPushes.h"

#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

// Longer than any real match. It bounds what a server that announces an endless one can make us keep.
constexpr int maxRoundsAhead = 16;

}  // namespace

void RoundPushes::Keep(RoomCommand command, const Json& data, int finishedRounds, int roundCount) {
    if (command == RoomCommand::MatchResult) matchResult = data;

    const int round = OnlinePayload::GetInt(data, "round", 0);
    if (round <= finishedRounds || round > roundCount || round - finishedRounds > maxRoundsAhead) return;
    if (command == RoomCommand::RoundPrepare) prepare[round] = data;
    if (command == RoomCommand::RoundReveal) reveal[round] = data;
    if (command == RoomCommand::RoundResult) result[round] = data;
}

void RoundPushes::ForgetInterrupted(int round) {
    prepare.erase(prepare.begin(), prepare.upper_bound(round));
    reveal.erase(reveal.begin(), reveal.upper_bound(round));
    result.erase(result.begin(), result.lower_bound(round));
}

void RoundPushes::Forget(int round) {
    ForgetInterrupted(round);
    result.erase(round);
}

}  // namespace gabblo
