#pragma once

#include <span>

namespace gabblo {

/// Leaves values within ±0.9 alone and bends the rest so that they stay within ±1.
float SoftClip(float value);

/// The root mean square; 0 for no samples.
float Rms(std::span<const float> samples);

float DbToAmplitude(float db);
float AmplitudeToDb(float amplitude);

}  // namespace gabblo
