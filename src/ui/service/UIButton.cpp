/*
 * Turns pointer events into a tint and a scale tween, both measured from the colour and scale
 * stored at creation, so repeated presses do not add up.
 */
#include "ui/service/UIButton.h"

namespace gabblo {

void UIButton::OnCreate() {
    vec3Default = Owner().localScale;
    graphic = Owner().Get<Graphic>();
    if (graphic) normalColor = graphic->color;
}

void UIButton::OnPointerDown(const PointerEvent&) {
    constexpr Color pressedColor{0.57f, 0.57f, 0.57f, 1};
    if (interactable) Show(pressedColor, {Vec2(vec3Default) * 0.92f, 1}, duration, Ease::OutQuad);
    Invoke(onButtonDown);
}

void UIButton::OnPointerUp(const PointerEvent&) {
    if (interactable) Show({}, vec3Default, 0.5f, Ease::OutBounce);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
    if (interactable && event.button == PointerButton::Primary) Invoke(onClick);
}

void UIButton::Show(Color tint, Vec3 scale, float seconds, Ease ease) {
    if (graphic) graphic->color = normalColor * tint;
    if (!isScale) return;
    // The old tween has to stop first, or a quick release would leave two tweens driving the same
    // scale. The tint above is set at once, with or without isScale.
    tweenScaleToDefault.Kill();
    tweenScaleToDefault = Tweens::To(Owner(), Owner().localScale, scale, seconds).SetEase(ease).Unscaled();
}

}  // namespace gabblo
