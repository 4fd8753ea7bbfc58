/*
 * Runs a subclass's steps as one routine and settles which of two stored actions follows. Open
 * must come before Play, since it stops the old routine and stores the new actions.
 */
#include "menu/matchmaking/StagedPopup.h"

namespace gabblo {

void StagedPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    cancelButton->ActClick = [this] { Cancel(); };
}

void StagedPopup::Open(Action finished, Action cancelled) {
    sequence.Stop();
    onFinished = std::move(finished);
    onCancelled = std::move(cancelled);
    Init();
}

void StagedPopup::Play(Task<> steps) {
    sequence = RunWhileActive(FinishAfter(std::move(steps)));
}

Task<> StagedPopup::FinishAfter(Task<> steps) {
    co_await steps;
    // Forgotten before the action runs, so an action that hides or reopens the popup does not stop
    // the routine it is called from.
    sequence = {};
    onCancelled = {};
    Invoke(std::exchange(onFinished, {}));
}

void StagedPopup::Cancel() {
    if (!IsRunning()) return;

    onFinished = {};
    Hide();
    Invoke(std::exchange(onCancelled, {}));
}

void StagedPopup::Hide() {
    sequence.Stop();
    AnimatedPopup::Hide();
}

}  // namespace gabblo
