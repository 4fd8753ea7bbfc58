/*
 * Plays toasts on a single overlay by restarting one tween sequence. `Begin` clears the previous
 * toast, puts the new text up and starts the hold, and each public call then appends its own way
 * out to that sequence. Completion, disabling and the next toast all go through `HideOverlay`,
 * which restores the state a new toast starts from.
 */
#include "ui/overlays/ToastManager.h"

#include "base/Log.h"
#include "base/Text.h"

namespace gabblo {

void ToastManager::Show(const std::string& message, float seconds) {
    ToastManager* self = Begin(message, seconds);
    if (!self) return;
    self->activeTween.Append(
        Tweens::To(self->Owner(), self->toastGroup->alpha, 0, self->fadeDuration).SetEase(Ease::Linear));
}

void ToastManager::ShowFloating(const std::string& message, float seconds) {
    ToastManager* self = Begin(message, seconds);
    if (!self) return;

    Object& panel = *self->toastRoot;
    const float top = self->restingPosition.y + self->floatingDistance;
    self->activeTween
        .Append(Tweens::To(panel, panel.rect.anchoredPosition.y, top, self->floatingDuration).SetEase(Ease::OutCubic))
        .Join(Tweens::To(panel, self->toastGroup->alpha, 0, self->floatingDuration).SetEase(Ease::InQuad));
}

ToastManager* ToastManager::Begin(const std::string& message, float seconds) {
    ToastManager* self = Instance();
    if (!self) Log::Warning("ToastManager chưa được khởi tạo từ scene Loading.");
    // A blank message returns before `HideOverlay`, so it leaves a toast that is already up alone.
    if (!self || Text::IsBlank(message)) return nullptr;

    self->HideOverlay();
    self->toastGroup->alpha = 1;
    self->messageLabel->text = message;
    self->toastCanvas->SetEnabled(true);
    // The callback belongs to the whole sequence, including what the caller appends: 2 seconds
    // with a fade of 0.35 hide the canvas after 2.35.
    self->activeTween =
        Tweens::Sequence(self->Owner()).Unscaled().AppendInterval(seconds).OnComplete([self] { self->HideOverlay(); });
    return self;
}

void ToastManager::OnCreate() {
    PersistentSingleton::OnCreate();
    restingPosition = toastRoot->rect.anchoredPosition;
    HideOverlay();
}

void ToastManager::HideOverlay() {
    activeTween.Kill();
    toastCanvas->SetEnabled(false);
    toastGroup->alpha = 0;
    toastRoot->rect.anchoredPosition = restingPosition;
}

}  // namespace gabblo
