#pragma once

#include <string>
#include <vector>

namespace gabblo {

enum class NetworkState { Online, Offline, AdsBlocked };

/// Turns probe results into a verdict: two failures of one kind in a row leave `Online`, and one success returns.
class NetworkCheckState {
public:
    NetworkState State = NetworkState::Online;

    NetworkState OnProbe(bool internetOk, bool adsDomainOk);

    /// A device without a network is offline at once.
    NetworkState OnReachability(bool notReachable);

    /// None of the addresses leads off this device, as when an ad blocker answers the look-up.
    static bool IsSinkholed(const std::vector<std::string>& addresses);

private:
    int consecutiveFailures = 0;
    NetworkState failureState = NetworkState::Online;
};

}  // namespace gabblo
