/*
 * Offers to create or join a custom room, hiding itself before it opens the popup for either. Each
 * opening first clears the online match.
 */
#include "online/lobby/PopupCustomRoom.h"

#include "online/OnlineMatchContext.h"
#include "online/lobby/OpenPopup.h"
#include "online/lobby/PopupJoinCode.h"
#include "online/lobby/PopupRoomSettings.h"

namespace gabblo {

void PopupCustomRoom::Show() {
    OpenPopup<PopupCustomRoom>();
}

void PopupCustomRoom::Init() {
    OnlineMatchContext::Clear();
    // The buttons are bound only while `init` is unset, so reopening does not bind them again.
    if (!init) {
        createButton->ActClick = [this] { GiveWayTo(PopupRoomSettings::Show); };
        joinButton->ActClick = [this] { GiveWayTo(PopupJoinCode::Show); };
    }
    AnimatedPopup::Init();
}

void PopupCustomRoom::GiveWayTo(void (*showNext)()) {
    Hide();
    showNext();
}

}  // namespace gabblo
