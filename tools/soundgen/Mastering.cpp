/*
 * Finishes a rendered signal in place with reverb, fades, loop folding and loudness. AddReverb
 * runs parallel echoes, blurs their sum with all-passes and mixes it under the untouched sound.
 * EvenLoudness belongs at the end of a chain, since the other steps change the level that it
 * measures.
 */
#include "soundgen/Mastering.h"

#include <stdexcept>

#include "base/Numbers.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo::SoundGen {
namespace {

constexpr float Ceiling = 0.89f;

// Repeats its input, duller each time, and loses 60 dB in `decaySeconds`.
class Echo {
public:
    // The feedback is the loss of one trip round the line. A delay of 557 samples lasts 0.025 s,
    // so with a decay of 1 s each trip loses about 1.5 dB, a factor of 0.84.
    Echo(int delay, float decaySeconds)
        : line(delay), feedback(DbToAmplitude(-60 * static_cast<float>(delay) / Rate / decaySeconds)) {}

    float Next(float input) {
        // This slot holds what was written a full delay ago, so it must be read before the next
        // line overwrites it.
        const float output = walls.Next(line[position] + DenormalGuard);
        line[position] = input + feedback * output;
        if (++position == line.size()) position = 0;
        return output;
    }

private:
    Signal line;
    std::size_t position = 0;
    float feedback;
    LowPass walls{3500};
};

// An all-pass, which multiplies echoes without colouring them.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float feedback = 0.6f;
    Signal inner = signal;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float delayed = i >= delay ? inner[i - delay] : 0;
        inner[i] += feedback * delayed;
        // A single 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two.
        signal[i] = delayed - feedback * inner[i];
    }
}

// Ducks smoothly around each peak; clipping it would be heard as a click.
void Limit(Signal& signal) {
    if (std::ranges::all_of(signal, [](float value) { return std::abs(value) <= Ceiling; })) return;

    constexpr float recovery = 1 / (0.02f * Rate);
    std::vector<float> gain(signal.size());
    // The gain that each sample needs by itself: a peak of 1.78 gets 0.5, and anything within the
    // ceiling gets 1.
    for (std::size_t i = 0; i < signal.size(); ++i) gain[i] = Ceiling / std::max(Ceiling, std::abs(signal[i]));
    // This pass slows the rise after a peak and the next one the fall before it, to a full swing
    // in 441 samples. Both only lower the gain, so no peak gets back above the ceiling.
    for (std::size_t i = 1; i < gain.size(); ++i) gain[i] = std::min(gain[i], gain[i - 1] + recovery);
    for (std::size_t i = gain.size(); i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + recovery);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= gain[i];
}

}  // namespace

void AddReverb(Signal& signal, float amount) {
    if (amount == 0) return;
    const float decaySeconds = Lerp(0.25f, 1.6f, amount);
    // The added silence gives the echoes time to ring out, and they have lost about 30 dB by its
    // end.
    signal.resize(signal.size() + ToSamples(0.5f * decaySeconds));

    std::vector<Echo> echoes;
    // The delays are all prime, so the echoes of different lines seldom fall together.
    for (const int delay : {557, 641, 743, 829, 947, 1051}) echoes.emplace_back(delay, decaySeconds);
    Signal wet(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        for (Echo& echo : echoes) wet[i] += echo.Next(signal[i]);
    }
    for (const int delay : {277, 113, 41}) Diffuse(wet, delay);
    MixInto(signal, wet, 0, Lerp(0.025f, 0.11f, amount));
}

void FadeEnds(Signal& signal) {
    const int length = static_cast<int>(signal.size());
    // Short sounds get shorter fades, and an empty one gets none, so nothing is divided by zero.
    const int in = std::min(length, ToSamples(0.001f)), out = std::min(length / 4, ToSamples(0.08f));
    for (int i = 0; i < in; ++i) signal[i] *= SmoothStep(static_cast<float>(i) / in);
    for (int i = 0; i < out; ++i) signal[length - 1 - i] *= SmoothStep(static_cast<float>(i) / out);
}

void FoldIntoLoop(Signal& signal, std::size_t length) {
    // A tail longer than the loop wraps round several times. The length must be above zero; if it
    // exceeds the signal, the resize adds silence instead.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void EvenLoudness(Signal& signal) {
    const PlaybackLoudness loudness;
    const auto measured = loudness.Measure(signal);
    if (!measured) throw std::invalid_argument("the sound is silent");
    const float gain = DbToAmplitude(loudness.targetRmsDb) / measured->activeRms;
    for (float& value : signal) value *= gain;
    // The gain can lift peaks over the ceiling, so limiting has to follow it.
    Limit(signal);
}

}  // namespace gabblo::SoundGen
