/*
 * Awaits each part of a turn before it starts the next, so a score appears only once `speak` has
 * ended.
 */
#include "match/flow/SpeakerTurn.h"

#include "match/effects/ScoreSfxManager.h"

namespace gabblo {

Task<> PlaySpeakerTurn(SpeakerTurn turn) {
    if (turn.movement) co_await turn.movement->MoveToFixedPointAndWait();
    if (turn.model && turn.model->ActiveVisual()) turn.model->ActiveVisual()->PlaySpeak();
    co_await turn.speak();

    if (turn.score) {
        // The reference to `turn` holds across the popup's wait, because the parameter is taken by
        // value and lives in the coroutine's frame.
        const Action report = [&turn] { Invoke(turn.onScoreDisplayed, *turn.score); };
        if (turn.popupScore) {
            co_await turn.popupScore->ShowScoreAndWait(*turn.score, report);
        } else {
            report();
        }
    }

    if (!turn.movement) co_return;
    co_await turn.movement->ReturnToInitialPositionAndWait();
    if (ScoreSfxManager* sounds = ScoreSfxManager::Instance()) sounds->StopScoreSound();
}

}  // namespace gabblo
