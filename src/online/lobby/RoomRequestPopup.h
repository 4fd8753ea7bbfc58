#pragma once

#include <string>

#include "base/JsonFwd.h"
#include "online/lobby/RoomState.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"
#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// A form that asks the server for a seat, and gives way to the lobby when it gets one. A request that fails or is
/// abandoned ends the connection, so that no half-made room is left behind.
class RoomRequestPopup : public AnimatedPopup {
public:
    void Init() override;
    void Hide() override;

protected:
    /// Adds the player's profile to `data`, and shows `notice` until the answer. Ignored while one is pending.
    void Submit(RoomCommand command, Json data, std::string notice);

    /// The form is off while its request is pending.
    virtual void SetFormEnabled(bool enabled) = 0;

    void OnDisable() override;

private:
    void OnAnswer(RoomError result, RoomState entered);
    void Abandon();

    bool pending = false;
};

}  // namespace gabblo
