/*
 * Runs the common life of a room screen: it opens only for the room it was asked for, redraws on
 * each state, and closes once. Commands and disconnects arrive through subscriptions held while it
 * is enabled. Each way out sets `transitioning`, after which states are no longer drawn and
 * further closing messages are dropped.
 */
#include "online/lobby/RoomView.h"

#include "base/Json.h"
#include "base/Log.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

std::function<void(RoomView*)> RoomView::OpenerForThisRoom(std::string what, std::optional<RoomState> opening) {
    // The session and code are taken when the popup is asked for and compared when it has loaded,
    // so a slow load cannot open over another room.
    return [what = std::move(what), opening = std::move(opening), session = RoomClient::SessionId(),
            code = RoomClient::RoomCode()](RoomView* view) {
        if (!view) return;
        const bool isSameRoom = session == RoomClient::SessionId() && code && code == RoomClient::RoomCode();
        if (isSameRoom && !OnlineMatchContext::HasMatch()) {
            view->opening = opening;
            return view->Init();
        }
        Log::Info("[Online] bỏ mở {} vì phòng đã đóng hoặc đã vào trận", what);
    };
}

void RoomView::Init() {
    if (!init) leaveButton->ActClick = [this] { Leave(); };
    // Hide leaves this set, so it must be reset before RenderLastState, which draws nothing while
    // it is.
    transitioning = false;
    leaveButton->SetDisable(false);
    messageText->text.clear();
    AnimatedPopup::Init();
    RenderLastState();
}

void RoomView::Hide() {
    BeginTransition();
    AnimatedPopup::Hide();
}

void RoomView::OnEnable() {
    commands = RoomClient::CommandReceived.Subscribe(std::bind_front(&RoomView::OnCommand, this));
    disconnects = RoomClient::Disconnected.Subscribe([this] { CloseWithMessage("Connection lost"); });
}

void RoomView::OnDisable() {
    commands.Reset();
    disconnects.Reset();
    AnimatedPopup::OnDisable();
}

void RoomView::OnCommand(RoomCommand command, const Json& data) {
    if (command == RoomCommand::RoomState) {
        OnRoomState(data);
    } else if (command == RoomCommand::MatchStart) {
        Hide();
    } else if (command == RoomCommand::RoomClosed) {
        const bool timedOut = OnlinePayload::GetInt(data, "reason", 0) == roomTimedOutReason;
        // The message goes first: should Disconnect raise Disconnected, "Connection lost" then
        // finds the view closing and cannot replace the true reason.
        CloseWithMessage(timedOut ? "Room timed out" : "Room closed");
        RoomClient::Disconnect();
    }
}

void RoomView::RenderLastState() {
    const Json state = RoomClient::LastRoomState();
    // A state from the server outranks `opening`, which only fills the gap before one is there.
    if (!state.is_null()) return OnRoomState(state);
    if (opening && !transitioning) Render(*opening);
}

void RoomView::OnRoomState(const Json& data) {
    if (!data.is_null() && !transitioning) Render(RoomState::Read(data));
}

void RoomView::DrawSeats(const RoomState& room, const std::string& emptyCaption) {
    for (int i = 0; i < std::ssize(seatCells); ++i) {
        SeatCell& cell = *seatCells[i];
        cell.SetActive(i < room.config.maxSlots);
        // Looked up by seat number, not by place in the list: seats 0 and 2 leave cell 1 empty. A
        // seat without a profile is drawn as empty too.
        if (const OnlineSeat* seat = room.Find(i); seat && seat->hasProfile) {
            cell.ShowPlayer(*seat, i == room.hostSeat, i == RoomClient::MySeat());
        } else {
            cell.ShowEmpty(emptyCaption);
        }
    }
}

void RoomView::Leave() {
    RoomClient::Leave();
    Hide();
}

void RoomView::BeginTransition() {
    transitioning = true;
    leaveButton->SetDisable(true);
}

void RoomView::CloseWithMessage(std::string message) {
    if (transitioning) return;
    BeginTransition();
    messageText->text = std::move(message);
    RunWhileActive(HideAfterDelay());
}

Task<> RoomView::HideAfterDelay() {
    co_await RealSeconds(closeDelay);
    Hide();
}

}  // namespace gabblo
