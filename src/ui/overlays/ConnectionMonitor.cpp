/*
 * Alternates a probe with a pause for as long as the loop runs, and announces a result only when
 * it differs from the last.
 */
#include "ui/overlays/ConnectionMonitor.h"

#include "net/Network.h"

namespace gabblo {

void ConnectionMonitor::OnStart() {
    if (autoStart) StartMonitoring();
}

void ConnectionMonitor::StartMonitoring() {
    // A running loop is kept, so a second call does not add probes. The interval is copied: a new
    // checkInterval counts from the next start.
    if (!loop.IsRunning()) loop = RunWhileActive(Monitor(checkInterval));
}

void ConnectionMonitor::HidePanel() {
    if (gPanelUI) gPanelUI->SetActive(false);
}

Task<> ConnectionMonitor::Monitor(float interval) {
    for (;;) {
        Report(co_await Probe());
        co_await RealSeconds(interval);
    }
}

Task<bool> ConnectionMonitor::Probe() {
    Network& network = Network::Current();
    if (network.GetReachability() == Reachability::NotReachable) co_return false;

    const Polled<WebResponse> probe =
        network.Get({.url = pingUrl, .timeout = std::chrono::duration<double>(std::ceil(timeout))});
    co_await Until([&] { return probe.IsDone(); });
    co_return probe.Result().Succeeded();
}

void ConnectionMonitor::Report(bool connected) {
    // An empty result equals neither true nor false, so the first report gets through.
    if (std::exchange(result, connected) == connected) return;
    if (!connected && gPanelUI) gPanelUI->SetActive(true);
    OnConnectionChanged.Raise(connected);
}

}  // namespace gabblo
