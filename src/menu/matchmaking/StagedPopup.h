#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// A popup that plays a sequence before a match. Of a showing's two actions at most one runs, once: the first when the
/// sequence has ended, with the popup still open, and the second when it was cancelled.
class StagedPopup : public AnimatedPopup {
public:
    Handle<EasyButton> cancelButton;

    bool IsRunning() const { return sequence.IsRunning(); }

    /// Only while it is running.
    void Cancel();

    /// Calls neither action.
    void Hide() override;

protected:
    void OnCreate() override;

    /// Stops any sequence, and opens.
    void Open(Action finished, Action cancelled);
    void Play(Task<> steps);

private:
    Task<> FinishAfter(Task<> steps);

    Routine sequence;
    Action onFinished, onCancelled;
};

}  // namespace gabblo
