/*
 * Takes the player from the home screen into a challenge level. Opening waits for the popup, fills
 * it from the session's level count and the stored progress, and gives it a callback into
 * SelectLevel. TryChoose writes the choice to the session, and matchmaking is then offered the
 * level for a lobby; if it declines, the play scene starts directly.
 */
#include "menu/levels/LevelSelectController.h"

#include "base/Log.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/LogicAPI.h"
#include "match/data/MenuFlow.h"
#include "menu/home/UIMenuManager.h"
#include "menu/levels/PopupOneVsOneUnlocked.h"
#include "menu/matchmaking/MatchLaunch.h"
#include "menu/matchmaking/MatchmakingController.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void LevelSelectController::OnStart() {
    if (openButton) openButton->ActClick = Guard([this] { OpenLevelSelect(); });
    if (MenuFlow::ConsumeOpenLevelSelect()) Run(Open(true));
}

Task<> LevelSelectController::Open(bool hideLoadingWhenShown) {
    popup = co_await ManagerPopup::ShowPopup<LevelSelectPopup>();
    if (popup) ShowLevels();
    // Runs even when the popup did not load or there were no levels, so the loading overlay does
    // not stay over the home screen.
    if (hideLoadingWhenShown) LoadingManager::HideIfAny();
}

void LevelSelectController::ShowLevels() {
    const int levelCount = session ? session->LevelCount() : 0;
    if (levelCount <= 0) return Log::Warning("LevelSelectController: GameSession hoặc LevelDatabase trống.");

    const int highest = unlockAllLevels ? levelCount - 1 : GameProgress::HighestUnlockedLevel();
    popup->Show(levelCount, highest, Guard([this](int levelIndex) { SelectLevel(levelIndex); }));
    // Consumed only once the levels are shown, so the early return above leaves the request
    // pending.
    if (MenuFlow::ConsumeShowOneVsOneUnlock()) PopupOneVsOneUnlocked::Show(Guard([this] { ShowOneVsOneTutorial(); }));
}

void LevelSelectController::CloseLevelSelect() {
    if (popup) popup->Hide();
}

void LevelSelectController::RefreshButtons() {
    if (popup) popup->Refresh();
}

void LevelSelectController::ShowOneVsOneTutorial() {
    CloseLevelSelect();
    if (auto* menuManager = Owner().Get<UIMenuManager>()) menuManager->ShowOneVsOneTutorial();
}

void LevelSelectController::SelectLevel(int levelIndex) {
    if (!TryChoose(levelIndex)) return;

    if (popup) popup->HideImmediate();
    const Action reopen = Guard([this] { OpenLevelSelect(); });
    const Action startDirectly = [scene = playSceneName] { MatchLaunch::AfterAd(scene); };
    // True means matchmaking has the start in hand or is already busy, and it calls startDirectly
    // itself if no lobby opens. Only false leaves the start to this line.
    if (!matchmaking || !matchmaking->BeginMatch(levelIndex, reopen, startDirectly)) startDirectly();
}

void LevelSelectController::StartFirstChallenge() {
    if (!TryChoose(0)) return;

    FtueSessionFlow::BeginFirstMatch();
    MatchLaunch::WithoutAd(playSceneName);
}

// Every check comes before the first change, so on false the session and the last played level are
// as they were.
bool LevelSelectController::TryChoose(int levelIndex) {
    if (!session) {
        Log::Warning("LevelSelectController: chưa gán GameSession.");
    } else if (!session->HasLevel(levelIndex)) {
        Log::Warning("{0}: không có LevelData cho index {1}.", "LevelSelectController", levelIndex);
    } else if (playSceneName.empty()) {
        Log::Warning("LevelSelectController: chưa đặt Play Scene Name.");
    } else {
        session->ClearTopic();
        session->SelectLevel(levelIndex);
        LogicAPI::SetLastPlayedLevel(levelIndex);
        return true;
    }
    return false;
}

}  // namespace gabblo
