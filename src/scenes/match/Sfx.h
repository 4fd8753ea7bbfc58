#pragma once

#include <string>

#include "base/AudioClip.h"
#include "engine/scene/Assets.h"

namespace gabblo {

/// A shipped sound effect, which stays loaded.
inline AudioClipPtr Sfx(const std::string& name) {
    return Assets::Resource<AudioClip>("sounds/sfx/" + name + ".wav");
}

}  // namespace gabblo
