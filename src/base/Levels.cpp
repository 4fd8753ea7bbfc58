/*
 * Stateless helpers for the level of audio samples: limiting, averaging and decibel conversion.
 */
#include "base/Levels.h"

#include <cmath>

namespace gabblo {

float SoftClip(float value) {
    constexpr float knee = 0.9f;
    constexpr float room = 1 - knee;
    const float excess = std::abs(value) - knee;
    // For 1.2 the excess is 0.3, giving 0.9 + 0.1 * tanh(3), about 0.9995. The slope of tanh at 0
    // is 1, so the curve has no corner at the knee.
    return excess > 0 ? std::copysign(knee + room * std::tanh(excess / room), value) : value;
}

float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const double value : samples) sum += value * value;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float DbToAmplitude(float db) {
    return std::pow(10.0f, db / 20);
}

float AmplitudeToDb(float amplitude) {
    return 20 * std::log10(amplitude);
}

}  // namespace gabblo
