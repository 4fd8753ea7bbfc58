#pragma once

#include <string>

#include "base/AudioClip.h"

namespace gabblo {

/// How well a take imitates a sample. Scores run from 0 to 100.
struct VoiceScoreResult {
    int total = 0;
    int pitch = 0;                   ///< melody; a constant transposition is forgiven
    int timing = 0;                  ///< half `pauseScore`, half `sustainScore`
    int timbre = 0;                  ///< shape of the averaged spectrum
    int power = 0;                   ///< loudness; louder than the sample is never worse
    float pitchOffsetSemitones = 0;  ///< recording minus sample; 0 when too few frames had a pitch in both
    int pauseScore = 0;              ///< whether sound and silence fall in the same places
    int sustainScore = 0;            ///< whether the voiced stretches last as long
    int sampleSegments = 0;
    int recordingSegments = 0;
    int activeFrames = 0;  ///< 20 ms frames of the recording that are loud enough to count
    std::string note;      ///< why nothing was scored; empty otherwise

    /// Whether nothing was scored because the recording's loudest frame was below the level that counts as a voice.
    bool IsSilentRecording() const;

    bool operator==(const VoiceScoreResult&) const = default;
};

/// A pure function of two clips: callable from any thread, and it never raises.
namespace VoiceScorer {

/// Each clip is analysed at its own rate, and the timbre bands only line up when the rates are equal: a take is scored
/// with `ScoreTake`, which sees to that.
VoiceScoreResult Score(const AudioClip& sample, const AudioClip& recording);

/// The same; a missing clip is logged and scores 0.
VoiceScoreResult Score(const AudioClipPtr& sample, const AudioClipPtr& recording);

/// `Score`, with the recording first brought to the sample's rate, as every player's take is scored. A rate that
/// cannot be converted is warned about, and the recording is scored at its own.
VoiceScoreResult ScoreTake(const AudioClip& sample, const AudioClip& recording);
VoiceScoreResult ScoreTake(const AudioClipPtr& sample, const AudioClipPtr& recording);

/// Whether the take never reaches the level that counts as a voice, so that it scores 0 against any sample. It is
/// measured at its own rate, which spares bringing it to the sample's, at a cost: a take on the very edge of that level
/// may fall the other way in `ScoreTake`.
bool IsBelowVoiceLevel(const AudioClip& take);

}  // namespace VoiceScorer
}  // namespace gabblo
