#pragma once

#include <optional>

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// The waits between failed loads, in seconds of game time. Each is twice the one before.
struct Backoff {
    float first = 0;
    float longest = 0;
    bool restartsOnSuccess = true;
};

/// Keeps one format to one load at a time, and tries again after a failure. Main thread only.
class LoadCycle {
public:
    /// Without a back-off nothing is retried. The waits die with `owner`.
    LoadCycle(Component& owner, std::optional<Backoff> backoff, Action retry)
        : owner(owner), backoff(backoff), retry(std::move(retry)) {}

    bool IsLoading() const { return loading; }

    /// False while a load is in flight.
    bool Begin();

    void Succeed();

    /// Does nothing unless a load is in flight, so a doubled answer counts once.
    void Fail();

    /// Forgets the load in flight and the pending retry.
    void Cancel();

    /// The next failure waits the shortest time again.
    void RestartBackoff() { lastWait = 0; }

private:
    Task<> RetryAfter(float seconds);

    Component& owner;
    const std::optional<Backoff> backoff;
    const Action retry;
    bool loading = false;
    float lastWait = 0;
    Routine pendingRetry;
};

}  // namespace gabblo
