#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/AudioEffects.h"

namespace soundtouch {
class SoundTouch;
}

namespace gabblo {

/// Applies a mixer group's effects to a stream at the speaker's rate. The pitch shift delays it by under 0.1 s.
class EffectChain {
public:
    EffectChain();
    ~EffectChain();

    void Process(const AudioEffects& effects, std::span<float> block);

private:
    struct Biquad {
        using Coefficients = std::array<double, 3>;

        void Run(const Coefficients& b, const Coefficients& a, std::span<float> block);

        double z1 = 0, z2 = 0;
    };

    void ShiftPitch(float factor, std::span<float> block);
    void Equalise(float frequency, float bandGain, std::span<float> block);
    void LowPass(float cutoff, std::span<float> block);
    void Chorus(float rate, float depth, std::span<float> block);
    void Amplify(float decibels, std::span<float> block);

    std::unique_ptr<soundtouch::SoundTouch> shifter;  // none until a shift is asked for
    std::size_t shifterDelayLeft = 0;
    Biquad equaliser;
    Biquad lowPass;
    std::array<float, 2048> chorusLine{};
    std::size_t chorusWrite = 0;
    double chorusPhase = 0;
    std::optional<float> gain;
};

}  // namespace gabblo
