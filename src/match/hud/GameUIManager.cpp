/*
 * Binds the two buttons that the shared HUD leaves to its subclasses, and words the warning about
 * a missing player row.
 */
#include "match/hud/GameUIManager.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "match/flow/GameManager.h"
#include "store/PopupRemoveAds.h"

namespace gabblo {

void GameUIManager::OnCreate() {
    btnRemoveAds->ActClick = [this] { OpenRemoveAds(); };
    btnBackHome->ActClick = [] {
        // Looked up at each click, so a click does nothing while there is no director.
        if (GameManager* director = GameManager::Instance()) director->ShowBackHomePopup();
    };
}

void GameUIManager::OpenRemoveAds() {
    Time::SetScale(0);
    PopupRemoveAds::Show(Guard([this] { CheckRemoveAds(); }));
}

void GameUIManager::WarnOfMissingPlayerRow() const {
    Log::Warning("GameUIManager: chua gan Player Score Item, dong diem nguoi choi se khong mo di khi bot noi.");
}

}  // namespace gabblo
