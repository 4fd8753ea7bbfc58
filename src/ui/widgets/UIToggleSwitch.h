#pragma once

#include "base/Event.h"
#include "engine/flow/Tween.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

/// An on/off switch with a sliding knob. Its object carries the button and the bar's image.
class UIToggleSwitch : public Component {
public:
    Sprite barOnSprite, barOffSprite;
    Handle<Image> knob;
    Sprite knobOnSprite, knobOffSprite;
    float knobOnX = 30;
    float knobOffX = -30;
    float animDuration = 0.15f;
    Ease animEase = Ease::OutQuad;
    bool useUnscaledTime = true;

    /// Raised only when the user toggles.
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetValue(bool on, bool animate);
    void Toggle();
    void ApplyVisual(bool animate);

protected:
    void OnCreate() override;
    void OnDisable() override { ApplyVisual(false); }

private:
    bool isOn = true;
    Tween knobTween;
};

}  // namespace gabblo
