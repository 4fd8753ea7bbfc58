/*
 * Measures how loud the sounding part of a take is and turns that into one gain for the whole
 * clip. `BuildPlaybackClip` asks `Measure` for the gain and, if there is one, multiplies the
 * samples by it and soft-clips them. Nothing is kept between calls.
 */
#include "voice/PlaybackLoudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gabblo {
namespace {

constexpr std::size_t BlockSize = 512;
constexpr float VoicedShareOfPeak = 0.1f;
constexpr float SilentRms = 1e-4f;
constexpr float InaudibleGain = 1.01f;

// The mean level of the blocks within 20 dB of the loudest, so that pauses do not count.
float ActiveRms(std::span<const float> samples) {
    // A tail shorter than a block goes unmeasured: 1300 samples give 2 blocks and leave out 276. A
    // take under 512 samples is one short block.
    std::vector<float> levels(std::max<std::size_t>(1, samples.size() / BlockSize));
    float peak = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = Rms(samples.subspan(i * BlockSize, std::min(BlockSize, samples.size())));
        peak = std::max(peak, levels[i]);
    }

    double sum = 0;
    int count = 0;
    for (const float level : levels) {
        if (level >= peak * VoicedShareOfPeak) {
            sum += level;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum / count) : 0;
}

}  // namespace

std::optional<PlaybackLoudness::Boost> PlaybackLoudness::Measure(std::span<const float> samples) const {
    const float activeRms = ActiveRms(samples);
    if (activeRms <= SilentRms) return std::nullopt;

    // With the defaults, an `activeRms` of 0.05 needs a factor of about 2.52, below the cap of 10,
    // and `volume` makes it 3.02.
    const float gain =
        volume * std::max(1.0f, std::min(DbToAmplitude(targetRmsDb) / activeRms, DbToAmplitude(maxGainDb)));
    if (gain <= InaudibleGain) return std::nullopt;
    return Boost{.gain = gain, .activeRms = activeRms};
}

AudioClipPtr PlaybackLoudness::BuildPlaybackClip(const AudioClipPtr& take) const {
    const std::optional<Boost> boost = Measure(take->samples);
    if (!boost) return take;

    auto copy = std::make_shared<AudioClip>(*take);
    copy->name += "_Playback";
    for (float& value : copy->samples) value = SoftClip(value * boost->gain);
    return copy;
}

}  // namespace gabblo
