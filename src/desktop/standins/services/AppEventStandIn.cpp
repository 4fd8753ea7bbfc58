/*
 * Writes app-event calls down as text lines and completes start-up a moment later on the main
 * thread.
 */
#include "desktop/standins/services/AppEventStandIn.h"

#include "desktop/standins/threads/WorkQueue.h"

namespace gabblo {

void AppEventStandIn::Initialize(Action onComplete, std::function<void(bool)> onGameVisibility) {
    calls.Add("initialize");
    visibilityListener = std::move(onGameVisibility);
    mainThread.Post(0.1, [this, onComplete = std::move(onComplete)] {
        // Read when the task runs, so it can still be set after the call; `onComplete` follows
        // either way.
        initialized = !failsToInitialize;
        onComplete();
    });
}

void AppEventStandIn::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = "event " + name;
    // The map sorts by key: b=2 and a=1 for "x" give "event x a=1 b=2".
    for (const auto& [key, value] : parameters) line.append(" ").append(key).append("=").append(value);
    calls.Add(line);
}

}  // namespace gabblo
