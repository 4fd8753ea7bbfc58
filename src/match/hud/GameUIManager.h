#pragma once

#include "match/hud/MatchHud.h"

namespace gabblo {

/// The HUD of the single-player match.
class GameUIManager : public MatchHud {
public:
    GameUIManager() : MatchHud("GameUIManager: ") {}

    /// Pauses the match until the offer closes.
    void OpenRemoveAds();

protected:
    void OnCreate() override;
    void WarnOfMissingPlayerRow() const override;
};

}  // namespace gabblo
