#pragma once

#include "desktop/standins/Recorded.h"
#include "sdk/AppEventSdk.h"

namespace gabblo {

class WorkQueue;

class AppEventStandIn final : public AppEventSdk {
public:
    explicit AppEventStandIn(WorkQueue& mainThread) : mainThread(mainThread) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(Action onComplete, std::function<void(bool)> onGameVisibility) override;
    void ActivateApp() override { calls.Add("activate"); }
    void SetAutoLogAppEventsEnabled(bool enabled) override { calls.Add(enabled ? "auto-log on" : "auto-log off"); }
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    /// Acts as if one of the SDK's own screens came or went.
    void SetGameShown(bool shown) const { Invoke(visibilityListener, shown); }

    bool failsToInitialize = false;
    CallLog calls;  ///< the above, "initialize" and "event NAME key=value"

private:
    WorkQueue& mainThread;
    bool initialized = false;
    std::function<void(bool)> visibilityListener;
};

}  // namespace gabblo
