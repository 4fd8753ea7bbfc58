/*
 * Carries one seat request from form to lobby. Submit locks the form and sends, and OnAnswer
 * either opens the lobby or unlocks the form. Closing the form in between ends in Abandon, and
 * `pending` tells these paths apart.
 */
#include "online/lobby/RoomRequestPopup.h"

#include "base/Json.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"
#include "online/lobby/PopupLobby.h"
#include "online/lobby/PopupNotification.h"

namespace gabblo {

void RoomRequestPopup::Init() {
    SetFormEnabled(true);
    AnimatedPopup::Init();
}

void RoomRequestPopup::Hide() {
    Abandon();
    SetFormEnabled(false);
    AnimatedPopup::Hide();
}

void RoomRequestPopup::OnDisable() {
    // Covers a form that is switched off without Hide; after Hide, `pending` is already down and
    // this does nothing.
    Abandon();
    AnimatedPopup::OnDisable();
}

void RoomRequestPopup::Submit(RoomCommand command, Json data, std::string notice) {
    if (std::exchange(pending, true)) return;

    SetFormEnabled(false);
    PopupNotification::ShowLoading(std::move(notice));
    data["profile"] = OnlinePayload::BuildProfile();
    RoomClient::Request(command, data, Guard([this, command, data](RoomError result, const Json& answer) {
                            OnAnswer(result, RoomState::Entered(command, data, answer));
                        }));
}

void RoomRequestPopup::OnAnswer(RoomError result, RoomState entered) {
    // Must be cleared before Hide, whose Abandon would otherwise disconnect the player from the
    // room just entered.
    pending = false;
    PopupNotification::Close();
    if (result == RoomError::Ok) {
        Hide();
        PopupLobby::Show(std::move(entered));
    } else {
        PopupNotification::Show(OnlinePayload::ErrorText(result));
        SetFormEnabled(true);
        // An answer that could not be used may have left us in a room.
        RoomClient::Leave();
    }
}

void RoomRequestPopup::Abandon() {
    if (!std::exchange(pending, false)) return;
    RoomClient::Disconnect();
    PopupNotification::Close();
}

}  // namespace gabblo
