#pragma once

#include <span>
#include <vector>

#include "base/AudioClip.h"

namespace gabblo {

/// The mean of the channels, frame by frame.
std::vector<float> MixToMono(const AudioClip& clip);

/// Band-limited conversion of mono samples, without delay. Raises `std::invalid_argument` unless both rates are
/// positive and within a factor of 256 of each other.
std::vector<float> Resample(std::span<const float> mono, int fromRate, int toRate);

/// The clip as one channel at `rate`, under the same name.
AudioClip ToMono(const AudioClip& clip, int rate);

}  // namespace gabblo
