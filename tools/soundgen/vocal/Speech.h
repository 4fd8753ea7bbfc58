#pragma once

#include "soundgen/vocal/Articulation.h"
#include "soundgen/vocal/Voice.h"

namespace gabblo::SoundGen {

/// Fits English words to the line's timing. Each step is one syllable, and a hyphen joins it to the next: "noo-",
/// "dles". Raises `std::invalid_argument` when the speaker counts the syllables differently.
Articulation ArticulateSpeech(const Line& line, const Voice& voice);

}  // namespace gabblo::SoundGen
