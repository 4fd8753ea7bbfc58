/*
 * Plays a popup's show and hide animations and tells `PopupService` when it is enabled, starts
 * hiding and is gone. `Hide` ends in `FinishHiding`, either at once or when the tween completes,
 * and disabling the object by other means sends the same final report.
 */
#include "ui/service/BasePopup.h"

#include "ui/service/PopupService.h"

namespace gabblo {

void BasePopup::OnCreate() {
    // From here on an empty `bgScale` means that there is no scaling, and only a scaled popup gets
    // a canvas group.
    if (!isScaleBG) bgScale = nullptr;
    if (bgScale) canvasGroup = Owner().Add<CanvasGroup>();
}

void BasePopup::OnEnable() {
    popupService = PopupService::Instance();
    popupService->OnPopupEnabled(*this);
}

void BasePopup::OnDisable() {
    KillTween();
    RemoveListener();
    // After `FinishHiding` this is the second report, which the service ignores because the popup
    // has left its open list.
    popupService->HidePopupComplete(*this);
}

void BasePopup::Init() {
    KillTween();
    if (isIntro) {
        for (UIAnimationConfig* animation : introAnimations) animation->PlayIntro();
    }
    PopupScaleShow();
    Invoke(popupService->OnPopupChanged, this);
    AddListener();
}

void BasePopup::Hide() {
    if (isOutro) {
        for (UIAnimationConfig* animation : outroAnimations) animation->PlayOutro();
    }
    PopupScaleHide();
}

void BasePopup::FinishHiding() {
    popupService->HidePopupComplete(*this);
    SetActive(false);
}

void BasePopup::PopupScaleShow() {
    if (!bgScale) return;
    bgScale->localScale = customScale;
    tween = AnimateBackground(1, animShow);
}

void BasePopup::PopupScaleHide() {
    // With neither a scaled background nor an outro there is nothing to wait for, so the popup
    // goes within this call.
    if (!bgScale && !isOutro) return FinishHiding();

    KillTween();
    popupService->OnHidePopup();
    tween = bgScale ? AnimateBackground(0, animHide) : Tweens::After(Owner(), outroDuration, {}).Unscaled();
    tween.OnComplete([this] { FinishHiding(); });
}

Tween BasePopup::AnimateBackground(float to, Ease scaleEase) {
    // Alpha starts at the opposite end of its target: showing goes from 0 to 1, hiding from 1 to
    // 0.
    canvasGroup->alpha = 1 - to;
    return Tweens::Sequence(Owner())
        .Append(Tweens::Scale(*bgScale, to, animDuration).SetEase(scaleEase))
        .Join(Tweens::To(Owner(), canvasGroup->alpha, to, animDuration).SetEase(animShow))
        .Unscaled();
}

}  // namespace gabblo
