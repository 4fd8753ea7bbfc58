/*
 * Loads assets in two steps: BeginLoad hands out a shared record, and FinishLoads later fills it.
 * The table holds records weakly, so an asset lives as long as somebody holds its load. Resources
 * skip both steps and are held for good.
 */
#include "engine/scene/Assets.h"

#include "base/Files.h"
#include "base/SoundFile.h"

namespace gabblo {

std::vector<std::string> Assets::LoadedKeys() {
    std::vector<std::string> keys;
    for (const auto& [id, load] : Get().loads) {
        if (!load.expired()) keys.push_back(id.second);
    }
    return keys;
}

std::shared_ptr<AssetLoad> Assets::BeginLoad(const Id& id) {
    std::shared_ptr<AssetLoad> load = loads[id].lock();
    // A failed load gets a fresh record, so asking again retries, while holders of the old one
    // keep its error.
    if (!load || !load->error.empty()) {
        load = std::make_shared<AssetLoad>(AssetLoad{.key = id.second, .type = id.first});
        loads[id] = load;
    }
    return load;
}

void Assets::FinishLoads() {
    // A load that everyone let go of before this pass is dropped without being made.
    std::erase_if(loads, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [id, held] : loads) {
        const std::shared_ptr<AssetLoad> load = held.lock();
        if (!load || load->isDone) continue;
        try {
            load->asset = Make(id);
            if (!load->asset) load->error = "There is no asset with the key \"" + load->key + "\".";
        } catch (const std::exception& error) {
            load->error = error.what();
        }
        load->isDone = true;
    }
}

std::shared_ptr<void> Assets::FindResource(const Id& id) {
    std::shared_ptr<void>& resource = resources[id];
    // A null result is not remembered as final: the next call tries again.
    if (!resource) resource = Make(id);
    return resource;
}

std::shared_ptr<void> Assets::Make(const Id& id) const {
    if (const auto maker = makers.find(id); maker != makers.end()) return maker->second();
    if (id.first == typeid(AudioClip)) {
        return std::make_shared<AudioClip>(SoundFile::Read(Files::AssetDirectory() / id.second));
    }
    return nullptr;
}

}  // namespace gabblo
