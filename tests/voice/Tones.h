#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "base/AudioClip.h"

namespace gabblo {

struct Tone {
    double seconds = 1;
    double hertz = 0;  ///< 0 for silence
    double amplitude = 0.2;
    int harmonics = 8;
};

/// The tones one after another, each a sum of harmonics that fall as a voice's do.
inline AudioClip Tones(const std::vector<Tone>& tones, int rate = 22050) {
    AudioClip clip{.name = "tones", .frequency = rate};
    for (const Tone& tone : tones) {
        for (int i = 0; i < std::lround(tone.seconds * rate); ++i) {
            double value = 0;
            for (int n = 1; n <= tone.harmonics; ++n)
                value += std::sin(2 * std::numbers::pi * tone.hertz * n * i / rate) / n;
            clip.samples.push_back(static_cast<float>(value * tone.amplitude));
        }
    }
    return clip;
}

}  // namespace gabblo
