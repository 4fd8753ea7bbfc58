/*
 * Runs a mono stream through six effects in turn, each rewriting the block in place. The filter
 * memories, chorus line, shifter and smoothed gain carry over from block to block, so one chain
 * must serve one stream and get its blocks in order. The shifter does not exist until a factor
 * other than 1 is asked for.
 */
#include "engine/audio/EffectChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SoundTouch.h>

#include "base/Levels.h"
#include "base/Numbers.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {
namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr float framesPerMillisecond = Speaker::rate / 1000.0f;

double Angle(float hertz) {
    return tau * std::clamp(hertz, 10.0f, 22000.0f) / Speaker::rate;
}

std::unique_ptr<soundtouch::SoundTouch> MakeSpeechShifter() {
    auto shifter = std::make_unique<soundtouch::SoundTouch>();
    shifter->setSampleRate(Speaker::rate);
    shifter->setChannels(1);
    shifter->setSetting(SETTING_SEQUENCE_MS, 30);
    shifter->setSetting(SETTING_SEEKWINDOW_MS, 14);
    shifter->setSetting(SETTING_OVERLAP_MS, 8);
    return shifter;
}

// Scaled so that a voice at its usual level gets rougher without getting louder.
void Distort(float drive, std::span<float> block) {
    if (drive <= 0) return;
    constexpr float usualPeak = 0.2f;
    const float push = 1 + 24 * Clamp01(drive);
    // Maps 0.2 back to 0.2 at any drive. At drive 0.5, push is 13 and makeUp about 0.202, so a
    // quiet 0.02 rises to about 0.051.
    const float makeUp = usualPeak / std::tanh(push * usualPeak);
    for (float& sample : block) sample = makeUp * std::tanh(push * sample);
}

}  // namespace

EffectChain::EffectChain() = default;
EffectChain::~EffectChain() = default;

void EffectChain::Process(const AudioEffects& effects, std::span<float> block) {
    ShiftPitch(effects.pitchShift, block);
    Equalise(effects.eqFreq, effects.eqGain, block);
    Distort(effects.drive, block);
    LowPass(effects.cutoff, block);
    Chorus(effects.chorusRate, effects.chorusDepth, block);
    Amplify(effects.volume, block);
}

void EffectChain::ShiftPitch(float factor, std::span<float> block) {
    if (!shifter) {
        // Once made, the shifter stays in use even at factor 1, because dropping it would make the
        // stream jump by its delay.
        if (factor == 1) return;
        shifter = MakeSpeechShifter();

        // It answers in batches; running this far behind, it always has enough ready.
        shifterDelayLeft = static_cast<std::size_t>(90 * framesPerMillisecond);
    }
    shifter->setPitch(std::clamp(factor, 0.5f, 2.0f));
    shifter->putSamples(block.data(), static_cast<unsigned>(block.size()));

    // The block was input until here; whatever the shifter cannot fill stays silent.
    std::ranges::fill(block, 0.0f);
    // The delay may span blocks: with 1500 frames left and blocks of 1024, the first is silent and
    // the second has 476 silent frames, then 548 shifted ones.
    const std::size_t delay = std::min(shifterDelayLeft, block.size());
    shifterDelayLeft -= delay;
    shifter->receiveSamples(block.data() + delay, static_cast<unsigned>(block.size() - delay));
}

void EffectChain::Equalise(float frequency, float bandGain, std::span<float> block) {
    constexpr double octaveQ = std::numbers::sqrt2;
    const double alpha = std::sin(Angle(frequency)) / (2 * octaveQ);
    const double middle = -2 * std::cos(Angle(frequency));
    // At the middle of the band the filter's factor is root squared: a gain of 4 gives root 2, and
    // 2 / (1/2) = 4. The floor of 0.01 keeps the divisions by root finite.
    const double root = std::sqrt(std::max(bandGain, 0.01f));
    equaliser.Run({1 + alpha * root, middle, 1 - alpha * root}, {1 + alpha / root, middle, 1 - alpha / root}, block);
}

void EffectChain::LowPass(float cutoff, std::span<float> block) {
    const double alpha = std::sin(Angle(cutoff)) / std::numbers::sqrt2;
    const double cosine = std::cos(Angle(cutoff));
    lowPass.Run({(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2}, {1 + alpha, -2 * cosine, 1 - alpha}, block);
}

// Blends in a copy whose delay swings, and whose pitch therefore wavers.
void EffectChain::Chorus(float rate, float depth, std::span<float> block) {
    const double swing = 5 * framesPerMillisecond * Clamp01(depth);
    // Reaches its full half at depth 0.25, where makeUp is about 1.41. At depth 0 the block comes
    // out unchanged but still fills the line, so a later chorus finds real history.
    const float wet = 0.5f * Clamp01(4 * depth);
    const float makeUp = 1 / std::hypot(wet, 1 - wet);
    // Early on `chorusWrite - ago` wraps below zero, which the modulo survives because 2048 is a
    // power of two.
    const auto written = [this](std::size_t ago) { return chorusLine[(chorusWrite - ago) % chorusLine.size()]; };

    for (float& sample : block) {
        chorusLine[++chorusWrite % chorusLine.size()] = sample;
        chorusPhase += tau * rate / Speaker::rate;
        const double delay = 18 * framesPerMillisecond + swing * std::sin(chorusPhase);
        const auto whole = static_cast<std::size_t>(delay);
        const float copy = Lerp(written(whole), written(whole + 1), static_cast<float>(delay - std::floor(delay)));
        sample = makeUp * Lerp(sample, copy, wet);
    }
}

void EffectChain::Amplify(float decibels, std::span<float> block) {
    const float target = DbToAmplitude(decibels);
    if (!gain) gain = target;
    // Closes the gap with a time constant of 5 ms, so that a new volume does not click.
    for (float& sample : block) {
        *gain += (target - *gain) / (5 * framesPerMillisecond);
        sample *= *gain;
    }
}

void EffectChain::Biquad::Run(const Coefficients& b, const Coefficients& a, std::span<float> block) {
    // Keeps a dying tail out of the denormal range, where arithmetic is slow.
    constexpr double floor = 1e-20;
    for (float& sample : block) {
        const double in = sample + floor;
        const double out = (b[0] * in + z1) / a[0];
        z1 = b[1] * in - a[1] * out + z2;
        z2 = b[2] * in - a[2] * out;
        sample = static_cast<float>(out);
    }
}

}  // namespace gabblo
