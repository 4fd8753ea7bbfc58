/*
 * Sends the find and leave requests for a quick match, with one flag that tells the destructor
 * whether there is still something to withdraw from. Beginning a search first clears the shared
 * match context, so an earlier match can't pass for the new one.
 */
#include "menu/matchmaking/QuickMatchSearch.h"

#include "base/Json.h"
#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"

namespace gabblo {

QuickMatchSearch::~QuickMatchSearch() {
    if (onlineVersusActive) Withdraw();
}

void QuickMatchSearch::Begin(std::function<void(RoomError)> onFailed) {
    OnlineMatchContext::Clear();
    onlineVersusActive = true;

    // Captures the callback and not this, because the answer may come after the search object is
    // gone.
    const auto onAnswer = [onFailed](RoomError result, const Json&) {
        if (result != RoomError::Ok) onFailed(result);
    };
    RoomClient::Request(RoomCommand::FindMatch, Json{{"profile", OnlinePayload::BuildProfile()}}, onAnswer);
}

void QuickMatchSearch::Withdraw() {
    onlineVersusActive = false;
    // The context has to be read before it is cleared: it decides between leaving a room and
    // leaving the queue.
    RoomClient::Leave(OnlineMatchContext::HasMatch() ? RoomCommand::LeaveRoom : RoomCommand::CancelFind);
    OnlineMatchContext::Clear();
}

bool QuickMatchSearch::HasLiveMatch() {
    return OnlineMatchContext::HasMatch() && (RoomClient::IsConnected() || !OnlineMatchContext::ResumeToken().empty());
}

}  // namespace gabblo
