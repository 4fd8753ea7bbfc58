/*
 * Runs the scale effects through one tween slot, so a new effect replaces the running one, and
 * times a cooldown during which the button is disabled. The type decides whether the idle pulse or
 * the pointer effect applies.
 */
#include "ui/widgets/EffectButton.h"

#include "ui/widgets/EasyButton.h"

namespace gabblo {

void EffectButton::ScaleButton() {
    scaleTween.Kill();
    if (typeButton != TypeButton::Type1) return;

    // The pulse starts from the current scale, so without this reset it would swing from wherever
    // the last effect stopped. From 1 it runs to 1.05 and back.
    Owner().localScale = originalScale;
    ScaleTo(originalScale * maxScale, blinkDuration, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).Unscaled();
}

void EffectButton::PlayAppearThenPulse() {
    Owner().localScale = originalScale * 0.7f;
    ScaleTo(originalScale, 0.45f, Ease::OutCubic).Unscaled().OnComplete([this] { ScaleButton(); });
}

void EffectButton::StartScaling(Vec3 target) {
    ScaleTo(target, scaleDuration, Ease::Linear);
}

void EffectButton::OnButtonClicked(float duration) {
    if (cooldown.IsActive()) return;

    const Handle<EasyButton> button = Owner().Get<EasyButton>();
    button->SetDisable(true);
    // Kept apart from scaleTween, so that a new scale effect does not cut the cooldown short and
    // leave the button disabled.
    cooldown = Tweens::After(Owner(), duration, [button] { button->SetDisable(false); });
}

void EffectButton::OnPointerEnter(const PointerEvent&) {
    if (typeButton == TypeButton::Type2) StartScaling(hoverScale2);
}

void EffectButton::OnPointerExit(const PointerEvent&) {
    if (typeButton == TypeButton::Type2) ResetScale();
}

void EffectButton::OnDisable() {
    scaleTween.Kill();
    Owner().localScale = originalScale;
}

Tween EffectButton::ScaleTo(Vec3 target, float seconds, Ease ease) {
    scaleTween.Kill();
    return scaleTween = Tweens::To(Owner(), Owner().localScale, target, seconds).SetEase(ease);
}

}  // namespace gabblo
