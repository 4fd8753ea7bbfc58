#pragma once

#include <optional>
#include <set>

namespace gabblo {

/// Which preloaded ads wait in the SDK for one pool, and how far its preload cycle is. A cycle is one request and a
/// known number of callbacks. A pool without tiers keeps its ad in tier 0.
class KoviNativePoolState {
public:
    struct CycleEnd {
        std::set<int> loadedTiers;
        bool reloadRequested = false;  ///< however many preloads were asked for meanwhile
    };

    bool IsLoading() const { return pendingCallbacks > 0; }
    bool IsReady() const { return !readyTiers.empty(); }
    bool IsRunning(int cycle) const { return IsLoading() && cycle == generation; }

    /// The new cycle's number; none while one is running, which then ends with a reload requested.
    std::optional<int> TryBeginKoviPoolLoad(int expectedCallbacks);

    /// Counts one callback, unless its cycle is over. The last one makes the tiers that loaded ready.
    std::optional<CycleEnd> CompleteKoviPoolLoad(int cycle, int tier, bool loaded);

    /// Ends the cycle at once: no callback is going to come.
    std::optional<CycleEnd> FailKoviPoolDispatch(int cycle);

    /// Uses up the ad of the highest ready tier.
    std::optional<int> TakeHighestReadyTier();

    /// The tiers have come to mean other ad units.
    void ForgetTiers();

private:
    std::set<int> readyTiers;
    CycleEnd running;
    int pendingCallbacks = 0;
    int generation = 0;
    bool cycleIsOutdated = false;
};

}  // namespace gabblo
