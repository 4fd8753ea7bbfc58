#pragma once

#include <string>
#include <vector>

#include "base/JsonFwd.h"

namespace gabblo::SoundGen {

/// The pitches that a sound glides through, evenly spaced over its length.
using Contour = std::vector<float>;

/// One syllable, note or rest.
struct Step {
    enum class Shape { Even, Swell, Fade };

    std::string text;
    float seconds = 0;
    std::vector<Contour> pitches;  ///< several make a chord, and none a rest
    float gain = 1;
    Shape shape = Shape::Even;

    bool IsRest() const { return pitches.empty(); }

    /// The gain as `t` goes from 0 to 1 through the step.
    float GainAt(float t) const;
};

using Line = std::vector<Step>;

/// Reads a list of texts such as "oh .3 220~260, .2, no 1 E4~C4 -3dB >", which docs/content.md explains.
/// Raises `DataError`.
Line ReadLine(const JsonRecord& texts, float secondsPerBeat);

}  // namespace gabblo::SoundGen
