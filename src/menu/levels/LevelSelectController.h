#pragma once

#include <memory>
#include <string>

#include "match/data/GameSession.h"
#include "menu/levels/LevelSelectPopup.h"

namespace gabblo {

class MatchmakingController;

/// The challenge mode's way from the home screen into a level. It lives on the home screen's object.
class LevelSelectController : public Component {
public:
    std::shared_ptr<GameSession> session;
    std::string playSceneName = "Play";
    bool unlockAllLevels = false;
    Handle<EasyButton> openButton;              ///< optional
    Handle<MatchmakingController> matchmaking;  ///< without one, levels start with no lobby

    void OpenLevelSelect() { Run(Open(false)); }
    void CloseLevelSelect();
    void RefreshButtons();
    void SelectLevel(int levelIndex);

    /// The first level, with neither a lobby nor an ad.
    void StartFirstChallenge();

    /// Leaves level select for the home screen, with a hand on the one-versus-one button.
    void ShowOneVsOneTutorial();

protected:
    void OnStart() override;

private:
    Task<> Open(bool hideLoadingWhenShown);
    void ShowLevels();
    bool TryChoose(int levelIndex);

    Handle<LevelSelectPopup> popup;
};

}  // namespace gabblo
