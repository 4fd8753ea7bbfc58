#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace gabblo::SoundGen {

/// The microphone's rate. A sample at any other would distort the timbre score.
constexpr int Rate = 22050;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// Fed to filters that ring out in silence: numbers that die away entirely become very slow to work with.
constexpr float DenormalGuard = 1e-15f;

/// Mono samples at `Rate`.
using Signal = std::vector<float>;

int ToSamples(float seconds);

/// Pitches are in semitones from 440 Hz.
float ToHertz(float pitch);
float ToPitch(float hertz);

/// From 0 to 1 without corners as `t` goes from 0 to 1.
float SmoothStep(float t);

/// Reads between evenly spaced points, of which there is at least one; `t` runs from 0 to 1.
float Along(std::span<const float> points, float t);

/// A triangular average over `radius` values to either side.
std::vector<float> Smoothed(std::span<const float> values, int radius);

/// Adds `part` from sample `start` on, growing `mix` as needed.
void MixInto(Signal& mix, std::span<const float> part, std::size_t start, float gain = 1);

/// White noise of power 1, seeded from `Random` and much cheaper than it.
class Noise {
public:
    Noise();

    float Next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(static_cast<std::int32_t>(state >> 32)) * (std::numbers::sqrt3_v<float> / 0x1p31f);
    }

private:
    std::uint64_t state;
};

/// Falls by 6 dB an octave. What it takes away, `input - Next(input)`, is the matching high pass.
class LowPass {
public:
    explicit LowPass(float hertz);

    float Next(float input) { return value += share * (input - value); }

private:
    float share;
    float value = 0;
};

/// Two poles, and may be retuned while it sounds.
class StateVariableFilter {
public:
    struct Output {
        float band, high;
    };

    /// `width` is that of the band, as a share of `hertz`, which must be below half the rate.
    void Tune(float hertz, float width);

    Output Next(float input) {
        const float high = (input - damping * bandState - lowState) * scale;
        const float band = bandState + tuning * high;
        bandState = band + tuning * high;
        lowState += 2 * tuning * band;
        return {band, high};
    }

private:
    float tuning = 0, damping = 0, scale = 1;
    float bandState = 0, lowState = 0;
};

}  // namespace gabblo::SoundGen
