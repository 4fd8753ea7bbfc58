/*
 * Shows the room while its seats are filled, and offers the Leave button only after a delay.
 */
#include "online/lobby/PopupFillPlayers.h"

namespace gabblo {

void PopupFillPlayers::Dismiss() {
    if (instance && instance->IsOpen()) instance->Hide();
}

void PopupFillPlayers::Init() {
    // Remembered so that the static `Dismiss` can find the popup.
    instance = this;
    RoomView::Init();
    RunWhileActive(OfferLeave());
}

Task<> PopupFillPlayers::OfferLeave() {
    leaveButton->SetActive(false);
    co_await RealSeconds(leaveOfferDelay);
    leaveButton->SetActive(true);
}

}  // namespace gabblo
