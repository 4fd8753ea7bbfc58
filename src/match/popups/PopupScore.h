#pragma once

#include "ui/popups/Popup.h"

namespace gabblo {

/// Counts a turn's score up from 0, then lets the audience react. It runs on game time.
class PopupScore : public Popup {
public:
    Handle<Label> scoreText;
    Color lowScoreColor{0.9f, 0.18f, 0.18f, 1};
    Color mediumScoreColor{1, 0.55f, 0.1f, 1};
    Color goodScoreColor{0.49f, 0.85f, 0.34f, 1};
    Color highScoreColor{0.1f, 0.55f, 0.2f, 1};
    float countDuration = 0.5f;
    float visibleDuration = 1;

    /// `onScoreDisplayed` is called when the count has arrived; the task ends as the popup closes.
    Task<> ShowScoreAndWait(int score, Action onScoreDisplayed);

    /// The score is clamped to 0..100.
    void ShowScore(int score);
    void HideScore();
    bool IsVisible() const { return IsOpen(); }

    void UpdateScoreText(int value);
    int ShownScore() const { return shownScore; }
    Color GetScoreColor(int value) const;

private:
    Task<> CountUp(int target);

    int shownScore = 0;
    Routine countRoutine;
};

}  // namespace gabblo
