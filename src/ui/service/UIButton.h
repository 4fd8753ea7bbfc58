#pragma once

#include "engine/flow/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// The framework's button: it darkens the graphic on its object and shrinks while held, then bounces back.
class UIButton : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool isScale = true;
    float duration = 0.1f;
    Action onClick;
    Action onButtonDown;  ///< runs even while not interactable

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void Show(Color tint, Vec3 scale, float seconds, Ease ease);

    Handle<Graphic> graphic;
    Color normalColor;
    Vec3 vec3Default{1};
    Tween tweenScaleToDefault;
};

}  // namespace gabblo
