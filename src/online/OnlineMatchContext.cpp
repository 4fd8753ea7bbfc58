/*
 * Keeps the match in progress as one snapshot, which the static accessors read and which is
 * replaced or emptied as a whole. `SetFromMatchStart` checks the data, fills the snapshot and
 * subscribes to the room client's pushes, which then keep the seats' `connected` current. The
 * subscription is part of the snapshot, so replacing or clearing it ends the updates as well.
 */
#include "online/OnlineMatchContext.h"

#include <algorithm>

#include "base/Json.h"
#include "online/RoomClient.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomAnswers.h"
#include "protocol/RoomConfig.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

struct Snapshot {
    bool hasMatch = false;
    std::string code, resumeToken, mode;
    int rounds = 0;
    std::string topicId;
    int mySeat = -1;
    std::vector<OnlineSeat> seats;
    Subscription pushes;

    // Matches by seat number, not by position: with seats 0 and 2, `Find(2)` gives the second
    // entry. The pointer is good only until the snapshot is next replaced or cleared.
    OnlineSeat* Find(int seat) {
        const auto found = std::ranges::find(seats, seat, &OnlineSeat::seat);
        return found == seats.end() ? nullptr : &*found;
    }
} snapshot;

void OnCommand(RoomCommand command, const Json& data) {
    const bool isBack = command == RoomCommand::PlayerReconnected;
    if (!isBack && command != RoomCommand::PlayerDisconnected) return;
    if (OnlineSeat* seat = snapshot.Find(GetInt(data, "seat", 0))) seat->connected = isBack;
}

}  // namespace

bool OnlineMatchContext::SetFromMatchStart(const Json& data) {
    // Refused data also drops the match kept before, so a caller that gets false is left with
    // none.
    if (!RoomAnswers::IsPlayableMatch(data)) {
        Clear();
        return false;
    }
    // Every field is set anew, so nothing of an earlier match lingers. A missing round count
    // becomes the default of `RoomConfig`.
    snapshot = {.hasMatch = true,
                .code = GetString(data, "code"),
                .resumeToken = GetString(data, "resumeToken"),
                .mode = GetString(data, "mode"),
                .rounds = GetInt(data, "rounds", RoomConfig().rounds),
                .topicId = GetString(data, "topicId"),
                .mySeat = GetInt(data, "mySeat", -1),
                .seats = OnlineSeat::ReadList(data),
                .pushes = RoomClient::CommandReceived.Subscribe(OnCommand)};
    return true;
}

void OnlineMatchContext::Clear() {
    snapshot = {};
}

bool OnlineMatchContext::HasMatch() {
    return snapshot.hasMatch;
}

const std::string& OnlineMatchContext::Code() {
    return snapshot.code;
}

const std::string& OnlineMatchContext::ResumeToken() {
    return snapshot.resumeToken;
}

const std::string& OnlineMatchContext::Mode() {
    return snapshot.mode;
}

int OnlineMatchContext::Rounds() {
    return snapshot.rounds;
}

const std::string& OnlineMatchContext::TopicId() {
    return snapshot.topicId;
}

int OnlineMatchContext::MySeat() {
    return snapshot.mySeat;
}

const std::vector<OnlineSeat>& OnlineMatchContext::Seats() {
    return snapshot.seats;
}

bool OnlineMatchContext::IsQuickMatch() {
    return snapshot.mode == quickMatchMode;
}

const OnlineSeat* OnlineMatchContext::FindSeat(int seat) {
    return snapshot.Find(seat);
}

}  // namespace gabblo
