/*
 * Folds probe results and reachability into one State, where a success counts at once and a failed
 * probe only when repeated.
 */
#include "ads/guard/NetworkCheckState.h"

#include <algorithm>
#include <utility>

namespace gabblo {

NetworkState NetworkCheckState::OnProbe(bool internetOk, bool adsDomainOk) {
    if (internetOk && adsDomainOk) {
        consecutiveFailures = 0;
        return State = NetworkState::Online;
    }
    const NetworkState kind = internetOk ? NetworkState::AdsBlocked : NetworkState::Offline;
    // A failure of the other kind restarts the count: from Online, the results Offline,
    // AdsBlocked, AdsBlocked count 1, 1, 2, so only the third changes State.
    if (std::exchange(failureState, kind) != kind) consecutiveFailures = 0;
    if (++consecutiveFailures >= 2) State = kind;
    return State;
}

NetworkState NetworkCheckState::OnReachability(bool notReachable) {
    if (notReachable) {
        State = NetworkState::Offline;
        consecutiveFailures = 0;
    }
    return State;
}

bool NetworkCheckState::IsSinkholed(const std::vector<std::string>& addresses) {
    // This also holds for an empty list, so a look-up without addresses counts as sinkholed.
    return std::ranges::all_of(addresses, [](const std::string& address) {
        const bool any = address.empty() || address == "0.0.0.0" || address == "::";
        return any || address == "::1" || address.starts_with("127.") || address.starts_with("::ffff:127.");
    });
}

}  // namespace gabblo
