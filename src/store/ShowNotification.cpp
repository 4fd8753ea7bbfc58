/*
 * Shows one message at a time by fading a canvas group in and out; a new message cuts off the old
 * one.
 */
#include "store/ShowNotification.h"

namespace gabblo {
namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float holdSeconds = 2.5f;

}  // namespace

void ShowNotification::OnCreate() {
    if (!Instance) Instance = this;
    canvasGroupContent = Owner().Get<CanvasGroup>();
    canvasGroupContent->alpha = 0;
}

void ShowNotification::SetTextNotification(std::string text) {
    canvasGroupContent->alpha = 0;
    text_content->text = std::move(text);

    const auto fadeTo = [this](float alpha) {
        return Tweens::To(Owner(), canvasGroupContent->alpha, alpha, fadeSeconds).SetEase(Ease::Linear);
    };
    // An older sequence would go on changing the same alpha. The new one lasts 0.5 + 2.5 + 0.5 =
    // 3.5 seconds.
    sequence.Kill();
    sequence = Tweens::Sequence(Owner()).Append(fadeTo(1)).AppendInterval(holdSeconds).Append(fadeTo(0)).Unscaled();
}

}  // namespace gabblo
