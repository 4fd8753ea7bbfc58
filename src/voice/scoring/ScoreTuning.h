#pragma once

/// Everything that decides a score. Game and server must agree on it.
namespace gabblo::VoiceScorer {

// Shares of the total.
constexpr float PitchWeight = 0.35f;
constexpr float TimingWeight = 0.25f;
constexpr float TimbreWeight = 0.15f;
constexpr float PowerWeight = 0.25f;

// Frames, and which of them count as sound.
constexpr float HopSeconds = 0.02f;
constexpr int WindowSize = 1024;  ///< samples at the clip's rate, for both the level and the spectrum
constexpr float SilenceRms = 0.03f;
constexpr float ActivePeakFactor = 0.25f;
constexpr float ClipSilenceGateRms = 0.05f;  ///< a recording that never reaches this is silent

// Pitch.
constexpr float PitchToleranceSemitones = 4;     ///< a frame this far off costs its full share
constexpr float PitchDeadZoneSemitones = 0.75f;  ///< and one this near costs nothing
constexpr float PitchClarityThreshold = 0.45f;   ///< the lowest correlation that is a pitch
constexpr float PitchPeakRatio = 0.85f;          ///< share of the best correlation that makes a lag a candidate
constexpr int MinCoVoicedFrames = 8;
constexpr float MinPitchHz = 70;
constexpr float MaxPitchHz = 500;
constexpr int PitchAnalysisRate = 8000;
constexpr float PitchWindowSeconds = 0.064f;

// Timing.
constexpr float MinSegmentSeconds = 0.1f;
constexpr float MergeGapSeconds = 0.08f;  ///< the longest silence inside a segment
constexpr float PauseShare = 0.5f;
constexpr float DurationRatioDeadZone = 0.85f;  ///< segments this alike in length count as equal
constexpr float TimingLagToleranceSeconds = 0;  ///< how late a take may be for free

// Timbre.
constexpr int TimbreBandCount = 16;
constexpr float TimbreMinHz = 120;
constexpr float TimbreMaxHz = 3500;
constexpr int MaxTimbreFrames = 48;             ///< sets the spacing of the frames that are averaged
constexpr float TimbreSimilarityFloor = 0.35f;  ///< the cosine that scores 0

// Power.
constexpr float ShoutRmsThreshold = 0.05f;  ///< a quieter sample gives full power to any take
constexpr float MinLoudnessRatio = 0.5f;    ///< a take this loud beside the sample gets full power
constexpr float MicGainCompensation = 1;

// The scorer leaves out the guards that would keep these in range, so a new value outside it must not build.
static_assert(PitchWeight + TimingWeight + TimbreWeight + PowerWeight > 0);
static_assert(HopSeconds >= 0.001f && WindowSize >= 64);
static_assert(PitchDeadZoneSemitones >= 0 && PitchToleranceSemitones >= PitchDeadZoneSemitones + 0.01f);
static_assert(TimingLagToleranceSeconds >= 0 && PauseShare >= 0 && PauseShare <= 1);
static_assert(DurationRatioDeadZone >= 0.01f && DurationRatioDeadZone <= 0.999f);
static_assert(TimbreBandCount >= 4 && TimbreMinHz >= 1 && TimbreMaxHz >= 2 * TimbreMinHz && MaxTimbreFrames >= 1);
static_assert(TimbreSimilarityFloor >= 0 && TimbreSimilarityFloor <= 0.95f);
static_assert(MinLoudnessRatio >= 0.01f && MicGainCompensation >= 0.01f);

}  // namespace gabblo::VoiceScorer
