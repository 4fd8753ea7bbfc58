#include "soundgen/vocal/Performance.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "soundgen/vocal/Call.h"
#include "soundgen/vocal/Speech.h"
#include "soundgen/vocal/Vocoder.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo::SoundGen {
namespace {

// Within what the scorer can follow, with room for vibrato.
constexpr float LowestHertz = 80;
constexpr float HighestHertz = 460;

// Of either sign and at least half of `size`, so that no clumsy bot gets it right by luck.
float Slip(float size) {
    return size * Random::Range(0.5f, 1.0f) * (Random::Value() < 0.5f ? -1 : 1);
}

struct Register {
    float lowest, highest;

    float Middle() const { return (lowest + highest) / 2; }
    float Span() const { return highest - lowest; }
};

Register RegisterOf(const Line& line) {
    Register range{INFINITY, -INFINITY};
    for (const Step& step : line) {
        if (step.IsRest()) continue;
        const auto [low, high] = std::ranges::minmax(step.pitches.front());
        range = {std::min(range.lowest, low), std::max(range.highest, high)};
    }
    return range;
}

// The tune comes out flatter than it should, with wrong notes that sag or creep up.
void Mistune(Line& line, float clumsiness) {
    const float middle = RegisterOf(line).Middle();
    for (Step& step : line) {
        if (step.IsRest()) continue;
        const Contour written = step.pitches.front();
        const float wrongNote = Slip(4.5f * clumsiness), bend = Slip(8 * clumsiness * std::min(step.seconds, 1.0f));
        Contour& sung = step.pitches.front();
        sung.resize(2 * written.size() + 1);
        for (std::size_t i = 0; i < sung.size(); ++i) {
            const float t = static_cast<float>(i) / (sung.size() - 1);
            sung[i] = Lerp(Along(written, t), middle, 0.6f * clumsiness) + wrongNote + bend * std::cos(0.75f * Tau * t);
        }
    }
}

// Rushes one step and drags another, and runs out of breath on long ones.
void Mistime(Line& line, float clumsiness) {
    for (Step& step : line) {
        step.seconds *= 1 + Slip(0.36f * clumsiness) - 0.3f * clumsiness * Clamp01(step.seconds - 0.3f);
        step.gain *= DbToAmplitude(Slip(2.5f * clumsiness));
    }
}

// Moves the tune as near to `homeHertz` as it fits, and narrows it if it fits nowhere.
void Transpose(Line& line, float homeHertz) {
    const Register from = RegisterOf(line), limits{ToPitch(LowestHertz), ToPitch(HighestHertz)};
    const float scale = from.Span() > limits.Span() ? limits.Span() / from.Span() : 1;
    const float slack = std::max(0.0f, limits.Span() - from.Span()) / 2;
    // People do reach some way towards a very high or very low sound.
    const float wanted = Lerp(ToPitch(homeHertz), from.Middle(), 0.3f);
    const float middle = std::clamp(wanted, limits.Middle() - slack, limits.Middle() + slack);
    for (Step& step : line) {
        if (step.IsRest()) continue;
        for (float& pitch : step.pitches.front()) pitch = middle + (pitch - from.Middle()) * scale;
    }
}

}  // namespace

Signal Performance::Render() const {
    const Articulation mouth = english ? ArticulateSpeech(line, voice) : ArticulateCall(line, voice);
    return Vocalise(mouth, Phrase(line, voice), voice);
}

Performance Performance::ImitatedBy(const Voice& imitator, float clumsiness) const {
    Performance copy{.line = line, .voice = imitator, .english = english};
    const float skill = 1 - 0.7f * clumsiness;
    copy.voice.wobble *= 1 + 1.5f * clumsiness;
    copy.voice.growl = std::max(imitator.growl, 0.8f * voice.growl * skill);
    copy.voice.vibrato = voice.vibrato * skill;
    copy.voice.vibratoRate = voice.vibratoRate;
    copy.voice.tremolo = voice.tremolo * skill;
    copy.voice.tremoloRate = voice.tremoloRate;
    copy.voice.glide = std::max(imitator.glide, voice.glide);

    Mistune(copy.line, clumsiness);
    Mistime(copy.line, clumsiness);
    Transpose(copy.line, imitator.homePitch);
    return copy;
}

}  // namespace gabblo::SoundGen
