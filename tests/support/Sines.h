#pragma once

#include <algorithm>
#include <complex>
#include <span>
#include <string>

#include "voice/Tones.h"

namespace gabblo {

inline AudioClipPtr Sine(double seconds, double hertz = 440, double amplitude = 0.2, std::string name = "sine") {
    AudioClip clip = Tones({{seconds, hertz, amplitude, 1}});
    clip.name = std::move(name);
    return std::make_shared<AudioClip>(std::move(clip));
}

/// The amplitude of one frequency.
inline double LevelAt(std::span<const float> samples, double hertz, int rate) {
    constexpr double tau = 2 * std::numbers::pi;
    const auto count = static_cast<double>(samples.size());
    std::complex<double> sum;
    for (int i = 0; i < count; ++i) {
        sum += samples[i] * (1 - std::cos(tau * i / count)) * std::polar(1.0, tau * hertz * i / rate);
    }
    return 2 * std::abs(sum) / count;
}

/// Of a plain tone, by its median period, which gaps in it do not disturb. 0 when there is none.
inline double FrequencyOf(std::span<const float> samples, int rate) {
    std::vector<double> periods;
    double lastRise = 0;
    bool swungLow = false;
    for (int i = 1; i < std::ssize(samples); ++i) {
        const double before = samples[i - 1], after = samples[i];
        swungLow |= before < -0.02;  // the ringing around a gap does not
        if (!swungLow || after < 0) continue;
        swungLow = false;
        const double rise = i - after / (after - before);
        periods.push_back(rise - lastRise);
        lastRise = rise;
    }
    std::ranges::sort(periods);
    return periods.empty() ? 0 : rate / periods[periods.size() / 2];
}

/// A click shows as a step larger than the tone's own.
inline float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

}  // namespace gabblo
