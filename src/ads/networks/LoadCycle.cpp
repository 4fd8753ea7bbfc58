/*
 * Admits one load at a time and, given a back-off, retries a failed one after a wait that doubles
 * up to a limit.
 */
#include "ads/networks/LoadCycle.h"

#include <algorithm>

namespace gabblo {

bool LoadCycle::Begin() {
    if (loading) return false;
    pendingRetry.Stop();
    loading = true;
    return true;
}

void LoadCycle::Succeed() {
    Cancel();
    if (backoff && backoff->restartsOnSuccess) RestartBackoff();
}

void LoadCycle::Fail() {
    if (!std::exchange(loading, false) || !backoff) return;
    // Limits of 4 and 8 give waits of 4, 8, 8.
    lastWait = std::clamp(2 * lastWait, backoff->first, backoff->longest);
    pendingRetry = owner.Run(RetryAfter(lastWait));
}

void LoadCycle::Cancel() {
    loading = false;
    pendingRetry.Stop();
}

Task<> LoadCycle::RetryAfter(float seconds) {
    co_await Seconds(seconds);
    retry();
}

}  // namespace gabblo
