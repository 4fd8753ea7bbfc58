/*
 * Plays a turn whose score and clips are already settled: it chooses the sound and leaves the rest
 * to Perform.
 */
#include "online/play/OnlineBotController.h"

#include "base/Log.h"

namespace gabblo {
namespace {

Task<> Mime(float seconds) {
    co_await Seconds(seconds);
}

}  // namespace

Routine OnlineBotController::PlayTurn(const Turn& turn, Handle<PopupScore> popupScore,
                                      std::function<void(int)> onScoreDisplayed) {
    // Holds its own copy of `turn`, as the caller's may be gone when it runs.
    const auto speak = [this, turn] {
        // A silent turn still lasts as long as the sample.
        if (turn.silentWhenNoVoice && !turn.voiceClip) return Mime(turn.fallbackClip->Length());
        return Voice().Speak(turn.score, turn.voiceClip, turn.fallbackClip);
    };
    return Perform(turn.score, speak, popupScore, std::move(onScoreDisplayed));
}

void OnlineBotController::WarnOfMissingSelector() const {
    Log::Warning("[OnlinePlay] {0} thiếu CharacterModelSelector, không thể đổi model hoặc hiện avatar.", Owner().name);
}

}  // namespace gabblo
