#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/AudioClip.h"

namespace gabblo {

struct TakeScore {
    int total = 0;
    double seconds = 0;  ///< the take's length
};

/// Decodes a submitted clip and scores it as the game would; none when it does not decode. Takes milliseconds, and
/// any thread may call it.
std::optional<TakeScore> ScoreTake(const AudioClip& sample, std::span<const std::uint8_t> clip);

}  // namespace gabblo
