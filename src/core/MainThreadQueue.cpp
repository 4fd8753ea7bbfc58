/*
 * Collects actions in one list behind a mutex and, once a frame, swaps the whole list out and runs
 * it. `Initialize` has to be called on the main thread, because the id it records is what later
 * calls are compared with.
 */
#include "core/MainThreadQueue.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "base/Log.h"

namespace gabblo {
namespace {

std::mutex queueLock;
std::vector<Action> executionQueue;
std::atomic<std::thread::id> mainThreadId;

// The actions run and are destroyed outside the lock, since either may post more.
void TakeQueued(std::vector<Action>& into) {
    const std::lock_guard lock(queueLock);
    // The callers pass an empty vector, which becomes the new queue, so the lock is held no longer
    // than a swap takes.
    into.swap(executionQueue);
}

}  // namespace

void MainThreadQueue::RunOnMainThread(Action action) {
    if (!action) return;
    const std::lock_guard lock(queueLock);
    executionQueue.push_back(std::move(action));
}

bool MainThreadQueue::DeferIfNotMainThread(Action action) {
    if (IsMainThread()) return false;
    RunOnMainThread(std::move(action));
    return true;
}

bool MainThreadQueue::IsMainThread() {
    const std::thread::id main = mainThreadId;
    // A default id belongs to no thread and marks the time before `Initialize`.
    return main == std::thread::id() || main == std::this_thread::get_id();
}

void MainThreadQueue::ResetState() {
    std::vector<Action> dropped;
    TakeQueued(dropped);
}

void MainThreadQueue::Initialize() {
    if (Instance()) return;
    mainThreadId = std::this_thread::get_id();
    World::PersistentRoot().AddChild("MainThreadQueue").Add<MainThreadQueue>();
}

void MainThreadQueue::OnUpdate() {
    // A surplus copy is still updated until its frame ends, and must not take actions from the
    // instance.
    if (!IsInstance()) return;
    // Whatever the running actions post lands in the other vector and waits for the next frame, so
    // an action that posts itself again cannot keep this loop going.
    TakeQueued(pendingActions);
    for (const Action& action : pendingActions) Log::Guarded(action);
    pendingActions.clear();
}

}  // namespace gabblo
