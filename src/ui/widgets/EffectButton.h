#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// Scale effects for the `EasyButton` on the same object.
class EffectButton : public Component, public PointerHandler {
public:
    enum class TypeButton {
        Type1,  ///< pulses while idle
        Type2,  ///< shrinks while touched
    };

    TypeButton typeButton = TypeButton::Type1;
    float maxScale = 1.05f;
    float blinkDuration = 0.5f;
    Vec3 hoverScale2{0.98f};
    float scaleDuration = 0.2f;

    /// Starts the idle pulse.
    void ScaleButton();
    void PlayAppearThenPulse();
    void StartScaling(Vec3 target);
    void ResetScale() { StartScaling(originalScale); }

    /// Disables the button for that much game time, unless it is already cooling down.
    void OnButtonClicked(float duration);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    void OnCreate() override { originalScale = Owner().localScale; }
    void OnEnable() override { ScaleButton(); }
    void OnDisable() override;

private:
    Tween ScaleTo(Vec3 target, float seconds, Ease ease);

    Vec3 originalScale{1};
    Tween scaleTween;
    Tween cooldown;
};

}  // namespace gabblo
