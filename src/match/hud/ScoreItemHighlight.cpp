/*
 * Reduces dimming to one amount, 0 for lit and 1 for dimmed, which Apply turns into the group's
 * alpha and the graphics' colours. Colours are mixed from those that Resolve stored, so repeated
 * fades do not darken a row further.
 */
#include "match/hud/ScoreItemHighlight.h"

namespace gabblo {

void ScoreItemHighlight::Configure(float alpha, Color tint, float duration) {
    dimAlpha = Clamp01(alpha);
    dimTint = tint;
    fadeDuration = std::max(duration, 0.0f);
}

void ScoreItemHighlight::SetDimmed(bool dimmed, bool instant) {
    Resolve();
    dimTween.Kill();

    const float target = dimmed ? 1 : 0;
    if (instant || fadeDuration <= 0 || !Owner().IsActiveInHierarchy()) return Apply(target);

    // Starts from the present amount, so a fade cut off at 0.4 turns round there without a jump.
    const auto fade = [this, from = dimAmount, target](float t) { Apply(Mix(from, target, t)); };
    dimTween = Tweens::Progress(Owner(), fadeDuration, fade).Unscaled();
}

void ScoreItemHighlight::Resolve() {
    if (canvasGroup) return;

    canvasGroup = Owner().Get<CanvasGroup>();
    if (!canvasGroup) canvasGroup = Owner().Add<CanvasGroup>();
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        originalColors.emplace_back(graphic, graphic->color);
    }
}

void ScoreItemHighlight::Apply(float amount) {
    dimAmount = amount;
    canvasGroup->alpha = Mix(1, dimAlpha, amount);
    for (const auto& [graphic, color] : originalColors) {
        // Keeps each graphic's own alpha, as the canvas group already does the fading.
        if (graphic) graphic->color = Mix(color, color * dimTint, amount).WithAlpha(color.a);
    }
}

}  // namespace gabblo
