/*
 * Decides whether data from the other end can be used, before anything acts on it. The checks read
 * members through the lenient `OnlinePayload` readers and give a missing seat the value -1, which
 * `IsSeat` refuses, so absent and bad seats fail alike. `IsUsableAnswer` picks the check by
 * command and builds on `IsPlayableMatch` for a resume.
 */
#include "protocol/RoomAnswers.h"

#include <optional>
#include <set>

#include "base/Json.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"

namespace gabblo::RoomAnswers {
namespace {

using namespace OnlinePayload;

bool HasCode(const Json& data) {
    const std::optional<std::string> code = FindString(data, "code");
    return code && !code->empty();
}

// The entries that a reader of "seats" takes, the first four; none when one of them is not a seat or comes twice.
std::optional<std::set<int>> DistinctSeats(const Json& data) {
    std::set<int> seats;
    for (const Json& entry : GetList(data, "seats")) {
        // This stops before the entry is read, so a fifth one cannot spoil the list, whatever it
        // holds.
        if (std::ssize(seats) == maxRoomSeats) break;
        const int seat = GetInt(entry, "seat", -1);
        if (!IsSeat(seat) || !seats.insert(seat).second) return std::nullopt;
    }
    return seats;
}

}  // namespace

bool IsSeat(int seat) {
    return seat >= 0 && seat < maxRoomSeats;
}

RoomError ReadResult(const Json& ack) {
    const int result = GetInt(ack, "err", static_cast<int>(RoomError::BadRequest));
    // Negative numbers are the client's own: a peer that sends -1 must not pass for a `Timeout`.
    // An unknown positive number such as 99 is kept.
    return result < 0 ? RoomError::BadRequest : RoomError(result);
}

bool IsPlayableMatch(const Json& data) {
    // A missing count reads as the default 3 and passes, while 0 and 6 fail.
    const int rounds = GetInt(data, "rounds", RoomConfig().rounds);
    const std::optional<std::set<int>> seats = DistinctSeats(data);
    const bool isQuickMatch = GetString(data, "mode") == quickMatchMode;
    return HasCode(data) && rounds >= 1 && rounds <= maxMatchRounds && seats &&
           seats->contains(GetInt(data, "mySeat", -1)) && (!isQuickMatch || std::ssize(*seats) == quickMatchSeats);
}

bool IsUsableAnswer(RoomCommand command, const Json& request, const Json& answer) {
    switch (command) {
        case RoomCommand::CreateRoom:
        case RoomCommand::JoinRoom: return HasCode(answer) && IsSeat(GetInt(answer, "seat", -1));
        case RoomCommand::Resume: {
            const int round = GetInt(answer, "round", 0);
            // `IsPlayableMatch` rules out an empty code and seat -1, so members missing on both
            // sides never count as equal.
            return IsPlayableMatch(answer) && GetString(answer, "code") == GetString(request, "code") &&
                   GetInt(answer, "mySeat", -1) == GetInt(request, "seat", -1) && round >= 1 &&
                   round <= GetInt(answer, "rounds", RoomConfig().rounds);
        }
        default: return true;
    }
}

}  // namespace gabblo::RoomAnswers
