#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Action.h"

namespace gabblo {

/// Facebook's app events. Called on the main thread, where the callbacks come too.
class AppEventSdk {
public:
    virtual ~AppEventSdk() = default;

    virtual bool IsInitialized() const = 0;

    /// `onComplete` comes whether or not it worked. `onGameVisibility` tells when the SDK's own screens cover the game.
    virtual void Initialize(Action onComplete, std::function<void(bool isGameShown)> onGameVisibility) = 0;

    /// Reports that the app is in use.
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace gabblo
