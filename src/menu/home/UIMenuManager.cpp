/*
 * Runs the home screen: it binds the buttons, shows or hides them as a group, and sends taps on to
 * level select, matchmaking or a popup. On start it asks for a name if none is stored, then
 * reveals the buttons, refreshes the coins and the ad button, and follows a pending request to
 * open the custom room or online versus. The extra modes pass through one unlock check, which
 * shows a toast while they are locked. Room commands and disconnections are heard only while the
 * component is enabled, and are passed on to matchmaking.
 */
#include "menu/home/UIMenuManager.h"

#include "ads/AdsManager.h"
#include "ads/VoctoAdsConfig.h"
#include "base/Log.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/events/EventDispatcher.h"
#include "core/save/DataManager.h"
#include "core/save/LogicAPI.h"
#include "match/capture/VoiceManager.h"
#include "match/data/MenuFlow.h"
#include "menu/CoinText.h"
#include "menu/characters/CharacterSelectPopup.h"
#include "menu/home/SettingsPopup.h"
#include "menu/levels/LevelSelectController.h"
#include "menu/matchmaking/MatchmakingController.h"
#include "menu/profile/PopupPlayerName.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "online/lobby/PopupCustomRoom.h"
#include "online/lobby/PopupFillPlayers.h"
#include "store/PopupRemoveAds.h"
#include "ui/overlays/ToastManager.h"
#include "ui/popups/ManagerPopup.h"
#include "ui/tutorial/TutorialManager.h"

namespace gabblo {
namespace {

constexpr char lockedMessage[] = "Win Level 3 Challenge to unlock this mode";
constexpr float lockedMessageSeconds = 2.5f;

constexpr Vec2 ChallengeHintOffset{220, -70};
constexpr float ChallengeHintRotation = 25;
constexpr Vec2 OneVsOneHintOffset{-220, -70};
constexpr float OneVsOneHintRotation = -45;

// Leaves the drawing of the hint to a callback, with the arguments copied into it. A button that
// was left out gives a null target.
void ShowHint(const char* tutorialId, EasyButton* button, Vec2 offset, float rotation) {
    TutorialManager::ShowTutorial(tutorialId, [=] {
        TutorialManager::ShowHintUI(button ? &button->Owner() : nullptr, offset.x, offset.y, rotation);
    });
}

void Bind(EasyButton* button, Action action) {
    if (button) button->ActClick = std::move(action);
}

// The tap counts whether or not the mode is open yet.
Action ExtraMode(Action logClick, Action open) {
    return [=] {
        logClick();
        UIMenuManager::RunIfUnlocked(open);
    };
}

// False on a machine with no microphone, so that the first challenge is not held up by a request
// nobody can use.
bool MustAskForMicrophone() {
    return !VoiceManager::HasMicPermission() && VoiceManager::HasMicDevice();
}

}  // namespace

void UIMenuManager::OnEnable() {
    roomCommands = RoomClient::CommandReceived.Subscribe(std::bind_front(&UIMenuManager::OnRoomCommand, this));
    disconnections = RoomClient::Disconnected.Subscribe([this] { OnOnlineDisconnected(); });
}

void UIMenuManager::OnDisable() {
    roomCommands.Reset();
    disconnections.Reset();
    // Dropping the wait here keeps StartMatch from ignoring every tap after the screen is enabled
    // again.
    waitingForMicPermission = false;
}

void UIMenuManager::OnStart() {
    RoomClient::ServerUrl = VoctoAdsConfig::online_server_url;
    if (AdsManager* ads = AdsManager::Instance()) ads->InstallResumeAdGate();
    BindButtons();

    // A restored purchase arrives without the offer ever having been open.
    removedAds = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { CheckRemoveAds(); });

    if (GameSettings::HasPlayerName()) return ContinueAfterNaming();
    SetHomeButtonsVisible(false);
    const Action proceed = Guard([this] { ContinueAfterNaming(); });
    // Both callbacks lead on, so ContinueAfterNaming can run with no name stored; it logs that and
    // opens the home screen all the same.
    PopupPlayerName::Show(proceed, true, proceed);
}

