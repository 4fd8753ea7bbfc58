/*
 * Builds the four voice tiers, first as plain data and then, for the shipped set, with a mixer
 * group and three clips each. ShippedVoiceTiers pairs the tier and the styling at the same index,
 * so both lists must keep the same order. ExposeAll publishes each group's effects under names
 * made with the same suffixes that the jitters carry.
 */
#include "match/bots/BotVoiceTier.h"

#include <array>

#include <fmt/core.h>

#include "engine/scene/Assets.h"

namespace gabblo {
namespace {

constexpr int clipsPerTier = 3;

// The clip name is the lower-case stem of the sound files, kept apart from the tier's label.
struct Styling {
    const char* clipName;
    AudioEffects effects;
};

// From a muffled, wobbling growl through a nasal gabble to a clear voice. The volumes even out their loudness.
constexpr std::array<Styling, 4> stylings{{
    {"low",
     {.eqFreq = 420,
      .eqGain = 1.6f,
      .drive = 0.25f,
      .cutoff = 2800,
      .chorusRate = 4,
      .chorusDepth = 0.45f,
      .volume = 1}},
    {"medium",
     {.eqFreq = 1400,
      .eqGain = 1.9f,
      .drive = 0.12f,
      .cutoff = 5200,
      .chorusRate = 2.5f,
      .chorusDepth = 0.25f,
      .volume = 1.5f}},
    {"high", {.eqFreq = 2400, .eqGain = 1.4f, .drive = 0.04f, .cutoff = 8000}},
    {"top", {.eqFreq = 3200, .eqGain = 1.2f, .cutoff = 11000, .chorusRate = 0.8f, .chorusDepth = 0.08f}},
}};

// Exposes all eight effects, even those that the tier's default jitters leave out, such as the
// chorus pair of High. For a group named Low, the pitch becomes Low_PitchShift.
void ExposeAll(AudioMixerGroup& group) {
    using namespace BotVoiceParams;
    group.Expose(BuildName(group.Name(), PitchShift), &AudioEffects::pitchShift);
    group.Expose(BuildName(group.Name(), EQFreq), &AudioEffects::eqFreq);
    group.Expose(BuildName(group.Name(), EQGain), &AudioEffects::eqGain);
    group.Expose(BuildName(group.Name(), Drive), &AudioEffects::drive);
    group.Expose(BuildName(group.Name(), Cutoff), &AudioEffects::cutoff);
    group.Expose(BuildName(group.Name(), ChorusRate), &AudioEffects::chorusRate);
    group.Expose(BuildName(group.Name(), ChorusDepth), &AudioEffects::chorusDepth);
    group.Expose(BuildName(group.Name(), Volume), &AudioEffects::volume);
}

// The label also selects the jitters, so a new or misspelt one yields a tier without any.
BotVoiceTier MakeTier(const char* label, int maxScore, Vec2 speedRange) {
    return {.label = label,
            .maxScore = maxScore,
            .speedRange = speedRange,
            .jitters = BotVoiceParams::DefaultJitters(label)};
}

}  // namespace

std::vector<BotVoiceTier> DefaultVoiceTiers() {
    return {MakeTier("Low", 29, {0.66f, 0.9f}), MakeTier("Medium", 50, {1.02f, 1.34f}),
            MakeTier("High", 80, {0.86f, 1.14f}), MakeTier("Top", 100, {0.94f, 1.06f})};
}

std::vector<BotVoiceTier> ShippedVoiceTiers() {
    const auto mixer = std::make_shared<AudioMixer>();
    std::vector<BotVoiceTier> tiers = DefaultVoiceTiers();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // A tier added without a styling throws std::out_of_range here instead of reading past the
        // array.
        const Styling& styling = stylings.at(i);
        tiers[i].mixerGroup = mixer->AddGroup(tiers[i].label, styling.effects);
        ExposeAll(*tiers[i].mixerGroup);
        // File numbers start at 1: the first tier loads low_1.wav to low_3.wav.
        for (int n = 1; n <= clipsPerTier; ++n) {
            tiers[i].clips.push_back(
                Assets::Resource<AudioClip>(fmt::format("sounds/tiers/{}_{}.wav", styling.clipName, n)));
        }
    }
    return tiers;
}

}  // namespace gabblo
