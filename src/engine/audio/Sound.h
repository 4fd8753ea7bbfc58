#pragma once

#include <cstdint>

#include "base/AudioClip.h"
#include "engine/audio/AudioEffects.h"

namespace gabblo {

/// One playing clip as the game last saw it: the value that is handed to the speaker's thread.
struct Sound {
    using Id = std::uint64_t;
    using GroupId = const void*;  ///< only ever compared

    Id id = 0;
    AudioClipPtr clip;
    double position = 0;  ///< seconds into the clip
    float volume = 1;
    float speed = 1;
    bool loop = false;
    GroupId group = nullptr;  ///< none goes straight to the speaker
    AudioEffects effects;     ///< the group's
};

}  // namespace gabblo
