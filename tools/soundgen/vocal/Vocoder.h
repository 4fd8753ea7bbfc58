#pragma once

#include "soundgen/vocal/Articulation.h"
#include "soundgen/vocal/Prosody.h"

namespace gabblo::SoundGen {

/// Source-filter synthesis: pulses and breath at the prosody's pitch, through the resonances of the mouth.
/// An open vowel at full gain has an RMS of 1.
Signal Vocalise(const Articulation& mouth, const Prosody& prosody, const Voice& voice);

}  // namespace gabblo::SoundGen
