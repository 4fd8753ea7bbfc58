#pragma once

#include <vector>

#include "base/Action.h"
#include "core/Singleton.h"

namespace gabblo {

/// Hands work from SDK and network threads to the main thread. The first three functions are callable from any thread.
class MainThreadQueue : public PersistentSingleton<MainThreadQueue> {
public:
    /// Runs `action`, unless it is empty, with the next batch: one a frame, in order. An error in it is only logged.
    static void RunOnMainThread(Action action);

    /// Queues `action` and answers true, except on the main thread, where the caller does the work at once.
    static bool DeferIfNotMainThread(Action action);

    /// True for every thread until `Initialize`.
    static bool IsMainThread();

    /// Start-up hook of the registration phase: drops what is queued.
    static void ResetState();

    /// Start-up hook before the first scene: the calling thread is the main one, and batches begin.
    static void Initialize();

private:
    void OnUpdate() override;

    std::vector<Action> pendingActions;
};

}  // namespace gabblo
