#pragma once

#include "match/bots/Opponent.h"
#include "match/data/LevelData.h"

namespace gabblo {

/// An opponent of the single-player match, whose scores are rolled.
class BotController : public Opponent {
public:
    /// All four bounds are scores that can come up.
    struct Profile {
        int min, max, coreMin, coreMax;
    };

    static constexpr float CoreChance = 0.7f;

    BotDifficulty difficulty = BotDifficulty::Normal;

    static Profile GetProfile(BotDifficulty difficulty);

    /// Mostly within the profile's core, and otherwise more often near it than far from it.
    static int RollScore(BotDifficulty difficulty);
    static int RollScore(const Profile& profile);

    /// Says `botVoiceClip`. Without one it babbles in the style of its score, with `fallbackClip` as the last resort.
    Routine PlayTurn(AudioClipPtr fallbackClip, AudioClipPtr botVoiceClip, Handle<PopupScore> popupScore,
                     std::function<void(int)> onScoreDisplayed);

protected:
    void WarnOfMissingSelector() const override;
};

}  // namespace gabblo
