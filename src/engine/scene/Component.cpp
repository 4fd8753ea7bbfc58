/*
 * Turns changes of state into hooks and holds the component's running tasks. SetEnabled and the
 * object's RefreshActive both end in RefreshEnabled, which acts only when the combined state
 * flips.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"

namespace gabblo {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshEnabled();
}

void Component::RefreshEnabled() {
    // Before the Ready stage nothing is live, so switching a component early fires no hook.
    const bool shouldBeLive = (stage == Stage::Ready || stage == Stage::Started) && IsActiveAndEnabled();
    if (std::exchange(live, shouldBeLive) == shouldBeLive) return;

    if (live) {
        Log::Guarded([this] { OnEnable(); });
    } else {
        // The member is emptied before the old tasks are destroyed, and both come before
        // OnDisable.
        std::exchange(tasksWhileActive, {}).clear();
        Log::Guarded([this] { OnDisable(); });
    }
}

void Component::CancelTasks() {
    std::exchange(tasks, {}).clear();
    std::exchange(tasksWhileActive, {}).clear();
}

Routine Component::Run(Task<> task) {
    return Adopt(std::move(task), tasks);
}

Routine Component::RunWhileActive(Task<> task) {
    // Its first step has run by now, and may itself have hidden the object.
    return IsActiveAndEnabled() ? Adopt(std::move(task), tasksWhileActive) : Routine();
}

Routine Component::Adopt(Task<> task, Tasks& into) {
    if (!task.IsRunning() || stage == Stage::Destroyed) return {};

    task.LogErrors();
    // Finished tasks are swept out only here, when another is added.
    std::erase_if(into, [](const auto& held) { return !held->IsRunning(); });
    return Routine(into.emplace_back(std::make_shared<Task<>>(std::move(task))));
}

}  // namespace gabblo
