#pragma once

#include <optional>
#include <span>

#include "base/AudioClip.h"
#include "base/Levels.h"

namespace gabblo {

/// Lifts a take to the level of the bots' voices, so that a quiet microphone is still heard.
struct PlaybackLoudness {
    float targetRmsDb = -18;  ///< for the voiced part, in dBFS; a louder take is not lowered
    float maxGainDb = 20;     ///< keeps the background noise of a nearly silent take down
    float volume = 1.2f;      ///< applied on top

    struct Boost {
        float gain = 1;       ///< a factor, `volume` included
        float activeRms = 0;  ///< what the voiced part measured
    };

    /// None when the samples are best played as they are: they are silent, or the gain would not be heard.
    std::optional<Boost> Measure(std::span<const float> samples) const;

    /// An amplified, soft-clipped copy named "<name>_Playback", or `take` itself when `Measure` gives none.
    /// `take` must not be null.
    AudioClipPtr BuildPlaybackClip(const AudioClipPtr& take) const;
};

}  // namespace gabblo
