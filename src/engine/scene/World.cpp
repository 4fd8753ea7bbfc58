/*
 * Keeps objects under three roots and drives their components through the stages Built, Created,
 * Ready, Started and Destroyed. Register queues a component, and CreatePending runs its creation
 * hook at once or when the outermost Build ends. The frame passes then walk one list in order of
 * creation and test each component's stage. Removal goes through DestroyNow, which runs the hooks
 * before it frees anything.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Log.h"

namespace gabblo {

World::World()
    : scene(new Object("Scene", nullptr)),
      persistent(new Object("Persistent", nullptr)),
      platform(new Object("Platform", nullptr)) {}

World::~World() = default;

Object& World::SceneRoot() {
    return *Get().scene;
}

Object& World::PersistentRoot() {
    return *Get().persistent;
}

Object& World::PlatformRoot() {
    return *Get().platform;
}

void World::Build(Object& object, const Template& build) {
    World& self = Get();
    // A build may run inside another. If the outer one has queued 2 components and the inner one
    // queues 3 and then throws, cutting back to 2 keeps the outer ones.
    const std::size_t pendingBefore = self.pending.size();
    ++self.buildDepth;
    try {
        build(object);
    } catch (...) {
        // What is half built never gets a hook.
        self.pending.resize(pendingBefore);
        --self.buildDepth;
        throw;
    }
    if (--self.buildDepth == 0) self.CreatePending();
}

void World::Register(Component& component) {
    components.push_back(&component);
    pending.push_back(&component);
    if (buildDepth == 0) CreatePending();
}

void World::CreatePending() {
    // Taking the queue first leaves it empty, so whatever a creation hook registers forms a batch
    // of its own.
    const std::vector<Component*> batch = std::exchange(pending, {});
    for (Component* component : batch) {
        component->stage = Component::Stage::Created;
        Log::Guarded([component] { component->OnCreate(); });
    }
    // A second loop, so that every OnCreate of the batch has run before any of them is enabled.
    for (Component* component : batch) {
        component->stage = Component::Stage::Ready;
        component->RefreshEnabled();
    }
}

template <class Hook>
void World::ForEachComponent(const Object* within, Hook hook) {
    // By index: a hook may add components, which this same pass then reaches.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.live && (!within || within->Contains(component.Owner()))) Log::Guarded([&] { hook(component); });
    }
}

void World::RunStartHooks(const Object* within) {
    ForEachComponent(within, [](Component& component) {
        // One that has started already yields Started here, so OnStart does not run twice.
        if (std::exchange(component.stage, Component::Stage::Started) == Component::Stage::Ready) component.OnStart();
    });
}

void World::RunUpdates(const Object* within) {
    ForEachComponent(within, [](Component& component) {
        // A component that an update hook adds is passed over until a start pass has reached it.
        if (component.stage == Component::Stage::Started) component.OnUpdate();
    });
}

void World::RunLateUpdates() {
    // What was shown during this frame starts before it is first drawn.
    RunStartHooks();
    ForEachComponent(nullptr, [](Component& component) {
        if (component.stage == Component::Stage::Started) component.OnLateUpdate();
    });
}

void World::NotifyPause(bool paused) {
    ForEachComponent(nullptr, [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachComponent(nullptr, [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    ForEachComponent(nullptr, [](Component& component) { component.OnApplicationQuit(); });
}

// Each round takes the whole list, and objects that a destroy hook marks meanwhile land in a new
// one for the next round.
void World::DestroyMarked() {
    while (!marked.empty()) DestroyNow(std::exchange(marked, {}));
}

void World::DestroyScene() {
    DestroyChildren(*scene);
}

void World::DestroyEverything() {
    // A destroy hook may bring a lazy service back.
    while (!scene->children.empty() || !persistent->children.empty() || !platform->children.empty()) {
        for (Object* root : {scene.get(), persistent.get(), platform.get()}) DestroyChildren(*root);
    }
}

void World::DestroyChildren(Object& root) {
    while (!root.children.empty()) {
        for (const auto& child : root.children) child->Destroy();
        DestroyMarked();
    }
}

void World::DestroyNow(const std::vector<Handle<Object>>& objects) {
    const auto collect = [&objects] {
        std::vector<Component*> all;
        for (const Object* object : objects) {
            if (!object) continue;
            const std::vector<Component*> below = object->GetAllInChildren<Component>(Search::IncludeInactive);
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    };

    std::vector<Component*> ending;
    for (Component* component : collect()) {
        // Marking comes first, so a component found twice, under a marked parent and its marked
        // child, ends once. One still Built had no OnCreate and gets no OnDestroy.
        const Component::Stage was = std::exchange(component->stage, Component::Stage::Destroyed);
        if (was != Component::Stage::Built && was != Component::Stage::Destroyed) ending.push_back(component);
    }
    // Whole passes, so that no OnDestroy runs while another component of the group still awaits
    // its cancelled tasks.
    for (Component* component : ending) component->RefreshEnabled();
    for (Component* component : ending) component->CancelTasks();
    for (Component* component : ending) Log::Guarded([component] { component->OnDestroy(); });

    // Collected again, because those hooks may have added to or taken from the doomed trees.
    for (Component* component : collect()) component->Expire();
    // Must precede the freeing below, as it reads through the pointers.
    std::erase_if(components, [](Component* component) { return !Handle<Component>(component); });
    for (Object* object : objects) {
        // Tested again here, since freeing a parent may have taken a later entry with it.
        if (object) object->Detach().reset();
    }
}

}  // namespace gabblo
