/*
 * Fills one cell with its level number, the look for its state and, if asked, a spinning badge.
 * Bind finds the references first, then applies state, badge, number and tap action; Clear unbinds
 * the cell and hides it.
 */
#include "menu/levels/LevelButton.h"

#include <fmt/core.h>

namespace gabblo {

void LevelButton::Bind(int index, LevelSlotState newState, Action onClick, bool showFeatureUnlockVisual) {
    ResolveReferences();
    levelIndex = std::max(index, 0);
    SetActive(true);
    SetState(newState);
    ShowBadge(showFeatureUnlockVisual);
    // The length of the format is the least number of digits: with "00", index 6 shows as 07 and
    // index 99 as 100.
    if (label) label->text = fmt::format("{:0{}}", levelIndex + 1, labelFormat.empty() ? 2 : labelFormat.size());
    // Relies on SetState above having set the disabled flag: a disabled cell gets an empty action.
    button->ActClick = button->Disable() ? Action() : std::move(onClick);
}

void LevelButton::SetState(LevelSlotState newState) {
    state = newState;
    const bool isLocked = state == LevelSlotState::Locked;
    const Look& look = isLocked ? locked : state == LevelSlotState::Current ? current : completed;
    // A look with no sprite keeps the present picture, size and offset; the label colour and the
    // button still change.
    if (slotImage && look.sprite) {
        slotImage->sprite = look.sprite;
        slotImage->SetNativeSize();
        slotImage->Owner().rect.anchoredPosition = look.offset;
    }
    if (label) label->color = look.labelColor;
    button->SetDisable(isLocked && !lockedIsClickable);
}

void LevelButton::Clear() {
    levelIndex = UnboundLevelIndex;
    button->ActClick = {};
    SetActive(false);
}

void LevelButton::ResolveReferences() {
    if (!button) button = Owner().Get<EasyButton>();
    if (!slotImage) {
        for (Image* image : Owner().GetAllInChildren<Image>(Search::IncludeInactive)) {
            // The search can also return the image on the cell itself, but the picture wanted is
            // one below it.
            if (&image->Owner() == &Owner()) continue;
            slotImage = image;
            break;
        }
    }
    if (!label) label = Owner().GetInChildren<Label>(Search::IncludeInactive);
}

// On the cell's own object the picture is also the tap area, so it only turns clear.
void LevelButton::ShowBadge(bool shown) {
    if (slotImage && &slotImage->Owner() == &Owner()) {
        slotImage->color = shown ? Color::Clear() : Color{};
    } else if (slotImage) {
        slotImage->SetActive(!shown);
    }
    if (featureUnlockImage) featureUnlockImage->SetActive(shown);
    if (featureUnlockTitle) featureUnlockTitle->SetActive(shown);
    if (!featureUnlockSpin) return;
    featureUnlockSpin->SetActive(shown);
    shown ? StartSpin() : StopSpin();
}

void LevelButton::StartSpin() {
    // Binding a cell again while it spins keeps the running turn, so the badge does not jump back.
    if (spin.IsActive()) return;

    // A t of 0.25 gives -90 degrees. A full turn looks the same as none, so the loop has no
    // visible seam.
    const auto turn = [this](float t) { featureUnlockSpin->localRotation = Euler({0, 0, -360 * t}); };
    spin = Tweens::Progress(Owner(), std::max(featureUnlockSpinDuration, 0.1f), turn)
               .SetEase(Ease::Linear)
               .SetLoops(-1)
               .Unscaled();
}

void LevelButton::StopSpin() {
    spin.Kill();
    if (featureUnlockSpin) featureUnlockSpin->localRotation = Euler({});
}

}  // namespace gabblo
