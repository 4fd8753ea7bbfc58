#pragma once

#include <vector>

#include "soundgen/Notation.h"
#include "soundgen/Signal.h"

namespace gabblo::SoundGen {

/// Dying sine partials and a burst of noise, for the music and the effects.
class Instrument {
public:
    /// Raises `DataError`.
    explicit Instrument(const JsonRecord& record);

    Signal Play(const Line& line) const;

private:
    struct Partial {
        float ratio;  ///< to the note's frequency
        float level;
        float decay;  ///< seconds to fall to a third
    };

    Signal PlayNote(const Step& step, const Contour& contour) const;
    void AddNoise(Signal& note, const std::vector<float>& hertz) const;
    static void AddPartial(Signal& note, const std::vector<float>& hertz, const Partial& partial);

    std::vector<Partial> partials;
    float attack;      ///< seconds
    float release;     ///< seconds that it rings on after its step
    float vibrato;     ///< semitones
    float noise;       ///< the level of a band of noise around the note's frequency
    float noiseWidth;  ///< of that band, as a share of the frequency
    float noiseDecay;
};

}  // namespace gabblo::SoundGen
