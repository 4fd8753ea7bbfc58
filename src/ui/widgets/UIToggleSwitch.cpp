/*
 * Holds an on/off state and draws it through ApplyVisual, which picks the sprites and places the
 * knob. A click arrives through the button's action and goes to Toggle, whose listeners run after
 * the new state is set.
 */
#include "ui/widgets/UIToggleSwitch.h"

#include "base/Log.h"

namespace gabblo {
namespace {

void ShowSprite(Image* image, const Sprite& sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

void UIToggleSwitch::OnCreate() {
    if (auto* button = Owner().Get<EasyButton>()) {
        // Takes the button's single plain click slot, replacing an action set there before.
        button->ActClick = [this] { Toggle(); };
    } else {
        Log::Warning("UIToggleSwitch: thiếu EasyButton.");
    }
    ApplyVisual(false);
}

void UIToggleSwitch::SetValue(bool on, bool animate) {
    isOn = on;
    ApplyVisual(animate);
}

void UIToggleSwitch::Toggle() {
    SetValue(!isOn, true);
    ValueChanged.Raise(isOn);
}

void UIToggleSwitch::ApplyVisual(bool animate) {
    ShowSprite(Owner().Get<Image>(), isOn ? barOnSprite : barOffSprite);
    ShowSprite(knob, isOn ? knobOnSprite : knobOffSprite);
    if (!knob) return;

    // Needed for the jump as well, since a slide still running would pull the knob away again. A
    // new slide starts at the current x, so toggling half-way turns the knob round there.
    knobTween.Kill();
    float& x = knob->Owner().rect.anchoredPosition.x;
    const float target = isOn ? knobOnX : knobOffX;
    if (animate && animDuration > 0) {
        knobTween = Tweens::To(knob->Owner(), x, target, animDuration).SetEase(animEase).Unscaled(useUnscaledTime);
    } else {
        x = target;
    }
}

}  // namespace gabblo