void UIMenuManager::BindButtons() {
    Bind(levelSelectButton, [this] {
        VoctoAnalytics::LogClickChallenge();
        StartMatch();
    });
    Bind(onlineVersusButton, ExtraMode(VoctoAnalytics::LogClickOneVsOne, [this] { OpenOnlineVersus(); }));
    // Not wrapped in ExtraMode: this tap is checked against the lock but not logged.
    Bind(offlineVersusButton, [this] { RunIfUnlocked([this] { matchmaking->PlayOneVsOne(); }); });
    Bind(customRoomButton, ExtraMode(VoctoAnalytics::LogClickCustomRoom, [] { PopupCustomRoom::Show(); }));
    Bind(characterButton, ExtraMode(VoctoAnalytics::LogClickCharacter, [this] { OpenCharacterSelect(); }));
    Bind(settingButton, [this] { OpenSettings(); });
    Bind(removeAdsButton, [this] { OpenRemoveAds(); });
    Bind(unlockButton, [this] { UnlockAllFeatures(); });
}

void UIMenuManager::ContinueAfterNaming() {
    if (!GameSettings::HasPlayerName()) {
        Log::Error("UIMenuManager: không tải được popup đặt tên, mở Home để có thể tiếp tục.");
    }
    // This activates the remove-ads button along with the others, so CheckRemoveAds has to come
    // after it to hide that button again for players who have removed ads.
    SetHomeButtonsVisible(true);
    RefreshCoin();
    CheckRemoveAds();
    if (MustAskForMicrophone()) VoiceManager::RequestMicPermission();

    // The second request is consumed only if the first was not set, so at most one of the two
    // screens opens.
    if (MenuFlow::ConsumeOpenCustomRoom()) {
        RunIfUnlocked([] { PopupCustomRoom::Show(); });
    } else if (MenuFlow::ConsumeOpenOnlineVersus()) {
        RunIfUnlocked([this] { OpenOnlineVersus(); });
    }
}

void UIMenuManager::SetHomeButtonsVisible(bool visible) {
    for (EasyButton* button : {levelSelectButton, onlineVersusButton, offlineVersusButton, customRoomButton,
                               characterButton, settingButton, removeAdsButton, unlockButton}) {
        if (button) button->SetActive(visible);
    }
    ApplyFeatureUnlockState(visible, GameProgress::AreExtraModesUnlocked());
    if (visible) {
        ShowHint(TutorialManager::HomeChallenge, levelSelectButton, ChallengeHintOffset, ChallengeHintRotation);
    } else {
        TutorialManager::HideHintUI();
    }
    playerNameBar->SetActive(visible);
    coinCounter->SetActive(visible);
}

// A lock shows only while the home buttons are visible and the modes are still locked. The
// settings button moves as soon as the modes are unlocked, even if the buttons are hidden at the
// time.
void UIMenuManager::ApplyFeatureUnlockState(bool visible, bool unlocked) {
    for (Object* lock : {oneVsOneLock, offlineVersusLock, customRoomLock, characterLock}) {
        if (lock) lock->SetActive(visible && !unlocked);
    }
    if (unlocked) ApplyUnlockedLayout();
}

void UIMenuManager::ApplyUnlockedLayout() {
    // The whole rect is copied, so the marker object decides everything in it and not only the
    // position.
    if (settingButton && positionNewForBtnSetting) settingButton->Owner().rect = positionNewForBtnSetting->rect;
}

void UIMenuManager::RunIfUnlocked(const Action& action) {
    GameProgress::AreExtraModesUnlocked() ? action() : ToastManager::Show(lockedMessage, lockedMessageSeconds);
}

void UIMenuManager::UnlockAllFeatures() {
    GameProgress::UnlockLevel(GameProgress::FeatureUnlockLevel);
    ApplyFeatureUnlockState(true, GameProgress::AreExtraModesUnlocked());
}

void UIMenuManager::ShowOneVsOneTutorial() {
    ShowHint(TutorialManager::HomeOneVsOne, onlineVersusButton, OneVsOneHintOffset, OneVsOneHintRotation);
}

void UIMenuManager::RefreshCoin() {
    coinText->text = CoinBalanceText();
}

