/*
 * Computes a varied value for a mixer parameter and supplies the presets that describe the
 * variation. Each preset pairs a range with bounds for the result. DefaultJitters picks the
 * presets for a tier label, and BuildName gives the full parameter name.
 */
#include "match/bots/BotVoiceParams.h"

namespace gabblo {

// With Pitch, t = 0.5 draws 1.01, so a base of 1 becomes 1.01. Loudness at t = 0 adds -1.5 to the
// base.
float BotVoiceParamJitter::Vary(float baseValue, float t) const {
    const float drawn = Lerp(range.x, range.y, t);
    const float value = additive ? baseValue + drawn : baseValue * drawn;
    // Equal or reversed bounds mean no limit. Reversed ones must not reach std::clamp, which is
    // undefined for them.
    return clamp.x < clamp.y ? std::clamp(value, clamp.x, clamp.y) : value;
}

namespace BotVoiceParams {

BotVoiceParamJitter Pitch() {
    return {.suffix = PitchShift, .range = {0.8f, 1.22f}, .stratified = true, .clamp = {0.5f, 2}};
}

BotVoiceParamJitter Freq() {
    return {.suffix = EQFreq, .range = {0.75f, 1.35f}, .clamp = {20, 22000}};
}

BotVoiceParamJitter Gain() {
    return {.suffix = EQGain, .range = {0.7f, 1.4f}, .clamp = {0.05f, 10}};
}

BotVoiceParamJitter Distort() {
    return {.suffix = Drive, .range = {0.6f, 1.5f}, .clamp = {0, 1}};
}

BotVoiceParamJitter Filter() {
    return {.suffix = Cutoff, .range = {0.7f, 1.3f}, .clamp = {10, 22000}};
}

BotVoiceParamJitter Rate() {
    return {.suffix = ChorusRate, .range = {0.6f, 1.6f}, .clamp = {0, 20}};
}

BotVoiceParamJitter Depth() {
    return {.suffix = ChorusDepth, .range = {0.4f, 1.2f}, .clamp = {0, 1}};
}

BotVoiceParamJitter Loudness() {
    return {.suffix = Volume, .range = {-1.5f, 1.5f}, .additive = true, .clamp = {-80, 20}};
}

std::vector<BotVoiceParamJitter> DefaultJitters(std::string_view label) {
    if (label == "Low" || label == "Medium") {
        return {Pitch(), Freq(), Gain(), Distort(), Filter(), Rate(), Depth(), Loudness()};
    }
    // High goes without the chorus pair, Top without the EQ pair and the drive.
    if (label == "High") return {Pitch(), Freq(), Gain(), Distort(), Filter(), Loudness()};
    if (label == "Top") return {Pitch(), Filter(), Rate(), Depth(), Loudness()};
    return {};
}

std::string BuildName(const std::string& groupName, const std::string& suffix) {
    return groupName + "_" + suffix;
}

}  // namespace BotVoiceParams
}  // namespace gabblo
