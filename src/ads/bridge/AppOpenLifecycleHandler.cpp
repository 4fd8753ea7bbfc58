/*
 * Forwards only a change from paused to running, so a first unpaused report does nothing.
 */
#include "ads/bridge/AppOpenLifecycleHandler.h"

#include "ads/bridge/KoviAdsBridge.h"

namespace gabblo {

void AppOpenLifecycleHandler::OnApplicationPause(bool paused) {
    if (std::exchange(isPaused, paused) && !paused) KoviAdsBridge::Instance().OnAppForeground();
}

}  // namespace gabblo
