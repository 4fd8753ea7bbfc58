/*
 * Loads the play scene behind the loading overlay; AfterAd puts the play-button ad before that,
 * and goes straight to WithoutAd if there is no ads manager.
 */
#include "menu/matchmaking/MatchLaunch.h"

#include "ads/AdsManager.h"
#include "engine/scene/Scenes.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo::MatchLaunch {

void WithoutAd(const std::string& sceneName) {
    LoadingManager::ShowLoadingOrRun([sceneName] { Scenes::Load(sceneName); }, false);
}

void AfterAd(const std::string& sceneName) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return WithoutAd(sceneName);
    ads->ShowPlayButtonAds([sceneName] { WithoutAd(sceneName); });
}

}  // namespace gabblo::MatchLaunch
