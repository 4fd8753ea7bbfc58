#pragma once

#include <span>

namespace gabblo::VoiceScorer {

/// The pitch of one frame in Hz, by normalised autocorrelation; 0 when it has no clear one.
float EstimatePitch(std::span<const float> frame, float rate);

}  // namespace gabblo::VoiceScorer
