#pragma once

#include <array>

#include "voice/scoring/ClipAnalysis.h"
#include "voice/scoring/ScoreTuning.h"

namespace gabblo::VoiceScorer {

/// The logarithm of the magnitude in bands that are evenly spaced in pitch.
using Envelope = std::array<float, TimbreBandCount>;

/// The mean over the active frames, of which there must be at least one.
Envelope AverageEnvelope(const ClipAnalysis& analysis);

}  // namespace gabblo::VoiceScorer
