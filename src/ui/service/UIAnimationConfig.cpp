/*
 * Drives a tween from one stored progress, so that it can turn round half-way, and picks rewind or
 * restart for the outro.
 */
#include "ui/service/UIAnimationConfig.h"

namespace gabblo {

void TweenAnimation::Restart() {
    progress = 0;
    apply(0);
    PlayTo(1).SetDelay(delay);
}

void TweenAnimation::PlayBackwards() {
    PlayTo(0);
}

Tween TweenAnimation::PlayTo(float target) {
    tween.Kill();
    // The time shrinks with the distance left: with a duration of 0.3 and progress at 0.5, going
    // back to 0 takes 0.15 s.
    tween = Tweens::Progress(Owner(), duration * std::abs(target - progress), [this, from = progress, target](float t) {
        progress = Mix(from, target, t);
        // Only the output is eased; progress stays linear, so the way back retraces the same
        // curve.
        apply(Evaluate(ease, progress));
    });
    return tween.SetEase(Ease::Linear).Unscaled();
}

void UIAnimationConfig::PlayIntro() {
    if (tweenAnimation) tweenAnimation->Restart();
}

void UIAnimationConfig::PlayOutro() {
    if (!tweenAnimation || !isPlayBackwards) return PlayIntro();
    Tweens::After(Owner(), outro_TimeDelay > 0 ? outro_TimeDelay : tweenAnimation->delay,
                  [this] { tweenAnimation->PlayBackwards(); });
}

}  // namespace gabblo
