#pragma once

#include <memory>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/scene/Object.h"

namespace gabblo {

/// Behaviour on an object; it lives and dies with that object. Public fields are designer data, filled by templates.
/// Do set-up in `OnCreate`: a constructor has neither its object nor that data yet.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner; }

    /// Shows or hides the whole object.
    void SetActive(bool active) const { owner->SetActive(active); }

    /// Switches this component alone.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return enabled && owner->IsActiveInHierarchy(); }

    /// Keeps the task going until it ends or this component is destroyed.
    Routine Run(Task<> task);

    /// Likewise, but disabling the component or deactivating its object also ends it.
    Routine RunWhileActive(Task<> task);

    /// Wraps a callback that is handed to something longer-lived, so that it does nothing once this component is gone.
    /// The result may be copied on any thread, but must be called on the main one.
    template <class Callback>
    auto Guard(Callback callback) {
        return [self = Handle<Component>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    Component() = default;

    /// Once, whether or not the object is active. Every component of a template is created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}

    /// Its tasks have been cancelled; everything that is destroyed with it is still whole.
    virtual void OnDestroy() {}

    // These reach components on active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    enum class Stage { Built, Created, Ready, Started, Destroyed };
    using Tasks = std::vector<std::shared_ptr<Task<>>>;

    void RefreshEnabled();
    void CancelTasks();
    Routine Adopt(Task<> task, Tasks& into);

    Object* owner = nullptr;
    Stage stage = Stage::Built;
    bool enabled = true;
    bool live = false;  // between OnEnable and OnDisable
    Tasks tasks;
    Tasks tasksWhileActive;
};

}  // namespace gabblo
