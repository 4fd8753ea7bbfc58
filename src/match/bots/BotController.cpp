/*
 * Rolls a bot's score from the profile of its difficulty and performs its turn with it. The score
 * is rolled once, before anything plays, so that voice and popup agree on it.
 */
#include "match/bots/BotController.h"

#include "base/Log.h"
#include "base/Random.h"

namespace gabblo {

BotController::Profile BotController::GetProfile(BotDifficulty difficulty) {
    switch (difficulty) {
        case BotDifficulty::Normal: return {.min = 48, .max = 72, .coreMin = 54, .coreMax = 66};
        case BotDifficulty::Hard: return {.min = 77, .max = 88, .coreMin = 78, .coreMax = 82};
        // Any other difficulty plays with the weakest profile.
        default: return {.min = 20, .max = 56, .coreMin = 30, .coreMax = 40};
    }
}

int BotController::RollScore(BotDifficulty difficulty) {
    return RollScore(GetProfile(difficulty));
}

int BotController::RollScore(const Profile& profile) {
    const auto [min, max, coreMin, coreMax] = profile;
    // Range leaves out its upper end, hence the + 1 that lets coreMax come up.
    if (Random::Value() < CoreChance) return Random::Range(coreMin, coreMax + 1);

    // A profile without tails has nothing to draw from but its core.
    const int lowWidth = coreMin - min;
    // Counts the scores outside the core. Hard has 1 below and 6 above, so its low tail is chosen
    // once in 7 times.
    const int tailWidth = lowWidth + max - coreMax;
    if (tailWidth <= 0) return Random::Range(coreMin, coreMax + 1);

    const bool low = Random::Range(0, tailWidth) < lowWidth;
    // The product of two random numbers averages a quarter, which favours scores near the core. In
    // Normal's low tail, from 53 to 48, 0.25 gives 51.75, rounded to 52.
    const float outwards = Random::Value() * Random::Value();
    const Vec2 tail = low ? Vec2(coreMin - 1, min) : Vec2(coreMax + 1, max);
    return RoundToInt(Lerp(tail.x, tail.y, outwards));
}

Routine BotController::PlayTurn(AudioClipPtr fallbackClip, AudioClipPtr botVoiceClip, Handle<PopupScore> popupScore,
                                std::function<void(int)> onScoreDisplayed) {
    const int score = RollScore(difficulty);
    const auto speak = [=, this] { return Voice().Speak(score, botVoiceClip, fallbackClip); };
    return Perform(score, speak, popupScore, std::move(onScoreDisplayed));
}

void BotController::WarnOfMissingSelector() const {
    Log::Warning("BotController: {0} thieu CharacterModelSelector, bot se khong doi model va khong co avatar.",
                 Owner().name);
}

}  // namespace gabblo
