#pragma once

#include "engine/ui/InputField.h"
#include "online/lobby/RoomRequestPopup.h"

namespace gabblo {

/// Joins a room by its code. Whether a code is any good is for the server to say.
class PopupJoinCode : public RoomRequestPopup {
public:
    Handle<EasyButton> enterButton, pasteButton;
    Handle<InputField> codeInput;

    static void Show();

    void Init() override;

private:
    void Bind();
    void JoinRoom();
    void SetFormEnabled(bool enabled) override;

    Subscription enterKey;
};

}  // namespace gabblo
