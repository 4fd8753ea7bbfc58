/*
 * Fills the form afresh on each opening and sends its settings as a CreateRoom request; the base
 * class handles the answer.
 */
#include "online/lobby/PopupRoomSettings.h"

#include "base/Json.h"
#include "online/lobby/OpenPopup.h"

namespace gabblo {

void PopupRoomSettings::Show() {
    OpenPopup<PopupRoomSettings>();
}

void PopupRoomSettings::Init() {
    // Bound once, as the popup may be opened again.
    if (!init) createButton->ActClick = [this] { CreateRoom(); };
    configView->Show({});
    configView->SetEditable(true);
    RoomRequestPopup::Init();
}

void PopupRoomSettings::CreateRoom() {
    Submit(RoomCommand::CreateRoom, {{"config", configView->ToConfig()}}, "Creating Room...");
}

}  // namespace gabblo
