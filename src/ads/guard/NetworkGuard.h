#pragma once

#include "ads/guard/NetworkCheckState.h"
#include "engine/flow/Task.h"
#include "net/Network.h"

namespace gabblo {

class AdsManager;

/// While paid ads are allowed, pauses the game behind a notice when the device is offline or the ad network cannot be
/// reached. It looks once a real second.
class NetworkGuard {
public:
    /// `onReconnected` runs when the verdict has returned to `Online`.
    NetworkGuard(AdsManager& ads, Action onReconnected) : ads(ads), onReconnected(std::move(onReconnected)) {}

    /// Runs until the ad manager is disabled.
    void StartNetworkGuard();
    void StopNetworkGuard();

    /// Has the next check probe, however far off the scheduled probe is.
    void RequestProbe() { networkProbeRequested = true; }

private:
    struct Probe {
        Polled<WebResponse> request;
        std::optional<Polled<DnsAnswer>> adsDns;  ///< only when it is the ad host that is probed
        double startTime = 0;
    };

    Task<> Watch();
    void Check();
    void BeginNetworkProbe(bool adsDomain);
    void ReadProbe();
    bool Resolves(const Polled<DnsAnswer>& lookup);
    void ApplyNetworkState();
    void ShowNotice();
    void ReleaseNetworkGuard();

    AdsManager& ads;
    const Action onReconnected;
    NetworkCheckState networkCheckState;
    NetworkState appliedNetworkState = NetworkState::Online;
    std::optional<Reachability> lastNetworkReachability;
    std::optional<Probe> networkProbe;
    double nextNetworkProbeTime = 0;
    bool networkProbeRequested = true;
    bool dnsSinkholeLogged = false;               ///< since the ads were last reached, or the guard stopped
    std::optional<std::string> networkPopupName;  ///< the guard holds the pause for as long as it has a notice
};

}  // namespace gabblo
