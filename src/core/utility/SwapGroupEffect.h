#pragma once

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gabblo::Tandrex::Framework {

/// Slides one of two objects to the other's place, and then snaps it back.
class SwapGroupEffect : public Component {
public:
    Handle<Object> obj_1;
    Handle<Object> obj_2;
    float duration = 0.25f;

    /// On moves the second object, off the first.
    void Swap(bool isOn, Action onComplete);

private:
    void OnCreate() override;

    Vec3 positionObj_1;
    Vec3 positionObj_2;
};

}  // namespace gabblo::Tandrex::Framework
