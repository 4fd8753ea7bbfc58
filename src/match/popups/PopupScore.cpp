/*
 * Shows a score by counting the label up to it, then plays the sound and effect for the final
 * value. ShowScore starts the count as a routine, and ShowScoreAndWait awaits that routine before
 * its callback and the closing delay.
 */
#include "match/popups/PopupScore.h"

#include <fmt/core.h>

#include "engine/flow/Time.h"
#include "match/effects/ScoreSfxManager.h"
#include "match/effects/ScoreVfxManager.h"

namespace gabblo {

Task<> PopupScore::ShowScoreAndWait(int score, Action onScoreDisplayed) {
    ShowScore(score);
    co_await countRoutine;
    Invoke(onScoreDisplayed);
    co_await Seconds(visibleDuration);
    HideScore();
}

void PopupScore::ShowScore(int score) {
    Init();
    // A count still running would otherwise go on writing to the same label.
    countRoutine.Stop();
    countRoutine = RunWhileActive(CountUp(std::clamp(score, 0, 100)));
}

void PopupScore::HideScore() {
    countRoutine.Stop();
    Hide();
}

Task<> PopupScore::CountUp(int target) {
    // At half of countDuration a target of 80 shows 40. A duration of zero skips the loop, and
    // with it the division.
    for (float elapsed = 0; elapsed < countDuration; elapsed += Time::Delta()) {
        UpdateScoreText(RoundToInt(elapsed / countDuration * static_cast<float>(target)));
        co_await NextFrame();
    }
    UpdateScoreText(target);
    if (ScoreSfxManager* sounds = ScoreSfxManager::Instance()) sounds->PlayScoreSound(target);
    if (ScoreVfxManager* effects = ScoreVfxManager::Instance()) effects->PlayScoreVfx(target);
}

void PopupScore::UpdateScoreText(int value) {
    shownScore = value;
    scoreText->text = fmt::format("{}/100", value);
    scoreText->style.color = GetScoreColor(value);
}

Color PopupScore::GetScoreColor(int value) const {
    // The bounds are inclusive: 29 is low, 30 and 50 medium, 51 and 80 good, 81 high.
    return value <= 29 ? lowScoreColor : value <= 50 ? mediumScoreColor : value <= 80 ? goodScoreColor : highScoreColor;
}

}  // namespace gabblo
