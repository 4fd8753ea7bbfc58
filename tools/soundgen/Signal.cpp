/*
 * Small building blocks shared by the sound generator: conversions of time and pitch,
 * interpolation, mixing, and the setup of the noise and filters, whose per-sample work is inline
 * in the header.
 */
#include "soundgen/Signal.h"

#include <climits>

#include "base/Numbers.h"
#include "base/Random.h"

namespace gabblo::SoundGen {

int ToSamples(float seconds) {
    return RoundToInt(seconds * Rate);
}

float ToHertz(float pitch) {
    return 440 * std::exp2(pitch / 12);
}

float ToPitch(float hertz) {
    return 12 * std::log2(hertz / 440);
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Along(std::span<const float> points, float t) {
    const float position = Clamp01(t) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    // With three points, t = 0.75 gives position 1.5, halfway between the last two. At t = 1 the
    // upper index would pass the end, hence the min.
    return Lerp(points[before], points[std::min(before + 1, points.size() - 1)], position - before);
}

std::vector<float> Smoothed(std::span<const float> values, int radius) {
    const int count = static_cast<int>(values.size());
    std::vector<float> result(count);
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        for (int offset = -radius; offset <= radius; ++offset) {
            sum += values[std::clamp(i + offset, 0, count - 1)] * static_cast<float>(radius + 1 - std::abs(offset));
        }
        // The weights add up to this square: for radius 2, 1 + 2 + 3 + 2 + 1 = 9. Beyond the ends,
        // the end value is repeated.
        result[i] = sum / static_cast<float>((radius + 1) * (radius + 1));
    }
    return result;
}

void MixInto(Signal& mix, std::span<const float> part, std::size_t start, float gain) {
    // The resize may move the samples, so `part` must not be a view into `mix`.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Noise::Noise() : state(Random::Range(0, INT_MAX)) {}

LowPass::LowPass(float hertz) : share(1 - std::exp(-Tau * hertz / Rate)) {}

void StateVariableFilter::Tune(float hertz, float width) {
    // The tangent shoots up towards half the rate, which is why the frequency must stay below it.
    tuning = std::tan(Tau / 2 * hertz / Rate);
    damping = tuning + width;
    scale = 1 / (1 + tuning * damping);
}

}  // namespace gabblo::SoundGen
