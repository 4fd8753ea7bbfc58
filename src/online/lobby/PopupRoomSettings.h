#pragma once

#include "online/lobby/OnlineConfigView.h"
#include "online/lobby/RoomRequestPopup.h"

namespace gabblo {

/// Creates a room. It always opens with the default settings.
class PopupRoomSettings : public RoomRequestPopup {
public:
    Handle<EasyButton> createButton;
    Handle<OnlineConfigView> configView;

    static void Show();

    void Init() override;

private:
    void CreateRoom();
    void SetFormEnabled(bool enabled) override { createButton->SetDisable(!enabled); }
};

}  // namespace gabblo
