#pragma once

#include "base/Event.h"
#include "base/JsonFwd.h"
#include "protocol/RoomCommand.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

class Camera;
class CharacterModelSelector;
class LevelSelectController;
class MatchmakingController;

/// The home screen. It must stay enabled while the screen itself is hidden: it hears the room server announce a match.
class UIMenuManager : public Component {
public:
    Handle<LevelSelectController> levelSelect;
    Handle<MatchmakingController> matchmaking;

    // Any of the buttons and locks may be left out.
    Handle<EasyButton> levelSelectButton;
    Handle<EasyButton> onlineVersusButton, offlineVersusButton, customRoomButton, characterButton;
    Handle<Object> oneVsOneLock, offlineVersusLock, customRoomLock, characterLock;
    Handle<EasyButton> settingButton, removeAdsButton;
    Handle<EasyButton> unlockButton;          ///< for developers
    Handle<Object> positionNewForBtnSetting;  ///< optional: where the settings button goes once the modes are unlocked

    Handle<Object> playerNameBar;
    Handle<Object> coinCounter;
    Handle<Label> coinText;

    // The character picker's preview.
    Handle<Object> characterPreviewStage;
    Handle<Camera> characterPreviewCamera;
    Handle<CharacterModelSelector> characterPreviewSelector;

    /// The first challenge the first time, and level select after that.
    void StartMatch();
    void OpenOnlineVersus();
    void OpenCharacterSelect();
    void OpenSettings();
    void OpenRemoveAds();

    /// While the extra modes are locked, says how to unlock them instead.
    static void RunIfUnlocked(const Action& action);
    void UnlockAllFeatures();
    void UnlockExtraModes() { UnlockAllFeatures(); }

    void ShowOneVsOneTutorial();
    void SetHomeButtonsVisible(bool visible);
    void ApplyFeatureUnlockState(bool visible, bool unlocked);
    void RefreshCoin();
    void CheckRemoveAds();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BindButtons();
    void ContinueAfterNaming();
    void ApplyUnlockedLayout();
    void OnMicAnswer(bool granted);
    void OnRoomCommand(RoomCommand command, const Json& data);
    void OnOnlineDisconnected();

    Subscription roomCommands, disconnections, removedAds;
    bool waitingForMicPermission = false;
};

}  // namespace gabblo
