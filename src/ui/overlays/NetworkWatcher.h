#pragma once

#include "core/Singleton.h"
#include "ui/overlays/ConnectionMonitor.h"

namespace gabblo {

/// Holds the game under `PopupNoConnect` while it is offline, in every scene that can show popups.
class NetworkWatcher : public PersistentSingleton<NetworkWatcher> {
public:
    explicit NetworkWatcher(std::string pingUrl) : pingUrl(std::move(pingUrl)) {}

    /// Start-up hook after the first scene.
    static void Bootstrap(std::string pingUrl);

    /// The latest probe's verdict, or the device's own before there is one.
    static bool IsOffline();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Check();

    std::string pingUrl;
    Handle<ConnectionMonitor> monitor;
    Subscription reports;
    double nextCheckTime = 0;
    bool pausedGame = false;
};

}  // namespace gabblo
