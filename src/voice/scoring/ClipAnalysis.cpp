/*
 * Cuts a clip into overlapping or adjoining windows one hop apart and measures the level and pitch
 * of each. `MeasureLevels` mixes to mono, fixes the hop and marks the active frames; `Analyze`
 * then adds the pitch, which needs those marks because only active frames are searched. The
 * per-frame vectors share one index.
 */
#include "voice/scoring/ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "base/Numbers.h"
#include "voice/Resample.h"
#include "voice/scoring/Pitch.h"
#include "voice/scoring/ScoreTuning.h"

namespace gabblo::VoiceScorer {
namespace {

// Up to `length` samples from `start`: fewer, or none, near the end.
std::span<const float> Window(std::span<const float> samples, std::size_t start, std::size_t length) {
    // The start is clamped because `subspan` must not begin past the end of the samples.
    const std::span<const float> rest = samples.subspan(std::min(start, samples.size()));
    return rest.first(std::min(length, rest.size()));
}

// Summed in single precision, unlike `Rms`: a frame on the edge of the threshold must fall the same way everywhere.
float FrameRms(std::span<const float> frame) {
    const float sum = std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0f);
    return std::sqrt(sum / static_cast<float>(std::max<std::size_t>(1, frame.size())));
}

void FindLevels(ClipAnalysis& analysis) {
    // Rounded up so that a last partial hop gets a frame too: 1000 samples with a hop of 320 give
    // 4. An empty clip has none.
    const int frames = RoundToInt(std::ceil(static_cast<float>(analysis.mono.size()) / analysis.hop));
    for (int i = 0; i < frames; ++i) {
        analysis.rms.push_back(FrameRms(Window(analysis.mono, std::size_t{1} * i * analysis.hop, WindowSize)));
        analysis.peakRms = std::max(analysis.peakRms, analysis.rms.back());
    }

    // The threshold follows the clip's own peak, hence the second pass. Without the fixed floor, a
    // clip of zeros would get a threshold of 0 and count as active throughout.
    const float threshold = std::max(SilenceRms, analysis.peakRms * ActivePeakFactor);
    for (const float rms : analysis.rms) {
        analysis.active.push_back(rms >= threshold);
        analysis.activeCount += rms >= threshold;
    }
}

struct Decimated {
    std::vector<float> pitched;
    int pitchRate;
};

Decimated Downsample(const std::vector<float>& mono, int rate) {
    const int factor = rate / PitchAnalysisRate;
    // A low rate gives a factor of 0, which must not reach the divisions below.
    if (factor < 2 || std::ssize(mono) < factor) return {mono, rate};

    // Averaging each block dampens the high frequencies that would otherwise fold back into the
    // range of the voice. With a factor of 3, 48000 Hz becomes 16000.
    std::vector<float> means(mono.size() / factor);
    auto block = mono.begin();
    for (float& mean : means) {
        mean = std::accumulate(block, block + factor, 0.0f) / static_cast<float>(factor);
        block += factor;
    }
    return {std::move(means), rate / factor};
}

// A median of three takes out the single frames that jump an octave.
void SmoothSemitones(std::vector<float>& semitones) {
    // Neighbours are read from a copy, so that a smoothed value does not influence the next: 3,
    // 15, 4 turns the 15 into 4.
    const std::vector<float> raw = semitones;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        const float a = raw[i - 1], b = raw[i], c = raw[i + 1];
        if (std::isnan(a) || std::isnan(b) || std::isnan(c)) continue;
        semitones[i] = std::max(std::min(a, b), std::min(std::max(a, b), c));
    }
}

void TrackPitch(ClipAnalysis& analysis) {
    const auto [pitched, pitchRate] = Downsample(analysis.mono, analysis.rate);
    const auto rate = static_cast<float>(pitchRate);
    const int window = std::max(64, RoundToInt(PitchWindowSeconds * rate));

    analysis.semitones.assign(analysis.rms.size(), std::numeric_limits<float>::quiet_NaN());
    for (int i = 0; i < analysis.FrameCount(); ++i) {
        if (!analysis.active[i]) continue;
        // The start is computed from time, not from `hop`, which counts samples at the rate before
        // downsampling.
        const std::span<const float> frame = Window(pitched, RoundToInt(HopSeconds * i * rate), window);
        if (std::ssize(frame) < window / 2) continue;
        if (const float hertz = EstimatePitch(frame, rate); hertz > 0) {
            // An octave is 12 semitones: 880 Hz gives 12 and 220 Hz gives -12.
            analysis.semitones[i] = 12 * static_cast<float>(std::log2(static_cast<double>(hertz / 440)));
        }
    }
    SmoothSemitones(analysis.semitones);
}

}  // namespace

bool ClipAnalysis::IsBelowVoiceLevel() const {
    return peakRms < ClipSilenceGateRms;
}

ClipAnalysis Analyze(const AudioClip& clip) {
    ClipAnalysis analysis = MeasureLevels(clip);
    TrackPitch(analysis);
    return analysis;
}

ClipAnalysis MeasureLevels(const AudioClip& clip) {
    // A rate of at least 1 keeps later divisions away from 0.
    ClipAnalysis analysis{.mono = MixToMono(clip), .rate = std::max(1, clip.frequency)};
    analysis.hop = std::max(1, RoundToInt(HopSeconds * static_cast<float>(analysis.rate)));
    FindLevels(analysis);
    return analysis;
}

}  // namespace gabblo::VoiceScorer
