/*
 * Runs opening and closing through the one slot `activeTween`, so that starting either stops the
 * other. `Init` and `Close` differ only in the targets they give `AnimateTo`, and a close reaches
 * `Popup::Hide` when its sequence completes.
 */
#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

void AnimatedPopup::OnCreate() {
    if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
    if (hideOnAwake) SetActive(false);
}

// Puts scale, alpha and input back to their open values, since the object may be disabled halfway
// through an animation.
void AnimatedPopup::OnDisable() {
    activeTween.Kill();
    canvasGroup->alpha = 1;
    if (panel) panel->SetScale(1);
    SetInteractive(true);  // a close cut short would leave it deaf to taps
}

void AnimatedPopup::Init() {
    Popup::Init();
    if (panel) panel->SetScale(hiddenScale);
    canvasGroup->alpha = fadeDim ? 0 : 1;
    SetInteractive(true);
    AnimateTo(1, 1, openDuration, openEase);
}

void AnimatedPopup::HideImmediate() {
    activeTween.Kill();
    Popup::Hide();
}

void AnimatedPopup::Close(Action onClosed) {
    if (!IsOpen()) return;

    SetInteractive(false);
    AnimateTo(hiddenScale, 0, closeDuration, closeEase).OnComplete([this, onClosed] {
        // Hiding comes before the callback, which may open something else.
        Popup::Hide();
        Invoke(onClosed);
    });
}

Tween AnimatedPopup::AnimateTo(float scale, float alpha, float seconds, Ease ease) {
    activeTween.Kill();
    activeTween = Tweens::Sequence(Owner()).Unscaled(useUnscaledTime);
    if (panel) activeTween.Append(Tweens::Scale(*panel, scale, seconds).SetEase(ease));
    // Joined, so the fade runs beside the scaling; without a panel it is the whole sequence.
    if (fadeDim) activeTween.Join(Tweens::To(Owner(), canvasGroup->alpha, alpha, seconds));
    return activeTween;
}

void AnimatedPopup::SetInteractive(bool interactive) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = interactive;
}

}  // namespace gabblo
