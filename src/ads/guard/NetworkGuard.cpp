/*
 * Watches the connection with a chain of probes and turns the verdict into a pause with a notice.
 * Check handles one probe at a time: the internet address comes first, and only its success leads
 * to the ads request with its DNS look-up. ReadProbe feeds the outcome to networkCheckState.
 * ApplyNetworkState then compares the verdict with the one applied last, to show a notice, release
 * the pause or report a reconnection.
 */
#include "ads/guard/NetworkGuard.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "engine/flow/Time.h"
#include "ui/service/PopupService.h"

namespace gabblo {
namespace {

constexpr float checkSeconds = 1;
constexpr std::chrono::duration<double> probeTimeout{5};
constexpr double onlineProbeInterval = 15;
constexpr double failingProbeInterval = 3;

void Dismiss(const std::string& popupName) {
    if (PopupService* popups = PopupService::Instance()) popups->Dismiss(popupName, false);
}

}  // namespace

void NetworkGuard::StartNetworkGuard() {
    // With no earlier value, the first check sees a change of reachability and probes at once.
    lastNetworkReachability.reset();
    if (!AdsManager::ProbeEndpoints.InternetProbeUrl.empty()) ads.RunWhileActive(Watch());
}

void NetworkGuard::StopNetworkGuard() {
    networkProbe.reset();
    ReleaseNetworkGuard();
    // Resets the verdict and takes it as applied already, so that the next check does not mistake
    // the reset for a reconnection.
    appliedNetworkState = networkCheckState.OnProbe(true, true);
    dnsSinkholeLogged = false;
    RequestProbe();
}

Task<> NetworkGuard::Watch() {
    // The loop goes on while paid ads are not allowed and repeats the reset each second, so the
    // guard resumes by itself once they are.
    for (;; co_await RealSeconds(checkSeconds)) ads.CanShowPaidAds() ? Check() : StopNetworkGuard();
}

void NetworkGuard::Check() {
    const Reachability reachability = Network::Current().GetReachability();
    // A running probe was sent over the previous connection, so its answer is dropped and a new
    // probe starts in this same check if the device is reachable.
    if (std::exchange(lastNetworkReachability, reachability) != reachability) {
        RequestProbe();
        networkProbe.reset();
    }
    const bool reachable = reachability != Reachability::NotReachable;
    networkCheckState.OnReachability(!reachable);

    if (networkProbe && networkProbe->request.IsDone()) ReadProbe();
    if (reachable && !networkProbe && (networkProbeRequested || Time::Real() >= nextNetworkProbeTime)) {
        networkProbeRequested = false;
        BeginNetworkProbe(false);
    }
    ApplyNetworkState();
}

void NetworkGuard::BeginNetworkProbe(bool adsDomain) {
    const NetworkProbeEndpoints& endpoints = AdsManager::ProbeEndpoints;
    Network& network = Network::Current();
    networkProbe = Probe{.request = network.Get({.url = adsDomain ? endpoints.AdsProbeUrl : endpoints.InternetProbeUrl,
                                                 .timeout = probeTimeout,
                                                 .headers = {{"Cache-Control", "no-cache"}}}),
                         .startTime = Time::Real()};
    if (adsDomain) networkProbe->adsDns = network.Resolve(endpoints.AdsProbeHost);
}

void NetworkGuard::ReadProbe() {
    const auto& [request, adsDns, startTime] = *networkProbe;
    const int status = request.Result().status;
    // Without adsDns this was the internet probe. A 204 starts the ads probe and leaves the
    // verdict open until that one answers; any other status counts as a failure.
    if (!adsDns) {
        if (status == 204) return BeginNetworkProbe(true);
        networkCheckState.OnProbe(false, false);
    } else {
        // The look-up can take longer than the request. The probe is kept for the next check until
        // 5 seconds after its start, and then Resolves counts it as failed.
        if (!adsDns->IsDone() && Time::Real() - startTime < probeTimeout.count()) return;
        const bool reached = Resolves(*adsDns) && status == 200;
        // Once the ads are reached, a later sinkhole is news again.
        if (reached) dnsSinkholeLogged = false;
        networkCheckState.OnProbe(true, reached);
    }
    networkProbe.reset();
    const bool online = networkCheckState.State == NetworkState::Online;
    // A single failure leaves the verdict Online, so the scheduled probe that confirms it still
    // comes 15 seconds later. Once the verdict is a failure, probes follow every 3 seconds.
    nextNetworkProbeTime = Time::Real() + (online ? onlineProbeInterval : failingProbeInterval);
}

bool NetworkGuard::Resolves(const Polled<DnsAnswer>& lookup) {
    // One still running has no answer yet, but fails the probe all the same.
    if (!lookup.IsDone()) return false;
    const DnsAnswer& answer = lookup.Result();
    const bool sinkholed = !answer || NetworkCheckState::IsSinkholed(*answer);
    if (sinkholed && !std::exchange(dnsSinkholeLogged, true)) {
        Log::Info("[NetworkGuard] Ads domain DNS sinkholed: {}",
                  !answer || answer->empty() ? "none" : fmt::to_string(fmt::join(*answer, ", ")));
    }
    return !sinkholed;
}

void NetworkGuard::ApplyNetworkState() {
    const NetworkState previous = std::exchange(appliedNetworkState, networkCheckState.State);
    if (appliedNetworkState == NetworkState::Online) {
        ReleaseNetworkGuard();
        if (previous != NetworkState::Online) onReconnected();
    } else if (!ads.IsAnyFullscreenAdShowing()) {
        ShowNotice();
    }
}

void NetworkGuard::ShowNotice() {
    // None while the game quits, when there is nothing left to pause.
    PopupService* popups = PopupService::Instance();
    if (!popups) return;

    // At every check, since the end of an ad releases the shared pause whoever holds it.
    ads.PauseForFullscreenAd(Time::Scale());
    const PopupServiceConfig& config = popups->Config();
    const std::string& name =
        appliedNetworkState == NetworkState::Offline ? config.OfflinePopup : config.AdsBlockedPopup;
    // The verdict can move between Offline and AdsBlocked without passing Online, so the notices
    // are swapped while the pause stays.
    if (networkPopupName && networkPopupName != name) Dismiss(*networkPopupName);
    networkPopupName = name;
    if (popups->IsShowingOrLoading(name)) return;
    popups->Show(name, [](BasePopup& popup) {
        popup.SetActive(true);
        popup.Init();
    });
}

void NetworkGuard::ReleaseNetworkGuard() {
    // This runs at every check that finds the verdict Online. Without the return it would lift a
    // pause that a full-screen ad holds.
    if (!networkPopupName) return;
    Dismiss(*std::exchange(networkPopupName, std::nullopt));
    ads.ResumeFromFullscreenAd();
}

}  // namespace gabblo
