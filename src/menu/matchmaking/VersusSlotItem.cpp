/*
 * Fills a card and animates its scale. Every animation goes through one tween, so a new one
 * replaces the last instead of competing with it.
 */
#include "menu/matchmaking/VersusSlotItem.h"

namespace gabblo {

void VersusSlotItem::OnCreate() {
    if (!content) content = Owner();
    baseScale = content->localScale;
}

void VersusSlotItem::SetContent(std::string displayName, Sprite icon) {
    nameText->text = std::move(displayName);
    if (icon) iconImage->sprite = std::move(icon);
}

void VersusSlotItem::Settle() {
    // At a base of 1 the card jumps to 0.75, then grows back.
    content->localScale = settleFromScale * baseScale;
    ScaleTo(baseScale, settleDuration, settleEase);
}

void VersusSlotItem::SetWinner(bool value) {
    if (winnerGlow) winnerGlow->SetActive(value);
    if (value) return ScaleTo(Vec3(winnerScale), winnerScaleDuration, winnerScaleEase);

    // The tween has to end first, or its next step would overwrite the scale set here.
    KillTween();
    content->localScale = baseScale;
}

void VersusSlotItem::ScaleTo(Vec3 scale, float seconds, Ease ease) {
    KillTween();
    activeTween = Tweens::To(*content, content->localScale, scale, seconds).SetEase(ease).Unscaled(useUnscaledTime);
}

}  // namespace gabblo
