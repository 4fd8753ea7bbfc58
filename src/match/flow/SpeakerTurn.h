#pragma once

#include <functional>
#include <optional>

#include "match/characters/CharacterModelSelector.h"
#include "match/popups/PopupScore.h"

namespace gabblo {

/// Anyone's turn at the microphone: walk up, speak, be scored, walk back.
struct SpeakerTurn {
    Handle<PlayerMovement> movement;       ///< none speaks from where it stands
    Handle<CharacterModelSelector> model;  ///< optional
    std::function<Task<>()> speak;
    std::optional<int> score;       ///< none is neither shown nor reported
    Handle<PopupScore> popupScore;  ///< none reports the score at once
    std::function<void(int)> onScoreDisplayed;
};

Task<> PlaySpeakerTurn(SpeakerTurn turn);

}  // namespace gabblo