// Reads the stored purchase flag each time, so start-up, the removed-ads event and the offer's own
// callback can all call it in any order.
void UIMenuManager::CheckRemoveAds() {
    if (removeAdsButton) removeAdsButton->SetActive(!DataManager::Instance()->IAPPref().IsRemoveAds());
}

// Past the first challenge this opens level select. On the first challenge it starts the match at
// once if there is no microphone question to ask; otherwise it sends the request and leaves the
// start to OnMicAnswer.
void UIMenuManager::StartMatch() {
    if (!levelSelect) return Log::Warning("UIMenuManager: chưa gán LevelSelectController.");
    // A tap while the question is open would send a second request, and two answers could start
    // the match twice.
    if (waitingForMicPermission) return;

    TutorialManager::HideTutorial(TutorialManager::HomeChallenge, TutorialManager::HideHintUI);
    if (!GameProgress::IsFirstChallenge()) return levelSelect->OpenLevelSelect();
    if (!MustAskForMicrophone()) return levelSelect->StartFirstChallenge();

    waitingForMicPermission = true;
    VoiceManager::RequestMicPermission(Guard([this](bool granted) { OnMicAnswer(granted); }));
}

// A plain refusal leaves the player at home, where the next tap asks again. A blocked permission
// starts the match anyway, because otherwise the player could never get past the first challenge.
void UIMenuManager::OnMicAnswer(bool granted) {
    waitingForMicPermission = false;
    if (granted || VoiceManager::IsMicPermissionBlocked()) return levelSelect->StartFirstChallenge();
    Log::Warning("UIMenuManager: chưa có quyền micro, bấm CHALLENGE để xin lại.");
}

void UIMenuManager::OpenOnlineVersus() {
    TutorialManager::HideTutorial(TutorialManager::HomeOneVsOne, TutorialManager::HideHintUI);
    if (!matchmaking) return Log::Warning("UIMenuManager: chưa gán MatchmakingController.");
    matchmaking->PlayOnlineSearch();
}

void UIMenuManager::OpenCharacterSelect() {
    ManagerPopup::ShowPopup<CharacterSelectPopup>(Guard([this](CharacterSelectPopup* popup) {
        if (!popup) return;
        // The three preview handles are dereferenced without a check, unlike the optional buttons,
        // so they must be assigned before this popup is opened.
        popup->ConfigurePreview(*characterPreviewStage, *characterPreviewCamera, *characterPreviewSelector);
        popup->Show();
        popup->CoinChanged = Guard([this] { RefreshCoin(); });
    }));
}

void UIMenuManager::OpenSettings() {
    ManagerPopup::ShowPopup<SettingsPopup>(Guard([](SettingsPopup* popup) {
        if (!popup) return;
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return popup->Show();
        // The callback is guarded by the popup and not by the menu, since the popup is what it
        // touches when the ad is over.
        ads->ShowInterVocto(popup->Guard([popup] { popup->Show(); }), true);
    }));
}

void UIMenuManager::OpenRemoveAds() {
    PopupRemoveAds::Show(Guard([this] { CheckRemoveAds(); }));
}

// Only the start of a match matters here. The context has to be filled before IsQuickMatch is
// asked, and data it does not accept ends in RefuseOnlineMatch. A quick match still has its
// opponent to reveal in the versus popup; any other match goes straight to loading.
void UIMenuManager::OnRoomCommand(RoomCommand command, const Json& data) {
    if (command != RoomCommand::MatchStart) return;

    PopupFillPlayers::Dismiss();
    if (!OnlineMatchContext::SetFromMatchStart(data)) return matchmaking->RefuseOnlineMatch();
    OnlineMatchContext::IsQuickMatch() ? matchmaking->ResolveOnlineVersus() : matchmaking->LoadOnlinePlay();
}

void UIMenuManager::OnOnlineDisconnected() {
    // A match that has been announced is resumed once on its stage, as one that drops there is.
    if (QuickMatchSearch::HasLiveMatch()) return;
    // Does nothing without an active search, while the match context is cleared either way.
    matchmaking->CancelOnlineVersus();
    OnlineMatchContext::Clear();
}

}  // namespace gabblo
