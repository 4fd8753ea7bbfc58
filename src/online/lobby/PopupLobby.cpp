/*
 * Shows the room before the match, with its code, seats and settings, and turns clicks into
 * requests. `Render` draws from the room's state, and `Ask` sends requests and passes refusals to
 * `OnRefused`, which draws the last state again. When filling begins, this popup gives way to
 * `PopupFillPlayers`.
 */
#include "online/lobby/PopupLobby.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"
#include "online/lobby/PopupFillPlayers.h"
#include "online/lobby/RoomCodeText.h"

namespace gabblo {
namespace {

std::string ShownCode() {
    return OnlinePayload::ToDisplayText(RoomClient::RoomCode().value_or(""));
}

}  // namespace

void PopupLobby::Init() {
    if (!init) Bind();
    SetStarting(false);
    RoomView::Init();
}

void PopupLobby::Bind() {
    copyButton->ActClick = [this] { CopyCode(); };
    startButton->ActClick = [this] { StartMatch(); };
    // Reads `myReady` at the time of the click, so it asks for the opposite of what was last
    // drawn.
    readyButton->ActClick = [this] { Ask(RoomCommand::SetReady, {{"ready", !myReady}}); };
    configChanges = configView->Changed.Subscribe([this](const std::string& setting, const Json& value) {
        Ask(RoomCommand::SetConfig, {{setting, value}});
    });
}

void PopupLobby::Render(const RoomState& room) {
    if (room.isFilling) {
        Hide();
        return PopupFillPlayers::Show();
    }

    const OnlineSeat* own = room.Find(RoomClient::MySeat());
    const bool isHost = RoomClient::MySeat() == room.hostSeat;
    // Without an entry for the player's seat, the player counts as not ready.
    myReady = own && own->ready;

    DrawSeats(room, "Waiting…");
    codeText->text = "Code : " + ShownCode();
    configView->Show(room.config);
    configView->SetEditable(isHost);
    startButton->SetActive(isHost);
    startButton->SetDisable(starting || !room.CanStart());
    readyButton->SetActive(!isHost);
    readyButton->SetText(myReady ? "NOT YET" : "READY");
}

void PopupLobby::CopyCode() {
    if (IsTransitioning()) return;
    Engine::GetPlatform().SetClipboard(RoomCodeText::Invitation(ShownCode()));
    messageText->text = "Copied";
}

void PopupLobby::StartMatch() {
    // Checked before the block goes up: `Ask` would send nothing during a transition, and no
    // answer would come to lift it.
    if (starting || IsTransitioning()) return;
    // Must come before `Ask`, whose callback may run inside the call; a refusal there would
    // otherwise be undone by this line.
    SetStarting(true);
    Ask(RoomCommand::StartMatch, nullptr);
}

void PopupLobby::SetStarting(bool value) {
    starting = value;
    startButton->SetDisable(starting);
    imgBlock->SetActive(starting);
}

void PopupLobby::Ask(RoomCommand command, const Json& data) {
    if (IsTransitioning()) return;
    RoomClient::Request(command, data, Guard([this, command](RoomError result, const Json&) {
                            // Success needs no step here.
                            if (result != RoomError::Ok && !IsTransitioning()) OnRefused(command, result);
                        }));
}

void PopupLobby::OnRefused(RoomCommand command, RoomError error) {
    if (command == RoomCommand::StartMatch) SetStarting(false);
    messageText->text = OnlinePayload::ErrorText(error);
    // Takes back what the view showed ahead of the answer, such as 5 rounds where the room still
    // has 3, and disables Start again if the room cannot start.
    RenderLastState();
}

}  // namespace gabblo
