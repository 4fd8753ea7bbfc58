#pragma once

#include <string>

#include "base/JsonFwd.h"

namespace gabblo::SoundGen {

/// Who performs a line: a person, a creature or a machine.
struct Voice {
    // The body, which stays a bot's own when it imitates.
    std::string speaker = "slt";  ///< the Flite voice that lends its pronunciation to words
    float formants = 1;           ///< the resonances beside a man's: above 1 a smaller throat
    float brightness = 0;         ///< dB an octave added above 700 Hz
    float breath = 0.15f;         ///< 0..1
    float wobble = 1;             ///< unsteadiness of the pitch: 0 for a machine, 1 for a person
    float homePitch = 200;        ///< Hz; where it is at ease

    // The manner, which a bot tries to copy.
    float growl = 0;    ///< 0..1
    float vibrato = 0;  ///< semitones to either side
    float vibratoRate = 5.5f;
    float tremolo = 0;  ///< 0..1
    float tremoloRate = 8;
    float glide = 0.04f;  ///< seconds that a leap in pitch takes

    /// This voice with whatever `record` sets. Raises `DataError`.
    Voice With(const JsonRecord& record) const;
};

}  // namespace gabblo::SoundGen
