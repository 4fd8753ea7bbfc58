#pragma once

#include "soundgen/Signal.h"

namespace gabblo::SoundGen {

/// Puts the sound in a room and lengthens it by the tail. `amount` runs from 0, a booth, to 1, a cave.
void AddReverb(Signal& signal, float amount);

/// Fades both ends, so that the sound can start and stop without a click.
void FadeEnds(Signal& signal);

/// Cuts the sound to `length` samples and lets what rang on beyond them ring on over its start.
void FoldIntoLoop(Signal& signal, std::size_t length);

/// Brings the sound to the level that takes are played back at, with its peaks held below full scale.
void EvenLoudness(Signal& signal);

}  // namespace gabblo::SoundGen
