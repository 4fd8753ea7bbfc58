#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "match/data/GameSession.h"

namespace gabblo {

/// The ways out of a single-player match. Each lets the game run again, and tells the menu what to open.
class MatchExits : public Component {
public:
    std::shared_ptr<GameSession> session;
    std::string menuSceneName = "Menu";

    /// Raised as the loading overlay starts to cover the scene.
    Event<> Leaving;

    void ReturnToMenu();
    void ReturnToLevelSelect();

    // The menu starts the next match, whichever of these was chosen.
    void GoToNextLevel() { GoToMenuForNextMatch(); }
    void RetryLevel() { GoToMenuForNextMatch(); }
    void ReturnToLobby() { GoToMenuForNextMatch(); }

    void OnCustomRoomChosen();
    void OnOnlineVersusChosen();

private:
    void GoToMenuForNextMatch();

    /// False, with nothing done but resuming the game, when there is no menu to go to.
    bool TryLeave(void (*request)(), bool autoHide = true);
    void LeaveOrStay(void (*request)());
};

}  // namespace gabblo
