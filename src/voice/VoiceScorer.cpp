/*
 * Compares a recording with a sample and grades pitch, timing, timbre and power, then takes their
 * weighted mean. `ScoreTake` first brings the recording to the sample's rate, and `Score` analyses
 * both clips and stops early with a note when either has nothing to compare. Otherwise
 * `ScoreAspects` runs the four graders, which work in floats up to 100 and are rounded only when
 * stored. `ScorePitch` and `ScoreTiming` also write their details straight into the result.
 */
#include "voice/VoiceScorer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "base/Numbers.h"
#include "voice/Resample.h"
#include "voice/scoring/ClipAnalysis.h"
#include "voice/scoring/Envelope.h"
#include "voice/scoring/ScoreTuning.h"

namespace gabblo::VoiceScorer {
namespace {

// `IsSilentRecording` recognises the case by this text, so no other note may read the same.
constexpr char silentRecordingNote[] = "recording is silent";

// NaN and infinity become 0 here, before the rounding, which has no integer to give for them.
int ToScoreInt(float value) {
    return std::isfinite(value) ? std::clamp(RoundToInt(value), 0, 100) : 0;
}

int ToFrames(float seconds) {
    return RoundToInt(seconds / HopSeconds);
}

int CommonFrames(const ClipAnalysis& sample, const ClipAnalysis& recording) {
    return std::min(sample.FrameCount(), recording.FrameCount());
}

// Needs at least one value and no NaN, which `ScorePitch` sees to. An even count takes the mean of
// the middle two: 1, 2, 4, 9 give 3.
float Median(std::vector<float> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

float ScorePitch(const ClipAnalysis& sample, const ClipAnalysis& recording, VoiceScoreResult& result) {
    std::vector<float> differences;
    for (int i = 0; i < CommonFrames(sample, recording); ++i) {
        // A frame without a pitch holds NaN, and NaN in either clip makes the difference NaN, so
        // only frames pitched in both are counted.
        const float difference = recording.semitones[i] - sample.semitones[i];
        if (!std::isnan(difference)) differences.push_back(difference);
    }
    if (differences.size() < MinCoVoicedFrames) return 0;

    // Taking out the median forgives a constant transposition: differences of -5, -5 and -4 have
    // the median -5 and leave errors of 0, 0 and 1. A few stray frames hardly move it, as they
    // would a mean.
    result.pitchOffsetSemitones = Median(differences);
    float cost = 0;
    for (const float difference : differences) {
        cost += InverseLerp(PitchDeadZoneSemitones, PitchToleranceSemitones,
                            std::abs(difference - result.pitchOffsetSemitones));
    }
    return (1 - cost / static_cast<float>(differences.size())) * 100;
}

// The Dice overlap of the frames with sound, 0..1.
float ScorePauses(const ClipAnalysis& sample, const ClipAnalysis& recording) {
    const int count = CommonFrames(sample, recording);
    float best = 0;
    // Only a late recording is forgiven, never an early one. With the sample at 1 1 0 0 and the
    // recording at 0 1 1 0, lag 0 gives 2 * 1 / 4 = 0.5 and lag 1 gives 2 * 2 / 4 = 1. Frames
    // shifted past the end drop out of both counts.
    for (int lag = 0; lag <= ToFrames(TimingLagToleranceSeconds); ++lag) {
        int both = 0, each = 0;
        for (int i = 0; i + lag < count; ++i) {
            both += sample.active[i] && recording.active[i + lag];
            each += sample.active[i] + recording.active[i + lag];
        }
        if (each > 0) best = std::max(best, 2.0f * static_cast<float>(both) / static_cast<float>(each));
    }
    return best;
}

// The lengths of the stretches of sound, in frames.
std::vector<int> ActiveSegments(const ClipAnalysis& analysis) {
    const int maxGap = ToFrames(MergeGapSeconds);
    std::vector<int> lengths;
    int lastActive = 0;
    for (int i = 0; i < analysis.FrameCount(); ++i) {
        if (!analysis.active[i]) continue;
        if (!lengths.empty() && i - lastActive - 1 <= maxGap) {
            // A bridged gap counts towards the length: after frame 4, an active frame 7 adds 3,
            // two for the gap and one for itself.
            lengths.back() += i - lastActive;
        } else {
            lengths.push_back(1);
        }
        lastActive = i;
    }
    // Short stretches are dropped only after merging, so that a run of brief sounds close together
    // can still make one segment.
    std::erase_if(lengths, [](int length) { return length < ToFrames(MinSegmentSeconds); });
    return lengths;
}

// Segments are paired in order, and one without a partner earns nothing. 0..1.
float ScoreSustain(const std::vector<int>& sample, const std::vector<int>& recording) {
    float sum = 0;
    for (std::size_t i = 0; i < std::min(sample.size(), recording.size()); ++i) {
        // `longer` is never 0, because `ActiveSegments` starts each length at 1.
        const auto [shorter, longer] = std::minmax(sample[i], recording[i]);
        sum += std::min(1.0f, static_cast<float>(shorter) / static_cast<float>(longer) / DurationRatioDeadZone);
    }
    // Dividing by the larger count charges for missing and surplus segments alike: two against one
    // reach at most 0.5. The 1 makes two empty lists give 0 instead of 0 / 0.
    return sum / static_cast<float>(std::max({std::size_t{1}, sample.size(), recording.size()}));
}

float ScoreTiming(const ClipAnalysis& sample, const ClipAnalysis& recording, VoiceScoreResult& result) {
    const std::vector<int> sampleSegments = ActiveSegments(sample), recordingSegments = ActiveSegments(recording);
    const float pauses = ScorePauses(sample, recording);
    const float sustain = ScoreSustain(sampleSegments, recordingSegments);
    result.sampleSegments = static_cast<int>(sampleSegments.size());
    result.recordingSegments = static_cast<int>(recordingSegments.size());
    result.pauseScore = ToScoreInt(pauses * 100);
    result.sustainScore = ToScoreInt(sustain * 100);
    return (pauses * PauseShare + sustain * (1 - PauseShare)) * 100;
}

Envelope RemoveMean(Envelope bands) {
    const float mean = std::accumulate(bands.begin(), bands.end(), 0.0f) / TimbreBandCount;
    for (float& band : bands) band -= mean;
    return bands;
}

float Dot(const Envelope& a, const Envelope& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f);
}

float ScoreTimbre(const ClipAnalysis& sample, const ClipAnalysis& recording) {
    // The bands are logarithms, so a change of volume adds nearly the same amount to each, and
    // removing the mean cancels it. What is left is the shape, compared by the cosine of the angle
    // between the two.
    const Envelope a = RemoveMean(AverageEnvelope(sample)), b = RemoveMean(AverageEnvelope(recording));
    const float scale = std::sqrt(Dot(a, a) * Dot(b, b));
    // A flat envelope has no shape left after the mean is removed, and the division would be by
    // about 0.
    return scale <= 1e-9f ? 0 : InverseLerp(TimbreSimilarityFloor, 1, Dot(a, b) / scale) * 100;
}

// The mean of the loudest tenth of the frames.
float LoudLevel(std::vector<float> rms) {
    for (float& level : rms) level = std::fmax(level, 0.0f);  // NaN would break the sort
    std::ranges::sort(rms);
    // At least one frame is taken: 45 frames give 4, and 7 give 1. The list itself must not be
    // empty.
    const int count = std::max(1, static_cast<int>(rms.size() / 10));
    return std::accumulate(rms.end() - count, rms.end(), 0.0f) / static_cast<float>(count);
}

float ScorePower(const ClipAnalysis& sample, const ClipAnalysis& recording) {
    const float sampleLevel = LoudLevel(sample.rms);
    // Loudness is only judged against a loud sample; for a quieter one everybody gets full marks.
    if (sampleLevel < ShoutRmsThreshold) return 100;
    const float ratio = LoudLevel(recording.rms) * MicGainCompensation / sampleLevel;
    // Below the required ratio the score falls in proportion, so half of `MinLoudnessRatio` earns
    // 50.
    return ratio >= MinLoudnessRatio ? 100 : ratio * 100 / MinLoudnessRatio;
}

void ScoreAspects(const ClipAnalysis& sample, const ClipAnalysis& recording, VoiceScoreResult& result) {
    const float pitch = ScorePitch(sample, recording, result);
    const float timing = ScoreTiming(sample, recording, result);
    const float timbre = ScoreTimbre(sample, recording);
    const float power = ScorePower(sample, recording);

    const float weighted = pitch * PitchWeight + timing * TimingWeight + timbre * TimbreWeight + power * PowerWeight;
    // Dividing by the sum of the weights keeps the total on the same scale when a weight is
    // changed. It is formed from the unrounded scores, so it can differ from a mean of the stored
    // ones.
    result.total = ToScoreInt(weighted / (PitchWeight + TimingWeight + TimbreWeight + PowerWeight));
    result.pitch = ToScoreInt(pitch);
    result.timing = ToScoreInt(timing);
    result.timbre = ToScoreInt(timbre);
    result.power = ToScoreInt(power);
}

}  // namespace

VoiceScoreResult Score(const AudioClip& sample, const AudioClip& recording) {
    const ClipAnalysis wanted = Analyze(sample), heard = Analyze(recording);
    VoiceScoreResult result{.activeFrames = heard.activeCount};
    // The sample is checked first, so if both clips are silent the note blames the sample, and
    // `IsSilentRecording` is false.
    if (wanted.activeCount == 0) {
        result.note = "sample has no audible frame";
        Log::Warning("VoiceScorer: The sample clip has no audible frame; scoring 0.");
    } else if (heard.IsBelowVoiceLevel()) {
        result.note = silentRecordingNote;
    } else {
        ScoreAspects(wanted, heard, result);
    }
    return result;
}

VoiceScoreResult Score(const AudioClipPtr& sample, const AudioClipPtr& recording) {
    if (sample && recording) return Score(*sample, *recording);
    Log::Warning("VoiceScorer: Cannot score a missing audio clip.");
    return {.note = "missing clip"};
}

VoiceScoreResult ScoreTake(const AudioClip& sample, const AudioClip& recording) {
    if (recording.frequency == sample.frequency) return Score(sample, recording);
    try {
        return Score(sample, ToMono(recording, sample.frequency));
    } catch (const std::invalid_argument&) {
        Log::Warning("VoiceScorer: A take at {0} Hz cannot be brought to the sample's {1} Hz; scored at its own rate.",
                     recording.frequency, sample.frequency);
        return Score(sample, recording);
    }
}

VoiceScoreResult ScoreTake(const AudioClipPtr& sample, const AudioClipPtr& recording) {
    if (sample && recording) return ScoreTake(*sample, *recording);
    // A missing clip goes on to `Score`, which holds the warning and the note for that case.
    return Score(sample, recording);
}

bool IsBelowVoiceLevel(const AudioClip& take) {
    return MeasureLevels(take).IsBelowVoiceLevel();
}

}  // namespace gabblo::VoiceScorer

namespace gabblo {

bool VoiceScoreResult::IsSilentRecording() const {
    return note == VoiceScorer::silentRecordingNote;
}

}  // namespace gabblo
