#pragma once

#include "soundgen/vocal/Articulation.h"
#include "soundgen/vocal/Voice.h"

namespace gabblo::SoundGen {

/// Shapes a mouth from formants, one sound for each letter of the steps' texts: "miaou" glides through four vowels.
/// Raises `std::invalid_argument` for a letter that it has no sound for.
Articulation ArticulateCall(const Line& line, const Voice& voice);

}  // namespace gabblo::SoundGen
