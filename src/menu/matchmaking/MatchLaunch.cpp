#include "menu/matchmaking/MatchLaunch.h"

#include "ads/AdsManager.h"
#include "engine/scene/Scenes.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo::MatchLaunch {

void WithoutAd(const std::string& sceneName) {
    const Action load = [sceneName] { Scenes::Load(sceneName); };
    LoadingManager* loading = LoadingManager::Instance();
    loading ? loading->ShowLoading(load, false) : load();
}

void AfterAd(const std::string& sceneName) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return WithoutAd(sceneName);
    ads->ShowPlayButtonAds([sceneName] { WithoutAd(sceneName); });
}

}  // namespace gabblo::MatchLaunch
