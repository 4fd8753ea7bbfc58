/*
 * Checks the connection twice a second and at each report of the monitor, and shows or dismisses
 * the notice to match. The pausedGame flag marks a stop that was made here.
 */
#include "ui/overlays/NetworkWatcher.h"

#include "engine/flow/Time.h"
#include "net/Network.h"
#include "ui/overlays/PopupNoConnect.h"

namespace gabblo {
namespace {

constexpr double checkInterval = 0.5;

}  // namespace

void NetworkWatcher::Bootstrap(std::string pingUrl) {
    if (!Instance()) World::PersistentRoot().AddChild("NetworkWatcher").Add<NetworkWatcher>(std::move(pingUrl));
}

bool NetworkWatcher::IsOffline() {
    if (Instance() && Instance()->monitor->HasResult()) return !Instance()->monitor->IsConnected();
    return Network::Current().GetReachability() == Reachability::NotReachable;
}

void NetworkWatcher::OnCreate() {
    PersistentSingleton::OnCreate();
    // A duplicate stops here, so it adds no second monitor.
    if (!IsInstance()) return;

    monitor = Owner().Add<ConnectionMonitor>();
    monitor->pingUrl = pingUrl;
    reports = monitor->OnConnectionChanged.Subscribe([this](bool) { Check(); });
}

void NetworkWatcher::OnUpdate() {
    if (Time::Unscaled() < nextCheckTime) return;
    // Counts from now rather than from the time that was due, so a long frame is followed by one
    // check, not by several to catch up.
    nextCheckTime = Time::Unscaled() + checkInterval;
    Check();
}

void NetworkWatcher::Check() {
    // While offline, each check asks for the notice again, and the game stops only if Show returns
    // true.
    if (!IsOffline()) {
        if (PopupNoConnect::IsShowing()) PopupNoConnect::Dismiss();
        // Reading the flag also clears it, so one stop is undone once and a later pause by others
        // is left alone.
        if (std::exchange(pausedGame, false)) Time::SetScale(1);
    } else if (PopupNoConnect::Show() && Time::Scale() > 0) {
        // A dialog's pause is not ours to end, and a game that was resumed under the notice stops again.
        Time::SetScale(0);
        pausedGame = true;
    }
}

}  // namespace gabblo
