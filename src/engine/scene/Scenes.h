#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Service.h"
#include "engine/scene/Object.h"

namespace gabblo {

/// A scene on its way in.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;  ///< while false, the present scene stays
    bool isDone = false;          ///< also set when a later load took its place
};

/// One scene is active at a time. It is replaced between two frames.
class Scenes : public Service<Scenes> {
public:
    Scenes() = default;

    static void Register(std::string name, Template build);
    static bool IsRegistered(const std::string& name);

    /// Replaces any load under way. An unknown name is logged, and its load is done without changing anything.
    static std::shared_ptr<SceneLoad> Load(std::string name);

    static const std::string& ActiveName() { return Get().activeName; }

    /// Raised with the scene's name after its creation hooks, before its components start.
    static Event<const std::string&>& Loaded() { return Get().loaded; }

    /// For the frame loop.
    void ActivatePending();

private:
    std::map<std::string, Template> scenes;
    std::shared_ptr<SceneLoad> pending;
    std::string activeName;
    Event<const std::string&> loaded;
};

}  // namespace gabblo
