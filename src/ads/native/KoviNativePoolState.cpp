/*
 * Runs one load cycle at a time: callbacks count down, loaded tiers gather in `running`, and the
 * last callback merges them into the ready tiers.
 */
#include "ads/native/KoviNativePoolState.h"

#include <utility>

namespace gabblo {

std::optional<int> KoviNativePoolState::TryBeginKoviPoolLoad(int expectedCallbacks) {
    if (IsLoading()) {
        running.reloadRequested = true;
        return std::nullopt;
    }
    pendingCallbacks = expectedCallbacks;
    cycleIsOutdated = false;
    return ++generation;
}

std::optional<KoviNativePoolState::CycleEnd> KoviNativePoolState::CompleteKoviPoolLoad(int cycle, int tier,
                                                                                       bool loaded) {
    // A late callback of an earlier cycle carries an old number and must not count towards the
    // current one.
    if (!IsRunning(cycle)) return std::nullopt;
    if (loaded) running.loadedTiers.insert(tier);
    if (--pendingCallbacks > 0) return std::nullopt;

    // These ads belong to ad units no longer in use, but their callbacks still had to be counted
    // to end the cycle.
    if (cycleIsOutdated) running.loadedTiers.clear();
    readyTiers.insert(running.loadedTiers.begin(), running.loadedTiers.end());
    return std::exchange(running, {});
}

std::optional<KoviNativePoolState::CycleEnd> KoviNativePoolState::FailKoviPoolDispatch(int cycle) {
    // One pending callback makes the completion below the last; tiers loaded before it still
    // become ready.
    if (IsRunning(cycle)) pendingCallbacks = 1;
    return CompleteKoviPoolLoad(cycle, 0, false);
}

std::optional<int> KoviNativePoolState::TakeHighestReadyTier() {
    if (!IsReady()) return std::nullopt;
    return readyTiers.extract(std::prev(readyTiers.end())).value();
}

void KoviNativePoolState::ForgetTiers() {
    readyTiers.clear();
    cycleIsOutdated = IsLoading();
}

}  // namespace gabblo
