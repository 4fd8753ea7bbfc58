/*
 * Takes a room code, typed or pasted, and submits it as a `JoinRoom` request. The Enter key and
 * the button share one action, and the form can be locked through `SetFormEnabled`.
 */
#include "online/lobby/PopupJoinCode.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "online/lobby/OpenPopup.h"
#include "online/lobby/RoomCodeText.h"
#include "protocol/RoomConfig.h"

namespace gabblo {

void PopupJoinCode::Show() {
    OpenPopup<PopupJoinCode>();
}

void PopupJoinCode::Init() {
    if (!init) Bind();
    codeInput->SetText({});
    RoomRequestPopup::Init();
    codeInput->Focus();
}

void PopupJoinCode::Bind() {
    codeInput->characterLimit = roomCodeLength;
    codeInput->filter = RoomCodeText::Extract;
    pasteButton->ActClick = [this] {
        codeInput->SetText(Engine::GetPlatform().Clipboard());
        codeInput->Focus();
    };
    enterButton->ActClick = [this] { JoinRoom(); };
    // `ActClick` must be set before this line, which hands its present value to the subscription.
    enterKey = codeInput->Submitted.Subscribe(enterButton->ActClick);
}

void PopupJoinCode::JoinRoom() {
    // The text goes out as it stands, even when it is short or empty.
    Submit(RoomCommand::JoinRoom, {{"code", codeInput->Text()}}, "Joining Room...");
}

void PopupJoinCode::SetFormEnabled(bool enabled) {
    enterButton->SetDisable(!enabled);
    pasteButton->SetDisable(!enabled);
    codeInput->readOnly = !enabled;
}

}  // namespace gabblo
