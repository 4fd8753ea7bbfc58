/*
 * Loads the destination scene behind the countdown with activation held back, so the switch waits
 * for zero; the ads manager then gets the load before the app-open ad is asked for.
 */
#include "ads/samples/MoveScene.h"

#include "ads/AdsManager.h"
#include "engine/scene/Scenes.h"

namespace gabblo {

Task<> MoveScene::CountDown() {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(destination);
    load->allowActivation = false;
    for (; valTime > 0; --valTime) {
        textTime->text = std::to_string(valTime);
        co_await RealSeconds(1);
    }
    load->allowActivation = true;
    AdsManager::Instance()->RunPostLoadingFlow(load);
    AdsManager::Instance()->ShowAppOpen();
}

}  // namespace gabblo
