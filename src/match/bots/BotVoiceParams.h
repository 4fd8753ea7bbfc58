#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

/// How one exposed mixer parameter differs from bot to bot.
struct BotVoiceParamJitter {
    std::string suffix;
    Vec2 range{1};            ///< of the factor
    bool additive = false;    ///< `range` is an offset instead
    bool stratified = false;  ///< drawn from the bot's voice slot, so that no two bots come close
    Vec2 clamp;               ///< of the result, when x < y

    /// For `t` from 0 to 1.
    float Vary(float baseValue, float t) const;
};

/// The parameters that each group of the bots' mixer exposes, and the usual jitter of each.
namespace BotVoiceParams {

inline constexpr char PitchShift[] = "PitchShift";
inline constexpr char EQFreq[] = "EQFreq";
inline constexpr char EQGain[] = "EQGain";
inline constexpr char Drive[] = "Drive";
inline constexpr char Cutoff[] = "Cutoff";
inline constexpr char ChorusRate[] = "ChorusRate";
inline constexpr char ChorusDepth[] = "ChorusDepth";
inline constexpr char Volume[] = "Volume";

BotVoiceParamJitter Pitch();
BotVoiceParamJitter Freq();
BotVoiceParamJitter Gain();
BotVoiceParamJitter Distort();
BotVoiceParamJitter Filter();
BotVoiceParamJitter Rate();
BotVoiceParamJitter Depth();
BotVoiceParamJitter Loudness();

/// Empty for a label that is not one of the four default tiers'.
std::vector<BotVoiceParamJitter> DefaultJitters(std::string_view label);

std::string BuildName(const std::string& groupName, const std::string& suffix);

}  // namespace BotVoiceParams
}  // namespace gabblo
