#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "online/lobby/RoomState.h"
#include "online/lobby/SeatCell.h"
#include "protocol/RoomCommand.h"
#include "ui/popups/AnimatedPopup.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

/// A screen that shows the room's seats, until the match starts, the room closes or the connection is lost.
class RoomView : public AnimatedPopup {
public:
    std::vector<Handle<SeatCell>> seatCells;  ///< by seat number
    Handle<Label> messageText;
    Handle<EasyButton> leaveButton;
    float closeDelay = 1.5f;  ///< real time for which its last message stays up

    void Init() override;
    void Hide() override;

protected:
    /// Opens T, unless the room has gone or started its match by the time it has loaded; that is logged with `what`.
    /// Until the server's first state of the room, it shows `opening`, if any.
    template <class T>
    static void Open(std::string what, std::optional<RoomState> opening = {}) {
        ManagerPopup::ShowPopup<T>(OpenerForThisRoom(std::move(what), std::move(opening)));
    }

    virtual void Render(const RoomState& room) = 0;
    void RenderLastState();
    void DrawSeats(const RoomState& room, const std::string& emptyCaption);

    /// It is on its way out, and no longer redraws or answers its buttons.
    bool IsTransitioning() const { return transitioning; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::function<void(RoomView*)> OpenerForThisRoom(std::string what, std::optional<RoomState> opening);

    void OnCommand(RoomCommand command, const Json& data);
    void OnRoomState(const Json& data);
    void Leave();
    void BeginTransition();
    void CloseWithMessage(std::string message);
    Task<> HideAfterDelay();

    std::optional<RoomState> opening;
    bool transitioning = false;
    Subscription commands, disconnects;
};

}  // namespace gabblo
