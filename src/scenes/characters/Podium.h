#pragma once

#include "engine/world/Camera.h"
#include "match/characters/CharacterModelSelector.h"

namespace gabblo {

struct Podium {
    Handle<Object> stage;   ///< holds all the rest; deactivate it when it does not show
    Handle<Camera> camera;  ///< its square `targetTexture` has a clear background
    Handle<Object> pivot;   ///< the selector's parent, which turns the character and its plinth
    Handle<CharacterModelSelector> selector;
};

/// A character on a plinth for the menus, as a new child of `scene`. Podiums do not see each other.
Podium BuildPodium(Object& scene, std::string name);

}  // namespace gabblo
