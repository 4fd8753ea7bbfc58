#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Every object there is, under three roots, and the running of their hooks.
class World : public Service<World> {
public:
    World();
    ~World();

    /// Holds the objects of the active scene.
    static Object& SceneRoot();

    /// Holds those that outlive scenes.
    static Object& PersistentRoot();

    /// Holds what the platform draws over the game. Game code never touches it.
    static Object& PlatformRoot();

    /// Among the game's active objects.
    template <class T>
    static T* FindFirst() {
        T* found = PersistentRoot().GetInChildren<T>();
        return found ? found : SceneRoot().GetInChildren<T>();
    }

    /// Runs `build`, holding back the creation hooks of what it adds until it returns.
    static void Build(Object& object, const Template& build);

    // For the frame loop. `within` limits a pass to the objects under it.
    void RunStartHooks(const Object* within = nullptr);
    void RunUpdates(const Object* within = nullptr);
    void RunLateUpdates();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyMarked();
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Object;

    void Register(Component& component);
    void CreatePending();
    void DestroyChildren(Object& root);
    void DestroyNow(const std::vector<Handle<Object>>& objects);
    template <class Hook>
    void ForEachComponent(const Object* within, Hook hook);

    std::unique_ptr<Object> scene;
    std::unique_ptr<Object> persistent;
    std::unique_ptr<Object> platform;
    std::vector<Component*> components;  // in order of creation
    std::vector<Component*> pending;
    std::vector<Handle<Object>> marked;
    int buildDepth = 0;
};

}  // namespace gabblo
