#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Service.h"
#include "engine/flow/Task.h"
#include "engine/scene/Object.h"

namespace gabblo {

/// One load, shared by everyone who holds the same key.
struct AssetLoad {
    std::string key;
    std::type_index type;
    bool isDone = false;
    std::shared_ptr<void> asset;
    std::string error;
};

/// Keeps an asset loaded until it is released or dropped. `co_await` it for the end of the load.
template <class T>
class [[nodiscard]] AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<const AssetLoad> load) : load(std::move(load)) {}

    bool IsValid() const { return load != nullptr; }
    bool IsDone() const { return !load || load->isDone; }

    /// Null while loading, after a failure and once released.
    std::shared_ptr<const T> Result() const { return load ? std::static_pointer_cast<const T>(load->asset) : nullptr; }

    /// Why the load failed; empty when it did not.
    std::string Error() const { return load ? load->error : std::string(); }

    void Release() { load.reset(); }

    Wait operator co_await() const {
        return Until([load = std::weak_ptr(load)] { return load.expired() || load.lock()->isDone; });
    }

private:
    std::shared_ptr<const AssetLoad> load;
};

/// Assets by type and key. An `AudioClip` needs no registering: its key is its path in the asset folder.
class Assets : public Service<Assets> {
public:
    Assets() = default;

    /// `make` runs at each load and may raise. A later registration of the key replaces this one.
    template <class T>
    static void Register(std::string key, std::function<T()> make) {
        Get().makers[{typeid(T), std::move(key)}] = [make] { return std::shared_ptr<T>(new T(make())); };
    }

    static void RegisterTemplate(std::string key, Template build) {
        Register<Template>(std::move(key), [build] { return build; });
    }

    /// Ends in a later frame, unless somebody already holds the asset.
    template <class T>
    static AssetHandle<T> Load(const std::string& key) {
        return AssetHandle<T>(Get().BeginLoad({typeid(T), key}));
    }

    /// A built-in resource: loaded within the call and kept for good, so everyone shares the one value. Null when
    /// there is none of that key; an error in making it reaches the caller.
    template <class T>
    static std::shared_ptr<T> Resource(const std::string& key) {
        return std::static_pointer_cast<T>(Get().FindResource({typeid(T), key}));
    }

    /// The keys that handles hold at the moment.
    static std::vector<std::string> LoadedKeys();

    /// For the frame loop.
    void FinishLoads();

private:
    using Id = std::pair<std::type_index, std::string>;

    std::shared_ptr<AssetLoad> BeginLoad(const Id& id);
    std::shared_ptr<void> FindResource(const Id& id);
    std::shared_ptr<void> Make(const Id& id) const;

    std::map<Id, std::function<std::shared_ptr<void>()>> makers;
    std::map<Id, std::weak_ptr<AssetLoad>> loads;
    std::map<Id, std::shared_ptr<void>> resources;
};

}  // namespace gabblo
