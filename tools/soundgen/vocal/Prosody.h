#pragma once

#include <vector>

#include "soundgen/Notation.h"
#include "soundgen/vocal/Voice.h"

namespace gabblo::SoundGen {

/// The melody and the dynamics of a line, frame by frame like its `Articulation`.
struct Prosody {
    std::vector<float> hertz;
    std::vector<float> gain;
};

/// Adds what a living throat does to the written line: glides, vibrato, drift, and soft starts and ends.
Prosody Phrase(const Line& line, const Voice& voice);

}  // namespace gabblo::SoundGen
