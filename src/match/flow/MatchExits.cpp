/*
 * Takes the player out of the match and tells the menu what to open next. The exits meet in
 * TryLeave, which announces the departure, places the request and loads the menu scene behind the
 * overlay. Without a menu scene name it returns false, and the caller either reloads the active
 * scene or logs a warning and stays.
 */
#include "match/flow/MatchExits.h"

#include "base/Log.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/GameProgress.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "match/data/MenuFlow.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo {

void MatchExits::ReturnToMenu() {
    FtueSessionFlow::EndFirstMatch();
    LeaveOrStay(GameProgress::MarkReturnedHome);
}

void MatchExits::ReturnToLevelSelect() {
    FtueSessionFlow::EndFirstMatch();
    session->ClearRoster();
    if (TryLeave(MenuFlow::RequestOpenLevelSelect, false)) return;

    Log::Warning("GameManager: chưa đặt tên scene Menu, tải lại scene Play.");
    Scenes::Load(Scenes::ActiveName());
}

void MatchExits::GoToMenuForNextMatch() {
    if (TryLeave(session->IsOneVsOne() ? MenuFlow::RequestAutoStartOneVsOne : MenuFlow::RequestAutoStartMatch)) return;

    Log::Warning("GameManager: Menu scene name is not set, reloading the Play scene instead.");
    Scenes::Load(Scenes::ActiveName());
}

void MatchExits::OnCustomRoomChosen() {
    VoctoAnalytics::LogClickCustomResultPopup();
    LeaveOrStay(MenuFlow::RequestOpenCustomRoom);
}

void MatchExits::OnOnlineVersusChosen() {
    VoctoAnalytics::LogClickVsResultPopup();
    LeaveOrStay(MenuFlow::RequestOpenOnlineVersus);
}

bool MatchExits::TryLeave(void (*request)(), bool autoHide) {
    // Comes before the name check, so that staying or reloading also goes on at normal speed.
    Time::SetScale(1);
    if (menuSceneName.empty()) return false;

    // GameManager stops its rounds on this event, so it is raised before the overlay and the scene
    // load.
    Leaving.Raise();
    request();
    LoadingManager::ShowLoadingOrRun([menu = menuSceneName] { Scenes::Load(menu); }, autoHide);
    return true;
}

void MatchExits::LeaveOrStay(void (*request)()) {
    if (!TryLeave(request)) Log::Warning("GameManager: Menu scene name is not set.");
}

}  // namespace gabblo
