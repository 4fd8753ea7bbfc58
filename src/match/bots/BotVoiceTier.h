#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "match/bots/BotVoiceParams.h"

namespace gabblo {

/// How a bot sounds within one band of scores.
struct BotVoiceTier {
    std::string label;
    int maxScore = 100;
    std::shared_ptr<AudioMixerGroup> mixerGroup;  ///< its name is the prefix of its exposed parameters
    Vec2 speedRange{1};                           ///< in either order
    std::vector<AudioClipPtr> clips;
    std::vector<BotVoiceParamJitter> jitters;
};

/// "Low", "Medium", "High" and "Top", without mixer groups or clips.
std::vector<BotVoiceTier> DefaultVoiceTiers();

/// The same four as the game ships them: with their clips, and each with its group of a new mixer.
std::vector<BotVoiceTier> ShippedVoiceTiers();

}  // namespace gabblo
