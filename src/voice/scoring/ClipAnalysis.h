#pragma once

#include <vector>

#include "base/AudioClip.h"

namespace gabblo::VoiceScorer {

/// One clip, cut into frames of `HopSeconds`.
struct ClipAnalysis {
    std::vector<float> mono;
    int rate = 1;
    int hop = 1;  ///< samples from one frame to the next

    std::vector<float> rms;
    std::vector<bool> active;      ///< loud enough to count as sound
    std::vector<float> semitones;  ///< from 440 Hz; NaN for a frame without a pitch
    int activeCount = 0;
    float peakRms = 0;

    int FrameCount() const { return static_cast<int>(rms.size()); }

    /// The loudest frame is below the level that counts as a voice.
    bool IsBelowVoiceLevel() const;
};

ClipAnalysis Analyze(const AudioClip& clip);

/// `Analyze` without the pitch, which costs the most.
ClipAnalysis MeasureLevels(const AudioClip& clip);

}  // namespace gabblo::VoiceScorer
