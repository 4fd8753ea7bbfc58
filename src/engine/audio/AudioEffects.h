#pragma once

namespace gabblo {

/// What a mixer group does to its sound, in this order. The defaults leave it as it is.
struct AudioEffects {
    float pitchShift = 1;     ///< a factor of 0.5..2 that keeps the speed
    float eqFreq = 1000;      ///< in hertz: the middle of a band one octave wide
    float eqGain = 1;         ///< that band's factor
    float drive = 0;          ///< distortion, 0..1
    float cutoff = 22000;     ///< of a low-pass filter, in hertz
    float chorusRate = 0.8f;  ///< in hertz
    float chorusDepth = 0;    ///< 0..1
    float volume = 0;         ///< in decibels
};

}  // namespace gabblo
