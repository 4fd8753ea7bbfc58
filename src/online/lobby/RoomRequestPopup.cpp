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
    Abandon();
    AnimatedPopup::OnDisable();
}

void RoomRequestPopup::Submit(RoomCommand command, Json data, std::string notice) {
    if (std::exchange(pending, true)) return;

    SetFormEnabled(false);
    PopupNotification::ShowLoading(std::move(notice));
    data["profile"] = OnlinePayload::BuildProfile();
    RoomClient::Request(command, data, Guard([this](RoomError result, const Json&) { OnAnswer(result); }));
}

void RoomRequestPopup::OnAnswer(RoomError result) {
    pending = false;
    PopupNotification::Close();
    if (result == RoomError::Ok) {
        Hide();
        PopupLobby::Show();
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
