#pragma once

#include "online/lobby/OnlineConfigView.h"
#include "online/lobby/RoomView.h"
#include "protocol/RoomError.h"

namespace gabblo {

/// The room before its match. Its buttons only ask: what it shows is always the server's latest word.
class PopupLobby : public RoomView {
public:
    Handle<Label> codeText;
    Handle<EasyButton> copyButton, startButton, readyButton;
    Handle<OnlineConfigView> configView;
    Handle<Object> imgBlock;  ///< up while a start is pending; it must leave the way out uncovered

    /// Shows `entered` until the server tells it more: a state that came before the answer may have been of
    /// another room.
    static void Show(RoomState entered) { Open<PopupLobby>("sảnh", std::move(entered)); }

    void Init() override;

private:
    void Bind();
    void Render(const RoomState& room) override;
    void CopyCode();
    void StartMatch();
    void SetStarting(bool value);
    void Ask(RoomCommand command, const Json& data);
    void OnRefused(RoomCommand command, RoomError error);

    bool myReady = false;
    bool starting = false;
    Subscription configChanges;
};

}  // namespace gabblo
