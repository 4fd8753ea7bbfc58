#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "soundgen/Notation.h"
#include "soundgen/Signal.h"

namespace gabblo::SoundGen {

constexpr int FrameSamples = 128;
constexpr float FrameSeconds = static_cast<float>(FrameSamples) / Rate;
constexpr int SpectrumBins = 192;

/// Power by frequency, at any scale.
using Spectrum = std::array<float, SpectrumBins>;

/// What the mouth does during one frame.
struct MouthFrame {
    Spectrum spectrum{};
    float voicing = 0;  ///< 0 for a hiss, 1 for a tone
    float level = 0;    ///< 1 for an open vowel, 0 in a rest
};

/// A line without its melody: `FrameCount` frames for each of its steps.
using Articulation = std::vector<MouthFrame>;

constexpr float BinHertz(int bin) {
    return (static_cast<float>(bin) + 0.5f) * Rate / (2 * SpectrumBins);
}

/// Noise has none of the bass that the vocal folds give.
inline void ThinOutUnvoiced(MouthFrame& frame) {
    if (frame.voicing >= 1) return;
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const float square = BinHertz(bin) * BinHertz(bin), treble = square / (square + 1000 * 1000);
        frame.spectrum[bin] *= frame.voicing + (1 - frame.voicing) * treble * treble;
    }
}

inline int FrameCount(const Step& step) {
    return std::max(1, (ToSamples(step.seconds) + FrameSamples / 2) / FrameSamples);
}

/// How much a syllable's consonants must hurry, as a factor on their lengths, to leave room for its vowel.
inline float ConsonantSqueeze(const Step& step, float consonantSeconds) {
    const float room = 0.55f * step.seconds;
    return consonantSeconds > room ? room / consonantSeconds : 1;
}

}  // namespace gabblo::SoundGen
