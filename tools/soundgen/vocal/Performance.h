#pragma once

#include "soundgen/Notation.h"
#include "soundgen/Signal.h"
#include "soundgen/vocal/Voice.h"

namespace gabblo::SoundGen {

/// A line and the voice that performs it.
struct Performance {
    Line line;
    Voice voice;
    bool english = false;  ///< the steps spell words, not sounds

    /// Raises `std::invalid_argument` for a text that cannot be pronounced.
    Signal Render() const;

    /// What `imitator` makes of it, in their own register. `clumsiness` runs from 0, a faithful copy, to 1.
    Performance ImitatedBy(const Voice& imitator, float clumsiness) const;
};

}  // namespace gabblo::SoundGen
