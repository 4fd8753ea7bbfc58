#include "soundgen/vocal/Vocoder.h"

#include "base/Numbers.h"
#include "soundgen/vocal/VocalTract.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo::SoundGen {
namespace {

// A pulse is a windowed sinc, so that it can fall between two samples without aliasing.
constexpr int PulseRadius = 6;

void AddPulse(Signal& signal, std::size_t start, float delay, float amplitude) {
    const float sine = std::sin(Tau / 2 * delay);
    for (int i = 0; i < 2 * PulseRadius && start + i < signal.size(); ++i) {
        const float x = static_cast<float>(i + 1 - PulseRadius) - delay;
        const float window = 1 - x * x / (PulseRadius * PulseRadius);
        const float sinc = std::abs(x) < 1e-4f ? 1 : ((i - PulseRadius) % 2 == 0 ? sine : -sine) / (Tau / 2 * x);
        signal[start + i] += amplitude * sinc * window * window;
    }
}

std::span<float> FrameOf(Signal& signal, std::size_t frame) {
    return std::span(signal).subspan(frame * FrameSamples, FrameSamples);
}

// The vocal folds and the air that passes them: a flat spectrum of power 1.
class Larynx {
public:
    explicit Larynx(const Voice& voice) : voice(voice) {}

    void Sound(Signal& signal, std::size_t start, float hertz, float voicing) {
        const float tone = std::sqrt(voicing), hiss = std::sqrt(1 - voicing);
        const float breath = tone * (voice.breath + 0.4f * voice.growl);
        for (std::size_t i = start; i < start + FrameSamples; ++i) {
            const float step = hertz * jitter / Rate;
            phase += step;
            if (phase >= 1) {
                phase -= 1;
                AddPulse(signal, i, 1 - phase / step, tone * NextStrength(hertz) / std::sqrt(step));
            }
            // Breath comes in puffs, while the folds are open, and lies above the first harmonics.
            const float air = noise.Next();
            signal[i] += hiss * air + breath * (0.6f + 2 * phase) * (air - breathBass.Next(air)) -
                         tone * std::sqrt(step);  // the pulses' mean
        }
    }

private:
    // No two cycles are alike. In a growl the false folds flap too, far more slowly.
    float NextStrength(float hertz) {
        jitter = 1 + (0.003f * voice.wobble + 0.012f * voice.growl) * noise.Next();
        flap += Tau * 38 / hertz * (1 + 0.3f * noise.Next());
        return 1 + (0.03f * voice.wobble + 0.2f * voice.growl) * noise.Next() + 0.7f * voice.growl * std::sin(flap);
    }

    const Voice& voice;
    Noise noise;
    LowPass breathBass{1500};
    float phase = 0;
    float jitter = 1;
    float flap = 0;
};

// Smears each pulse over a few milliseconds, as real folds do. Sharp ones buzz, and waste headroom.
void Disperse(Signal& signal) {
    constexpr float bend = -0.72f;
    std::array<float, 6> stages{};
    for (float& value : signal) {
        for (float& state : stages) {
            const float output = bend * value + state;
            state = value - bend * output;
            value = output;
        }
    }
}

// A formant below the pitch would turn the folds' unevenness into a rumble.
void CutBelowPitch(Signal& signal, const std::vector<float>& hertz) {
    StateVariableFilter filter;
    for (std::size_t frame = 0; frame < hertz.size(); ++frame) {
        filter.Tune(0.75f * hertz[frame], 1.2f);
        for (float& value : FrameOf(signal, frame)) value = filter.Next(value).high;
    }
}

// Scales each frame by a gain that slides from the one before.
void ApplyGains(Signal& signal, const std::vector<float>& gains) {
    float gain = 0;
    for (std::size_t frame = 0; frame < gains.size(); ++frame) {
        const float step = (gains[frame] - gain) / FrameSamples;
        for (float& value : FrameOf(signal, frame)) {
            gain += step;
            value *= gain;
        }
        gain = gains[frame];
    }
}

// A harmonic that crosses a formant would ring out; hold the sound to the level that was asked for.
void HoldLevels(Signal& signal, const std::vector<float>& levels) {
    std::vector<float> wanted, found;
    for (std::size_t frame = 0; frame < levels.size(); ++frame) {
        const float rms = Rms(FrameOf(signal, frame));
        wanted.push_back(levels[frame] * levels[frame]);
        found.push_back(rms * rms);
    }
    wanted = Smoothed(wanted, 6);
    found = Smoothed(found, 6);

    std::vector<float> gains;
    for (std::size_t i = 0; i < levels.size(); ++i)
        gains.push_back(std::sqrt((wanted[i] + 1e-4f) / (found[i] + 1e-4f)));
    ApplyGains(signal, gains);
}

}  // namespace

Signal Vocalise(const Articulation& mouth, const Prosody& prosody, const Voice& voice) {
    Signal signal(mouth.size() * FrameSamples);
    std::vector<float> levels;
    Larynx larynx(voice);
    for (std::size_t i = 0; i < mouth.size(); ++i) {
        larynx.Sound(signal, i * FrameSamples, prosody.hertz[i], mouth[i].voicing);
        levels.push_back(mouth[i].level * prosody.gain[i]);
    }
    Disperse(signal);
    ApplyGains(signal, levels);

    VocalTract tract(voice.brightness);
    for (std::size_t i = 0; i < mouth.size(); ++i) {
        if (levels[i] > 0) tract.Shape(mouth[i].spectrum);
        tract.Filter(FrameOf(signal, i));
    }
    CutBelowPitch(signal, prosody.hertz);
    HoldLevels(signal, levels);
    return signal;
}

}  // namespace gabblo::SoundGen
