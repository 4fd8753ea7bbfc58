/*
 * Keeps the registered templates and at most one pending load, which Load sets and ActivatePending
 * later turns into the active scene.
 */
#include "engine/scene/Scenes.h"

#include "base/Log.h"
#include "engine/scene/World.h"

namespace gabblo {

void Scenes::Register(std::string name, Template build) {
    Get().scenes[std::move(name)] = std::move(build);
}

bool Scenes::IsRegistered(const std::string& name) {
    return Get().scenes.contains(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
    if (!IsRegistered(load->name)) {
        Log::Error("There is no scene named \"{}\".", load->name);
        load->isDone = true;
    } else if (const auto replaced = std::exchange(Get().pending, load)) {
        // Marked done so that whoever waits for the replaced load is not left waiting.
        replaced->isDone = true;
    }
    return load;
}

void Scenes::ActivatePending() {
    if (!pending || !pending->allowActivation) return;

    // Cleared before building, so that a Load called from a creation hook becomes the next pending
    // one instead of being wiped.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    World::Get().DestroyScene();
    activeName = load->name;
    Log::Guarded([&] { World::Build(World::SceneRoot().AddChild(activeName), scenes.at(activeName)); });
    load->isDone = true;
    Log::Guarded([&] { loaded.Raise(activeName); });
}

}  // namespace gabblo
