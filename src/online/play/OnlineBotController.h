#pragma once

#include "match/bots/Opponent.h"

namespace gabblo {

/// Another seat of an online match, a player's or a bot's. It decides nothing.
class OnlineBotController : public Opponent {
public:
    struct Turn {
        AudioClipPtr fallbackClip;       ///< the round's sample
        AudioClipPtr voiceClip;          ///< played as it is; without one it babbles in the style of its score
        bool silentWhenNoVoice = false;  ///< mimes for the sample's length instead of babbling
        int score = 0;
    };

    Routine PlayTurn(const Turn& turn, Handle<PopupScore> popupScore, std::function<void(int)> onScoreDisplayed);

protected:
    void WarnOfMissingSelector() const override;
};

}  // namespace gabblo
