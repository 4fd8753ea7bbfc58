#include "menu/levels/LevelButton.h"

#include <fmt/core.h>

namespace gabblo {

void LevelButton::Bind(int index, LevelSlotState newState, Action onClick, bool showFeatureUnlockVisual) {
    levelIndex = std::max(index, 0);
    SetActive(true);
    SetState(newState);
    ShowBadge(showFeatureUnlockVisual);
    label->text = fmt::format("{:0{}}", levelIndex + 1, labelFormat.empty() ? 2 : labelFormat.size());
    button->ActClick = button->Disable() ? Action() : std::move(onClick);
}

void LevelButton::SetState(LevelSlotState newState) {
    state = newState;
    const bool isLocked = state == LevelSlotState::Locked;
    const Look& look = isLocked ? locked : state == LevelSlotState::Current ? current : completed;
    slotImage->sprite = look.sprite;
    slotImage->SetNativeSize();
    slotImage->Owner().rect.anchoredPosition = look.offset;
    label->color = look.labelColor;
    button->SetDisable(isLocked && !lockedIsClickable);
}

void LevelButton::Clear() {
    levelIndex = UnboundLevelIndex;
    button->ActClick = {};
    SetActive(false);
}

void LevelButton::ShowBadge(bool shown) {
    slotImage->SetActive(!shown);
    featureUnlockImage->SetActive(shown);
    featureUnlockTitle->SetActive(shown);
    featureUnlockSpin->SetActive(shown);
    shown ? StartSpin() : StopSpin();
}

void LevelButton::StartSpin() {
    if (spin.IsActive()) return;

    const auto turn = [this](float t) { featureUnlockSpin->localRotation = Euler({0, 0, -360 * t}); };
    spin = Tweens::Progress(Owner(), std::max(featureUnlockSpinDuration, 0.1f), turn)
               .SetEase(Ease::Linear)
               .SetLoops(-1)
               .Unscaled();
}

void LevelButton::StopSpin() {
    spin.Kill();
    featureUnlockSpin->localRotation = Euler({});
}

}  // namespace gabblo
