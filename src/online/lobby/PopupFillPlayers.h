#pragma once

#include "online/lobby/RoomView.h"

namespace gabblo {

/// The room's seats while the server fills the empty ones.
class PopupFillPlayers : public RoomView {
public:
    /// Real time before Leave is offered. Only a server that is stuck takes that long.
    float leaveOfferDelay = 10;

    static void Show() { Open<PopupFillPlayers>("tìm người"); }

    /// Hides the one that is open, if any.
    static void Dismiss();

    void Init() override;

private:
    void Render(const RoomState& room) override { DrawSeats(room, "Searching…"); }
    Task<> OfferLeave();

    static inline Handle<Popup> instance;
};

}  // namespace gabblo
